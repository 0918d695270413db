#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace astrion {

// Push messages.
class Messaging : public Object {
 public:
  static inline Ref<Messaging> instance;

  // Registers the device, which is answered with its token.
  virtual void Connect() = 0;

  Signal<const std::string&> tokenReceived, messageReceived;
};

}  // namespace astrion
