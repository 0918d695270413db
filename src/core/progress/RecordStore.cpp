/*
 * Keeps records in the preferences as JSON text. `Load` reads the stored text over the caller's
 * defaults, lets `mend` correct the outcome, and writes the record back unless it was sound.
 */
#include "core/progress/RecordStore.h"

#include <fmt/core.h>

#include "engine/base/Fault.h"
#include "engine/store/Prefs.h"

namespace astrion::RecordStore {

bool Has(std::string_view key) { return Prefs::HasKey(key) && !Prefs::GetString(key, "a number").empty(); }

void Store(AnyRecord record) { Prefs::SetString(KeyOf(record), ToJson(record)); }

void Load(AnyRecord record, const std::function<bool()>& mend) {
  const std::string_view key = KeyOf(record);
  if (Has(key)) {
    Reading reading = FromJson(Prefs::GetString(key), record);
    if (mend && mend()) reading = Reading::damaged;
    if (reading == Reading::sound) return;
    // Must come before `Store`, which overwrites the damaged text under the same key.
    if (reading == Reading::damaged) SetAside(key);
  }
  Store(record);
}

void SetAside(std::string_view key) {
  const std::string aside = fmt::format("{}.corrupt", key);
  // The key must exist, as the result of `find` is used unchecked.
  Prefs::Set(aside, Prefs::All().find(key)->second);
  Report(
      fmt::format("the saved {} was damaged and has been repaired; what it held is kept as {}", key, aside));
}

}  // namespace astrion::RecordStore
