/*
 * Prints one prefixed line, passing the length along because a view need not end in a null
 * character.
 */
#include "engine/base/Fault.h"

#include <cstdio>

namespace astrion {

void Report(std::string_view line) {
  std::fprintf(stderr, "astrion: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace astrion
