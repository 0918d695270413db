#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/time/DateTime.h"

namespace astrion {

// The device's local notifications.
class Notifications : public Object {
 public:
  // The provider in use; without one, nothing is scheduled.
  static inline Ref<Notifications> instance;

  enum class Importance { normal, high };

  struct Channel {
    std::string id, name, description;
    Importance importance = Importance::normal;
  };

  struct Message {
    // A message takes the place of one still pending under the same id.
    int id = 0;
    std::string channel, title, text, largeIcon;
    DateTime fireTime;
  };

  virtual void RegisterChannel(const Channel& channel) = 0;
  virtual void Schedule(const Message& message) = 0;
};

}  // namespace astrion
