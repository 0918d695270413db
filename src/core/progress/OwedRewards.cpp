/*
 * Keeps the list of unpaid rewards as text in the preference store, with one line of product and
 * number for each. Nothing is cached: each operation loads the list, changes it and writes it
 * back.
 */
#include "core/progress/OwedRewards.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "core/progress/KeyDatas.h"
#include "engine/store/Prefs.h"

namespace astrion::OwedRewards {
namespace {

// Reads as far as the text makes sense.
std::vector<Reward> Load() {
  std::vector<Reward> owed;
  std::istringstream text(Prefs::GetString(KeyDatas::key_owedRewards));
  for (Reward reward; text >> reward.idProduct >> reward.number && reward.number >= 0;)
    owed.push_back(reward);
  // Entries after the first unreadable one are left out, so the next Store drops them from the
  // text.
  return owed;
}

void Store(const std::vector<Reward>& owed) {
  std::string text;
  for (const Reward& reward : owed) text += fmt::format("{} {}\n", reward.idProduct, reward.number);
  // An empty list is written only over an existing key; otherwise the key stays absent.
  if (!text.empty() || Prefs::HasKey(KeyDatas::key_owedRewards))
    Prefs::SetString(KeyDatas::key_owedRewards, text);
}

}  // namespace

void Add(const std::vector<Reward>& rewards) {
  std::vector<Reward> owed = Load();
  owed.insert(owed.end(), rewards.begin(), rewards.end());
  Store(owed);
}

void Settle(const std::vector<Reward>& rewards) {
  std::vector<Reward> owed = Load();
  for (const Reward& reward : rewards) {
    // Removes one entry per reward, so of two equal debts settling one leaves the other. Both
    // product and number must match.
    if (const auto entry = std::ranges::find(owed, reward); entry != owed.end()) owed.erase(entry);
  }
  Store(owed);
}

std::vector<Reward> TakeAll() {
  std::vector<Reward> owed = Load();
  Store({});
  return owed;
}

}  // namespace astrion::OwedRewards
