#pragma once

#include <string>

#include "engine/base/Object.h"

namespace astrion {

// The game's pages on the web, and the way to the browser.
class Links : public Object {
 public:
  static inline Ref<Links> instance;

  virtual void Open(const std::string& url) = 0;

  std::string storeLinkPrefix;  // the package identifier goes after it
  std::string fanpage, group;
};

}  // namespace astrion
