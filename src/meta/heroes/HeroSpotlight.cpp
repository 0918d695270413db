/*
 * Shows a chosen hero with a short pop in size and tints the lights to its glow, keeping each
 * light's own alpha. Awake must run before Show, which scales from the size stored there.
 */
#include "meta/heroes/HeroSpotlight.h"

#include "core/looks/Looks.h"
#include "core/tables/Roster.h"
#include "core/tables/Strings.h"
#include "engine/scene/Node.h"
#include "meta/menu/HeroFigure.h"

namespace astrion {

void HeroSpotlight::Awake() {
  restingScale = figure->node.scale;
  figure->onComplete.Subscribe(this, [this](const AnimClip& clip) {
    // Brings the figure back to idle after a one-off clip such as the power-up.
    if (clip.name != strs::strAnimIdle) figure->Play(strs::strAnimIdle, true);
  });
}

void HeroSpotlight::Show(int idHero) {
  const FighterLook& look = Looks::Get(Roster::heroes.at(idHero));
  // Choosing the hero already on show does not restart the pop.
  if (figure->Data() == &look.skeleton) return;
  ShowHero(*figure, idHero);
  for (const Ref<Graphic>& light : lights) light->color = look.glow.WithAlpha(light->color.a);

  // Stops a pop still under way, so that two tweens do not drive the same scale.
  arriving.Kill();
  figure->node.scale = restingScale * 0.8f;
  arriving = TweenScale(figure->node, restingScale, 0.3f).SetEase(Ease::OutBack).Unscaled();
}

void HeroSpotlight::Celebrate() {
  figure->Play("power_up", false);
  sparks->Play();
}

}  // namespace astrion
