#pragma once

#include <functional>

#include "core/progress/RecordJson.h"

// Records in the preference store, each under its own key.
namespace astrion::RecordStore {

// An empty text counts as no record.
bool Has(std::string_view key);
void Store(AnyRecord record);

// Reads over a record that holds a new player's values, and stores it if it was missing, short or damaged.
// `mend` puts right what only the tables can show to be wrong, and returns whether it had to.
void Load(AnyRecord record, const std::function<bool()>& mend = {});

// Copies an unusable value to its key plus ".corrupt", and says so.
void SetAside(std::string_view key);

}  // namespace astrion::RecordStore
