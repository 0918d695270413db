#pragma once

#include <string_view>
#include <vector>

#include "battle/arena/ArenaLayout.h"
#include "engine/gfx/Stage.h"

namespace astrion {

// The scenery of a fight, in layers that slide past the main camera and always fill its view.
// Its node stays at the world's origin, behind everything else.
class Arena : public Renderer {
 public:
  // "chapter_1" to "chapter_6", "tower" or "endless". Faults when the arena's file is missing or malformed.
  void Show(std::string_view name);

  void Draw(Painter& painter) const override;

 private:
  ArenaLayout layout;
  std::vector<Sprite> sprites;
};

}  // namespace astrion
