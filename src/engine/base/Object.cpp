/*
 * Shortens type names for messages, and ends the program when an empty handle is dereferenced.
 */
#include "engine/base/Object.h"

#include <cstdlib>
#include <cxxabi.h>

#include "engine/base/Fault.h"

namespace astrion {

std::string ClassName(const std::type_info& type) {
  // The demangler allocates its result with `malloc`, hence `free` as the deleter.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searches back from the first `<`, so that scopes inside template arguments are ignored:
  // `astrion::Ref<astrion::Node>` gives `Ref<astrion::Node>`.
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void detail::UsedEmptyRef() {
  Report("a handle was used while empty or after its object was destroyed");
  std::abort();
}

}  // namespace astrion
