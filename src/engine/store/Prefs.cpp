/*
 * Keeps every preference in memory and answers reads from there, so a read costs no disk access. A
 * change goes into both `values` and `unwritten`, and Commit hands the second map to the save file
 * as one batch. Open fills `values` from disk, replacing what it held.
 */
#include "engine/store/Prefs.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/store/SaveFile.h"

namespace astrion::Prefs {
namespace {

struct Store {
  std::optional<SaveFile> file;
  Values values;
  Values unwritten;
  bool failing = false;
};

template <class T>
const T* Find(std::string_view key) {
  const auto entry = All().find(key);
  return entry == All().end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

const Values& All() { return PerRun<Store>().values; }
bool HasKey(std::string_view key) { return All().contains(key); }

int GetInt(std::string_view key, int fallback) {
  using Limits = std::numeric_limits<int>;
  const auto* value = Find<std::int64_t>(key);
  // The stored integer has 64 bits, so one outside the range of int is cut to the nearest end:
  // 3000000000 reads as 2147483647.
  return value ? static_cast<int>(std::clamp<std::int64_t>(*value, Limits::min(), Limits::max())) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Set(std::string_view key, Value value) {
  auto& store = PerRun<Store>();
  const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
  // A new key already equals `value` here, so `isNew` is what still gets it queued. An old key set
  // to the value it holds causes no write.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  store.unwritten[entry->first] = std::move(value);
}

void Open(const std::string& folder) {
  auto& store = PerRun<Store>();
  store.values = store.file.emplace(folder).Load();
}

void Commit() {
  auto& store = PerRun<Store>();
  if (store.unwritten.empty()) return;

  // With no folder open this counts as success, and the queue is emptied while `values` keeps the
  // changes.
  const auto error = store.file ? store.file->Write(store.unwritten) : std::nullopt;
  // After an error the batch stays, and later changes join or replace its entries before the next
  // try.
  if (!error) store.unwritten.clear();
  // Only the first failure in a row is reported. A success resets `failing`, so a later failure is
  // reported again.
  if (error && !store.failing) Report("progress could not be saved, and will be tried again: " + *error);
  store.failing = error.has_value();
}

}  // namespace astrion::Prefs
