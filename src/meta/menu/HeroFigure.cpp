/*
 * Dresses a menu figure as a given hero and starts its idle animation.
 */
#include "meta/menu/HeroFigure.h"

#include "core/looks/Looks.h"
#include "core/tables/Roster.h"
#include "core/tables/Strings.h"

namespace astrion {

void ShowHero(Skeleton& figure, int idHero) {
  const SkeletonData& look = Looks::Get(Roster::heroes.at(idHero)).skeleton;
  // Looks are compared by address, not by content.
  if (figure.Data() == &look) return;
  figure.SetData(&look);
  figure.Play(strs::strAnimIdle, true);
}

}  // namespace astrion
