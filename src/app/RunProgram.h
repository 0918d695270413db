#pragma once

#include "engine/base/Fault.h"

namespace astrion {

// The body of a `main`: whatever stops the program is told in one line, and becomes its exit status.
inline int RunProgram(int (*run)(int, char**), int argc, char** argv, int failureStatus = 1) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    Report(error.what());
    return failureStatus;
  }
}

}  // namespace astrion
