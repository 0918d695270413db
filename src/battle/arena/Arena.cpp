#include "battle/arena/Arena.h"

#include "battle/arena/ArenaView.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Painter.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

// Scenery is drawn for a view this many of its own units high, and rasterised at that one size.
constexpr float kSpriteUnitsInView = 1080;

}  // namespace

void Arena::Show(std::string_view name) {
  layout = ArenaLayout::Load(name);
  sprites = layout.Sprites();
}

void Arena::Draw(Painter& painter) const {
  if (!layout.sky || !Camera::main) return;
  const float units = Stage::ScreenSize().y / kSpriteUnitsInView / painter.Where().density;

  // Asking for what is out of sight too has it all rasterised by the first frame, and never in mid-fight.
  for (const Sprite sprite : sprites) painter.Picture(sprite, units);

  for (const ArenaQuad& quad : ComposeArena(layout, Camera::main->View(), Time::Elapsed())) {
    const Region& picture = quad.sprite ? painter.Picture(quad.sprite, units) : painter.White();
    painter.Quad(picture, quad.shown, {quad.tint}, {}, quad.Part());
  }
}

}  // namespace astrion
