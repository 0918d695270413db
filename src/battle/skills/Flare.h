#pragma once

#include <array>
#include <vector>

#include "battle/skills/FlareLayer.h"
#include "engine/base/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Stage.h"

namespace astrion {

// The picture of an effect: layers of white shapes, shaded from one colour. Every shape's place follows
// from the clock alone, so a step costs one addition however much is going on.
class Flare : public Renderer {
 public:
  // When in a skill's life it is seen.
  enum class Phase { always, held, released };

  explicit Flare(const FlareLayers& recipe, Phase phase = Phase::always);

  // In a caster's hands it moves through slow motion; once let go, it keeps to the game's time.
  void Hold(Color casterGlow);
  void Release();
  void Restart();

  void OnEnable() override { Restart(); }
  void Update() override;
  void Draw(Painter& painter) const override;

  Color glow;
  Vec2 flip;                 // 1 on an axis mirrors each shape along it
  float unfurlsIn = 0;       // seconds in which it stretches to its full length
  float burnsFor = 0;        // seconds after which it has thinned to nothing; 0 is never
  bool staysBehind = false;  // where it was released, while its node flies on

 private:
  struct Loaded {
    FlareLayer layer;
    std::array<Sprite, 3> shells;  // from the outside in; a plain shape has only the first
    float units;                   // how finely they are rasterised
  };

  Affine Frame() const;
  void DrawLayer(Painter& painter, const Loaded& loaded, const Affine& frame, unsigned seed) const;

  std::vector<Loaded> layers;
  Phase phase;
  bool isHeld = false;
  float clock = 0;
  unsigned showing = 0;  // counted, so that no two look alike
  Affine releasedAt;
};

}  // namespace astrion
