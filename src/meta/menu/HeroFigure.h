#pragma once

namespace astrion {

class Skeleton;

// Makes a menu's figure that hero, idling. If it is that hero already, its animation plays on.
void ShowHero(Skeleton& figure, int idHero);

}  // namespace astrion
