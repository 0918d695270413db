/*
 * Turns progress records into JSON text and back. Both directions pass a visitor to
 * `RecordFields::Of`: `Writer` builds an object from the fields it is handed, and `Reader` looks
 * each name up in the stored object and checks the value against its `Rule`. A text that does not
 * parse is first cut back by `Salvage` to a prefix that does. Reading goes over a record that
 * already holds defaults, and the worst finding on the way becomes the result.
 */
#include "core/progress/RecordJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/progress/RecordFields.h"

namespace astrion {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using RecordFields::Rule;
using RecordFields::ShortList;

template <class T>
concept Scalar = std::is_scalar_v<T> || std::same_as<T, std::string>;

template <class T>
concept List = !Scalar<T> && requires(T list) {
  list.begin();
};

struct Writer {
  ordered_json object = ordered_json::object();

  void operator()(const char* name, auto& field, Rule = {}) { object[name] = Write(field); }

  template <class T>
  static ordered_json Write(T& value) {
    if constexpr (std::same_as<T, float>) {
      // By way of its shortest text, so that 0.7 is not stored as 0.699999988079071.
      return ordered_json::parse(fmt::format("{}", value));
    } else if constexpr (Scalar<T>) {
      return value;
    } else if constexpr (List<T>) {
      auto array = ordered_json::array();
      for (typename T::value_type each : value) array.push_back(Write(each));
      return array;
    } else {
      Writer fields;
      RecordFields::Of(value, fields);
      return std::move(fields.object);
    }
  }
};

class Reader {
 public:
  // A text that did not parse starts at damaged, and `Note` can only raise the result.
  explicit Reader(bool isWhole) : isWhole(isWhole), result(isWhole ? Reading::sound : Reading::damaged) {}

  Reading Result() const { return result; }

  template <class T>
  void operator()(const char* name, T& field, Rule rule = {}) {
    if (const auto member = object->find(name); member != object->end()) {
      Read(*member, field, rule);
    } else if (isWhole) {
      // In a salvaged text a missing name may merely have been cut off, so there the field keeps
      // its default instead.
      Read(Nothing<T>(), field, rule);
    }
  }

  template <class T>
  void Read(const json& stored, T& value, Rule rule = {}) {
    if constexpr (Scalar<T>) {
      if (!ReadScalar(stored, value, rule)) Note(Reading::damaged);
    } else if (List<T> ? !stored.is_array() : !stored.is_object()) {
      Note(Reading::damaged);
    } else if constexpr (List<T>) {
      ReadList(stored, value, rule);
    } else {
      // Nested fields are looked up in the nested object. The outer one must be back in place
      // before the next outer field is read.
      const json* outer = std::exchange(object, &stored);
      RecordFields::Of(value, *this);
      object = outer;
    }
  }

 private:
  // What a field reads as when a whole text leaves it out.
  template <class T>
  static json Nothing() {
    if constexpr (Scalar<T>) return T{};
    return List<T> ? json::array() : json::object();
  }

  template <class T>
  static bool ReadScalar(const json& stored, T& value, Rule rule) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, std::int64_t>) {
      // The parser gives non-negative integers an unsigned type, so comparing exact types would
      // refuse them for a signed field.
      const bool fits =
          std::same_as<T, std::int64_t> ? stored.is_number_integer() : stored.type() == json(T{}).type();
      if (fits) value = stored.get<T>();
      return fits;
    } else {
      if (!stored.is_number()) return false;
      const auto number = stored.get<double>();
      // With limits of 0 and 10, a stored 12 becomes 10 and a 2.5 meant for an int becomes 2; both
      // are usable but return false, which marks the record as damaged.
      const double usable = std::clamp<double>(number, rule.least, rule.most);
      // The nearest amount is a fair stand-in; the nearest stage is not.
      if (std::is_enum_v<T> && usable != number) return false;
      value = static_cast<T>(usable);
      return usable == number && (std::same_as<T, float> || usable == Truncate(usable));
    }
  }

  template <class T>
  void ReadList(const json& stored, T& list, Rule rule) {
    if constexpr (requires { list.resize(0); }) {
      // A longer stored list is taken whole. Shrinking to a shorter one needs a whole text, since
      // a broken one may have lost its tail.
      if (stored.size() > list.size() || (rule.shortList == ShortList::stays && isWhole))
        list.resize(stored.size());
    }
    // If 3 of 5 elements are stored and the list was not shrunk, the last two keep their defaults.
    if (stored.size() != list.size())
      Note(rule.shortList == ShortList::grows ? Reading::grown : Reading::damaged);

    for (std::size_t i = 0; i < std::min(stored.size(), list.size()); ++i) {
      typename T::value_type element = list[i];  // a list of flags has no references to its elements
      Read(stored[i], element, rule);
      list[i] = std::move(element);
    }
  }

  void Note(Reading finding) { result = std::max(result, finding); }

  bool isWhole;
  Reading result;
  const json* object = nullptr;
};

json Parse(std::string_view text) { return json::parse(text, nullptr, /*allow_exceptions=*/false); }

// The values that come before the place where a text breaks off or goes wrong.
json Salvage(std::string_view text) {
  constexpr std::size_t kDeeperThanAnyRecord = 8;
  struct Cut {
    std::size_t length;
    std::string closers;
  };

  // Each cut ends just after a complete value and carries the brackets still open there.
  // `{"a":1,"b":[2,3` yields `{"a":1}` and `{"a":1,"b":[2]}`; the 3 is dropped because more digits
  // might have followed.
  std::vector<Cut> cuts;
  std::string closers;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && closers.size() < kDeeperThanAnyRecord; ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    // Skips the escaped character, so that an escaped quote does not end the string.
    if (c == '\\') ++i;
    if (quoted) continue;
    if (c == '{' || c == '[') closers.insert(0, 1, c == '{' ? '}' : ']');
    if (c == ',') cuts.push_back({i, closers});
    if (c == '}' || c == ']') cuts.push_back({i + 1, closers.erase(0, 1)});
  }

  const auto closed = [text](const Cut& cut) {
    return std::string(text.substr(0, cut.length)) + cut.closers;
  };
  // Once a cut takes in the bad place, so does every longer one. That order allows a binary
  // search, which parses a few prefixes instead of all.
  const auto firstBad =
      std::ranges::partition_point(cuts, [&](const Cut& cut) { return json::accept(closed(cut)); });
  return firstBad == cuts.begin() ? json::object() : Parse(closed(*std::prev(firstBad)));
}

}  // namespace

std::string ToJson(AnyRecord record) {
  // Invalid UTF-8, in a name for instance, is replaced; the default handler would throw.
  return std::visit([](auto* each) { return Writer::Write(*each); }, record)
      .dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

Reading FromJson(std::string_view text, AnyRecord record) {
  json stored = Parse(text);
  const bool isWhole = !stored.is_discarded();
  if (!isWhole) stored = Salvage(text);

  Reader reader(isWhole);
  std::visit([&](auto* each) { reader.Read(stored, *each); }, record);
  return reader.Result();
}

}  // namespace astrion
