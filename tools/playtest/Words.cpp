/*
 * Reads a command by moving a view along its text, with Word as the step that the choice and
 * number readers share. `rest` is kept trimmed at both ends, so it is either empty or begins with
 * a word. It does not own the text, which must outlive the object.
 */
#include "playtest/Words.h"

#include <charconv>

#include "playtest/Driver.h"

namespace astrion {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  // For " ab " the first is 1 and the last 2, so 2 + 1 - 1 = 2 characters are kept.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

Words::Words(std::string_view line) : rest(Trimmed(line)) {}

std::string_view Words::Peek() const { return rest.substr(0, rest.find_first_of(kBlanks)); }

std::string Words::Word() {
  if (AtEnd()) throw Refusal("the command is incomplete");
  const std::string_view word = Peek();
  rest = Trimmed(rest.substr(word.size()));
  return std::string(word);
}

bool Words::Skip(std::string_view word) {
  if (AtEnd() || Peek() != word) return false;
  Word();
  return true;
}

int Words::Choice(std::initializer_list<std::string_view> choices) {
  const std::string word = Word();
  const auto* found = std::ranges::find(choices, word);
  if (found == choices.end()) throw Refusal("\"" + word + "\" is not one of the choices");
  return static_cast<int>(found - choices.begin());
}

double Words::Number(double least, double most) {
  const std::string word = Word();
  double number = 0;
  // from_chars does not accept a leading plus, so one is stepped over.
  const auto [end, error] =
      std::from_chars(word.data() + word.starts_with('+'), word.data() + word.size(), number);
  // Parsing must end where the word does, which refuses "12px". The range test is written as a
  // negation so that it refuses NaN too.
  if (error != std::errc() || end != word.data() + word.size() || !(number >= least && number <= most)) {
    throw Refusal("\"" + word + "\" is not a number that fits here");
  }
  return number;
}

// Braces evaluate from left to right, so x is read before y.
Vec2 Words::Point() { return {Number(), Number()}; }

std::string Words::Rest() {
  if (AtEnd()) throw Refusal("the command is incomplete");
  return std::string(std::exchange(rest, {}));
}

}  // namespace astrion
