#pragma once

#include "engine/base/Color.h"
#include "engine/gfx/Stage.h"
#include "engine/time/Tween.h"

namespace astrion {

// A renderer with one colour to tint or fade it by.
class Graphic : public Renderer {
 public:
  Color color;
};

inline Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  return TweenValue(graphic, graphic.color.a, to, seconds,
                    [&graphic](float alpha) { graphic.color.a = alpha; });
}

}  // namespace astrion
