/*
 * Declares the interface for logging events, setting user properties and switching collection on
 * or off, reached through one shared `instance`.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Object.h"

namespace astrion {

// The analytics service.
class Analytics : public Object {
 public:
  static inline Ref<Analytics> instance;

  struct Parameter {
    std::string name;
    // Holds either a number or text, so an implementation must handle both.
    std::variant<int, std::string> value;
  };

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace astrion
