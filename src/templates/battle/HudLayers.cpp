#include "battle/hud/GameOutput.h"
#include "engine/ui/Canvas.h"
#include "templates/battle/Hud.h"
#include "templates/kit/Kit.h"

namespace astrion::hud {
namespace {

// Covers the screen without taking its touches.
Image& Wash(Node& parent, Color color) {
  auto& wash = kit::Cover(parent).Add<Image>();
  wash.color = color;
  return wash;
}

Tween Fade(PanelGroup& group, float from, float to, float seconds) {
  group.alpha = from;
  return TweenValue(group, from, to, seconds, [&group](float alpha) { group.alpha = alpha; });
}

// It slams down with a flash, and gives way as the screen darkens.
Node& KnockOutBanner(Node& root) {
  auto& banner = kit::Cover(root, "KO").Add<PanelGroup>();
  Image& flash = Wash(banner.node, kWhite);
  kit::Glow(banner.node, kit::kNight.WithAlpha(0.7f), {0, 40, 2200, 1500});
  kit::Rays(banner.node, kit::kGold.WithAlpha(0.6f), {0, 40, 1500, 1500}).additive = true;
  Node& letters = kit::Picture(banner.node, "hud/ko", {.y = 40}).node;

  kit::OnShown(banner.node, [&banner, &flash, &letters] {
    flash.color.a = 0.7f;
    TweenAlpha(flash, 0, 0.35f);
    letters.SetScale(3);
    TweenScale(letters, 1, 0.45f).SetEase(Ease::OutBounce);
    Fade(banner, 1, 0, 0.8f).Delay(2);
  });
  return banner.node;
}

}  // namespace

Node& SlowMotionLayer(Node& root) {
  auto& layer = kit::Cover(root, "SlowMotion").Add<PanelGroup>();
  // The night at 0.86 with a glow of #4a3ad8 at 0.75 added over 2000 by 1500, drawn as one picture so that
  // the screen is blended over once for both.
  kit::Light(layer.node, "ui/slow_motion", kWhite.WithAlpha(0.86f), {0, 0, 2600, 2600});
  Image& rays = kit::Picture(layer.node, "ui/rays", {.w = 2600});
  rays.color = kit::kEnergy.WithAlpha(0.22f);
  rays.additive = true;
  rays.detail = 0.3f;
  kit::Spin(rays.node, 40);
  kit::OnShown(layer.node, [&layer] { Fade(layer, 0, 1, 0.15f).Unscaled(); });
  return layer.node;
}

void AddEnding(Node& root, GameOutput& output) {
  output.bgKO = KnockOutBanner(root);
  output.bgDarkWinLose = kit::Veil(root, kit::kNight);
}

}  // namespace astrion::hud
