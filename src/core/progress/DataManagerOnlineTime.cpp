#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "core/progress/DataManager.h"
#include "core/progress/RecordStore.h"
#include "core/rules/Saturate.h"
#include "engine/platform/Application.h"
#include "engine/store/Prefs.h"
#include "engine/time/DateTime.h"

namespace astrion {
namespace {

std::optional<double> ParseMoment(const std::string& text) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(seconds))
    return std::nullopt;
  return seconds;
}

}  // namespace

void DataManager::OnFocus(bool hasFocus) {
  if (isWatchVideo || !timeReward.IsRunning()) return;
  if (hasFocus) {
    GetTimeReward();
  } else {
    StoreTimeReward();
  }
}

// Without the focus the clock stands still, and what was stored on losing it still tells the true time.
void DataManager::OnQuit() {
  if (Application::HasFocus() && timeReward.IsRunning()) StoreTimeReward();
}

void DataManager::ResetTimeReward() {
  timeReward = {};
  StoreTimeReward();
}

// The clock and the moment go together: the clock plus the time since that moment is always the true time.
void DataManager::StoreTimeReward() {
  Prefs::SetString(KeyDatas::key_time_quit, fmt::format("{}", DateTime::Now().TotalSeconds()));
  RecordStore::Store(&timeReward);
}

void DataManager::GetTimeReward() {
  timeReward = {};
  RecordStore::Load(&timeReward);
  GetTimeRewardSave();
}

void DataManager::GetTimeRewardSave() {
  const auto left = ParseMoment(Prefs::GetString(KeyDatas::key_time_quit));
  timeReward.Skip(left ? Truncate(DateTime::Now().TotalSeconds() - *left) : 0);

  if (!left && RecordStore::Has(KeyDatas::key_time_quit)) {
    RecordStore::SetAside(KeyDatas::key_time_quit);
    StoreTimeReward();
  }
}

}  // namespace astrion
