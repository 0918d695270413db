#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace astrion {

// An operation of a component that a control is bound to. It also gives the control its name,
// "Class.Operation", with "#N" after it where one operation serves several controls.
struct Handler {
  static Handler Of(const Object& target, const char* operation, std::function<void()> call,
                    std::optional<int> number = {});

  // Takes the number from a field of the same component, such as a list cell's id.
  Handler NumberedBy(const int& field) &&;

  std::string Name() const;
  void operator()() const { action(); }

  Action action;
  const std::type_info* type = nullptr;
  const char* operation = "";
  std::optional<int> number;
  const int* numberField = nullptr;
};

}  // namespace astrion

#define HANDLER(component, Operation) \
  ::astrion::Handler::Of(component, #Operation, [&target = (component)] { target.Operation(); })

// Passes `n` to the operation.
#define HANDLER_N(component, Operation, n)                                                        \
  ::astrion::Handler::Of(                                                                         \
      component, #Operation, [&target = (component), number = (n)] { target.Operation(number); }, \
      static_cast<int>(n))
