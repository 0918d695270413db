#pragma once

#include <utility>

namespace astrion {
namespace detail {

template <class T>
inline T* perRunSlot = nullptr;

void AtEndOfRun(void (*reset)());
void EndRun();

}  // namespace detail

// The one T of this run of the engine: made on first use and gone when the engine is torn down.
// Anything that would be a mutable static lives here, so that a process can start the game many times.
template <class T>
T& PerRun() {
  if (!detail::perRunSlot<T>) [[unlikely]] {
    detail::perRunSlot<T> = new T();
    detail::AtEndOfRun([] { delete std::exchange(detail::perRunSlot<T>, nullptr); });
  }
  return *detail::perRunSlot<T>;
}

}  // namespace astrion
