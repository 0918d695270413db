#include "battle/skills/Flare.h"

#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

constexpr float kThinsIn = 0.22f;
// In world units: anything longer is stretched, so that every picture fits on a shared page.
constexpr float kLongestPicture = 7;

// A pastel would be lost against a bright sky, and leave no contrast for the white core.
Color Vivid(Color glow) {
  constexpr float kMostWhite = 0.36f;
  const float white = std::min({glow.r, glow.g, glow.b});
  return white > kMostWhite ? Mix(kWhite, glow, (1 - kMostWhite) / std::max(1 - white, 0.01f)) : glow;
}

// Richer and darker, leaning red from yellow and blue from cyan, as the edge of a flame does.
Color Deepened(Color glow) {
  const float dim = 0.7f + 0.3f * glow.g;
  const float green = (1 - glow.r) * glow.g;  // keeps a green from turning olive
  return {glow.r * glow.r * glow.r * dim, (glow.g * glow.g * 0.5f + green * 0.12f) * dim,
          Clamp01(glow.b * glow.b + green * 0.3f) * dim};
}

Color Shaded(Color glow, Shade shade) {
  switch (shade) {
    case Shade::dark: return Mix(Rgb(0x120a28), Deepened(glow), 0.12f);
    case Shade::deep: return Deepened(glow);
    case Shade::pale: return Mix(glow, kWhite, 0.6f);
    case Shade::white: return kWhite;
    default: return glow;
  }
}

// As large as the layer ever shows it. Layers that use a shape at nearly one size share a picture of it.
float UnitsFor(const FlareLayer& layer, Sprite sprite) {
  const Vec2 natural = sprite.Size();
  const float longest = std::max(natural.x, natural.y);
  const Vec2 ratio = layer.size * std::max(layer.grow.peak, layer.grow.last) / natural;
  return std::min(longest * std::max(ratio.x, ratio.y) * layer.detail, kLongestPicture) / longest;
}

}  // namespace

Flare::Flare(const FlareLayers& recipe, Phase phase) : phase(phase) {
  for (const FlareLayer& layer : recipe) {
    const auto load = [&](const char* shell) {
      return Sprite::Load("effects/" + std::string(layer.shape) + shell);
    };
    const auto shells = layer.shade == Shade::nested ? std::array{load("_rim"), load("_body"), load("_core")}
                                                     : std::array{load(""), Sprite{}, Sprite{}};
    layers.push_back({layer, shells, UnitsFor(layer, shells[0])});
  }
}

void Flare::Hold(Color casterGlow) {
  glow = casterGlow;
  isHeld = true;
}

void Flare::Release() {
  isHeld = false;
  if (phase == Phase::released) Restart();
  if (staysBehind) releasedAt = node.WorldTransform();
}

void Flare::Restart() {
  clock = 0;
  ++showing;
}

void Flare::Update() { clock += isHeld ? Time::UnscaledDelta() : Time::Delta(); }

Affine Flare::Frame() const {
  const Vec2 stretch{unfurlsIn > 0 ? Clamp01(clock / unfurlsIn) : 1,
                     burnsFor > 0 ? Clamp01((burnsFor - clock) / kThinsIn) : 1};
  const Affine frame = Affine::From({}, 0, stretch);
  return staysBehind ? node.WorldTransform().Inverse() * releasedAt * frame : frame;
}

void Flare::Draw(Painter& painter) const {
  if (phase == (isHeld ? Phase::released : Phase::held) && !painter.IsRehearsing()) return;
  const Affine frame = Frame();
  unsigned seed = showing << 8;
  for (const Loaded& loaded : layers) DrawLayer(painter, loaded, frame, ++seed);
}

// Shell by shell rather than copy by copy, which fuses overlapping copies into one flame.
void Flare::DrawLayer(Painter& painter, const Loaded& loaded, const Affine& frame, unsigned seed) const {
  static constexpr Shade kNested[] = {Shade::deep, Shade::glow, Shade::white};
  const auto& [layer, shells, units] = loaded;
  const Rect square = Rect::Around({}, 1.f - 2.f * flip);

  for (std::size_t shell = 0; shell < shells.size() && shells[shell]; ++shell) {
    const Region& picture = painter.Picture(shells[shell], units);
    const Color color = Shaded(Vivid(glow), layer.shade == Shade::nested ? kNested[shell] : layer.shade);
    for (int index = 0; index < layer.count; ++index) {
      if (const auto copy = layer.CopyAt(index, clock, seed)) {
        painter.Quad(picture, square, {color.WithAlpha(copy->alpha), layer.additive}, frame * copy->place);
      }
    }
  }
}

}  // namespace astrion
