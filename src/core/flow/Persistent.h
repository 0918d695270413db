#pragma once

#include "engine/scene/Scenes.h"

namespace astrion {

// For a singleton's creation hook. The first of its kind becomes the instance and outlives every scene;
// a later one destroys its own node and gets false.
template <class T>
bool BecomePersistentInstance(T& candidate, Ref<T>& instance = T::instance) {
  if (instance) {
    candidate.node.Destroy();
    return false;
  }
  instance = candidate;
  Scenes::KeepAcrossLoads(candidate.node);
  return true;
}

}  // namespace astrion
