#pragma once

#include <functional>
#include <utility>

#include "engine/base/Object.h"

namespace astrion {

// A function with an owner, written `{this, [this] { ... }}`.
// Calling one that is empty, or whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, std::function<void(Args...)> function)
      : owner(std::move(owner)),
        function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

  explicit operator bool() const { return owner.IsAlive() && *function; }
  bool IsOwnedBy(const Owner& other) const { return owner == other; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;  // the call may well replace this callback
    (*running)(args...);
  }

 private:
  Owner owner;
  std::shared_ptr<const std::function<void(Args...)>> function;
};

using Action = Callback<>;

}  // namespace astrion
