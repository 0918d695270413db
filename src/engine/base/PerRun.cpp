/*
 * Stacks up reset callbacks and runs them newest first, including those registered while it is
 * running.
 */
#include "engine/base/PerRun.h"

#include <vector>

namespace astrion::detail {
namespace {

std::vector<void (*)()> resets;

}  // namespace

void AtEndOfRun(void (*reset)()) { resets.push_back(reset); }

void EndRun() {
  while (!resets.empty()) {
    const auto reset = resets.back();
    resets.pop_back();
    reset();
  }
}

}  // namespace astrion::detail
