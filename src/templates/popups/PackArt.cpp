/*
 * Draws a pack's heroes as a group: the last stands in front at full height, the others behind at
 * three quarters of it, by turns left and right.
 */
#include "templates/popups/PackArt.h"

#include "templates/kit/Pedestal.h"

namespace astrion {

// Needs at least one hero, as size() - 1 would wrap around on an empty span. A third figure behind
// would land on the first one's place.
void AddLineUp(Node& parent, std::span<const int> heroes, kit::Place place) {
  float side = -0.5f;
  for (const int idHero : heroes.first(heroes.size() - 1)) {
    const kit::Place behind{place.x + side * place.w, place.y + place.h * 0.25f, 0, place.h * 0.75f};
    Skeleton& figure = kit::HeroFigure(parent, behind);
    if (side < 0) figure.node.scale.x = 1;  // both look outward
    ShowHero(figure, idHero);
    side = -side;
  }
  ShowHero(kit::HeroFigure(parent, place), heroes.back());
}

}  // namespace astrion
