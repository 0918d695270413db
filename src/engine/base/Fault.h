#pragma once

#include <stdexcept>
#include <string_view>

namespace astrion {

// Something the game cannot run without is missing or broken. The message is one line that names it.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Says one line on standard error about trouble that the game can carry on from.
void Report(std::string_view line);

}  // namespace astrion
