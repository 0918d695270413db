#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

// The preference store: integers and texts by key. All that one frame writes is kept together or not at all.
namespace astrion::Prefs {

using Value = std::variant<std::int64_t, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

bool HasKey(std::string_view key);

// A key that is absent, or holds the other kind of value, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void Set(std::string_view key, Value value);

const Values& All();

// The engine's part. Until a folder is opened the store lives in memory only.
void Open(const std::string& folder);
void Commit();

}  // namespace astrion::Prefs
