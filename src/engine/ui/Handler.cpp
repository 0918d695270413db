/*
 * Builds handlers that carry a call together with the parts of their name.
 */
#include "engine/ui/Handler.h"

namespace astrion {

Handler Handler::Of(const Object& target, const char* operation, std::function<void()> call,
                    std::optional<int> number) {
  return {{target, std::move(call)}, &typeid(target), operation, number};
}

Handler Handler::NumberedBy(const int& field) && {
  numberField = &field;
  return std::move(*this);
}

std::string Handler::Name() const {
  if (!action) return {};
  // The field is read through its address at each call, so the name follows its present value.
  const std::optional<int> n = numberField ? *numberField : number;
  return ClassName(*type) + '.' + operation + (n ? '#' + std::to_string(*n) : "");
}

}  // namespace astrion
