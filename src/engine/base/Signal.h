#pragma once

#include <vector>

#include "engine/base/Callback.h"

namespace astrion {

// A broadcast to any number of subscribers, in the order they came. One who subscribes during a
// broadcast hears the next; one who leaves during it hears no more.
template <class... Args>
class Signal {
 public:
  void Subscribe(Owner owner, std::function<void(Args...)> listener) {
    if (depth == 0) std::erase_if(listeners, [](const auto& each) { return !each; });
    listeners.emplace_back(std::move(owner), std::move(listener));
  }

  void Unsubscribe(const Owner& owner) {
    for (auto& each : listeners) {
      if (each.IsOwnedBy(owner)) each = {};
    }
  }

  void Emit(Args... args) {
    ++depth;
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) listeners[i](args...);
    --depth;
  }

 private:
  std::vector<Callback<Args...>> listeners;
  int depth = 0;
};

}  // namespace astrion
