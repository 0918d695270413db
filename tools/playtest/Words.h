#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace astrion {

// A command line, read from left to right. A word that is missing or wrong is a `Refusal`.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return rest.empty(); }
  std::string Word();
  // Takes the next word only if it is this one.
  bool Skip(std::string_view word);
  // The next word's place among the choices.
  int Choice(std::initializer_list<std::string_view> choices);
  double Number(double least = -1e12, double most = 1e12);
  Vec2 Point();
  std::string Rest();

 private:
  std::string_view Peek() const;

  std::string_view rest;
};

}  // namespace astrion
