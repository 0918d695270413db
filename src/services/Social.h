#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace astrion {

// The social network's own count of activations and events.
class Social : public Object {
 public:
  static inline Ref<Social> instance;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(Action done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, int value) = 0;
};

}  // namespace astrion
