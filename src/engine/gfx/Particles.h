#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Stage.h"

namespace astrion {

// Each particle draws its own value from between the two ends.
struct Spread {
  Spread(float both = 0) : low(both), high(both) {}
  Spread(float low, float high) : low(low), high(high) {}

  float low, high;
};

// Lengths are in the node's units, angles in degrees from its +x.
struct ParticleSettings {
  Sprite sprite;
  int burst = 0;       // let go at `Play`
  float rate = 0;      // and so many a second after that,
  float duration = 0;  // for this long; 0 is until `Stop`
  Spread lifetime = 1;

  Vec2 area;      // particles are born within this rectangle,
  Spread radius;  // and then this far along their way
  Spread angle{0, 360};
  Spread speed;
  Vec2 gravity;
  float drag = 0;

  Spread size = 1;    // the width at birth
  float endSize = 1;  // as a multiple of that
  Spread turn;
  Spread spin;
  bool faceTravel = false;

  Color color;
  Color endColor = kClear;
  float fadeIn = 0;  // the share of its life over which a particle appears
  bool additive = false;

  bool staysInWorld = false;  // particles are left behind when the node moves
  bool unscaled = false;
  bool playOnEnable = true;
  // Above 0, a particle ends on touching a solid box, and this node's components get `OnParticleCollision`.
  float collisionRadius = 0;
};

class Particles : public Renderer {
 public:
  explicit Particles(ParticleSettings settings) : settings(settings) {}

  void Play();
  // Emits no more; the particles in flight live out their time.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  int Count() const { return static_cast<int>(particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter) const override;

  ParticleSettings settings;
  Color tint;
  // 1 on an axis mirrors every particle's picture along it.
  Vec2 flip;
  // Solid boxes of this body are passed through.
  Ref<Node> ignoredBody;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin;
  };

  void Emit(int count);
  void Collide();

  std::vector<Particle> particles;
  bool emitting = false;
  float emittingFor = 0, owed = 0;
};

}  // namespace astrion
