/*
 * Emits, moves, collides and draws a node's particles. Play and LateUpdate feed Emit, which
 * appends to the list that LateUpdate then ages and Draw reads. Positions and velocities are in
 * world space when staysInWorld is set and in the node's space otherwise, so Emit, Collide and
 * Draw must agree on that setting while particles are in flight.
 */
#include "engine/gfx/Particles.h"

#include "engine/base/Random.h"
#include "engine/gfx/Painter.h"
#include "engine/physics/Box.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {

void Particles::OnEnable() {
  if (settings.playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

// Particles already in flight stay. The burst comes even when the rate is 0.
void Particles::Play() {
  emitting = settings.rate > 0;
  emittingFor = owed = 0;
  Emit(settings.burst);
}

void Particles::Emit(int count) {
  if (count == 0) return;
  // Particles that can hit are part of the rules, and must not depend on how many sparks flew before them.
  const auto draw = [this](Spread spread) {
    return settings.collisionRadius > 0 ? Random::Range(spread.low, spread.high)
                                        : Random::Cosmetic().Range(spread.low, spread.high);
  };
  const Affine home = settings.staysInWorld ? node.WorldTransform() : Affine{};
  for (int i = 0; i < count; ++i) {
    const Vec2 way = Direction(draw(settings.angle));
    const Vec2 spot = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    // Braced values are evaluated left to right, so their order fixes which random number each
    // property gets.
    particles.push_back({home * (spot + way * draw(settings.radius)), home.Along(way) * draw(settings.speed),
                         0, draw(settings.lifetime), draw(settings.size), draw(settings.turn),
                         draw(settings.spin)});
  }
}

void Particles::LateUpdate() {
  const float delta = settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (delta == 0) return;

  // With a drag of 5 and a delta of 0.25 the factor would be -0.25, and the particle would turn
  // back.
  const float kept = std::max(0.f, 1 - settings.drag * delta);
  for (Particle& particle : particles) {
    particle.age += delta;
    particle.velocity = particle.velocity * kept + settings.gravity * delta;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  // Done before emission, so that newborns start to age and move at the next update.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (emitting) {
    emittingFor += delta;
    owed += settings.rate * delta;
    // At 30 a second and a delta of 0.05, 1.5 are owed: one is emitted and 0.5 carried over. The
    // small addition keeps rounding from delaying a particle by a frame.
    const int due = static_cast<int>(owed + 1e-4f);
    owed -= static_cast<float>(due);
    Emit(due);
    emitting = settings.duration == 0 || emittingFor < settings.duration - 1e-4f;
  }
  if (settings.collisionRadius > 0) Collide();
}

void Particles::Collide() {
  const Affine toWorld = settings.staysInWorld ? Affine{} : node.WorldTransform();
  // Nodes are told after the sweep, since a handler may call Clear or Play and change the list. A
  // node struck by three particles is told three times.
  std::vector<Node*> struck;
  std::erase_if(particles, [&](const Particle& particle) {
    const Box* box = Box::FindSolid(toWorld * particle.position, settings.collisionRadius, ignoredBody);
    if (box) struck.push_back(&box->node);
    return box != nullptr;
  });
  for (Node* other : struck) {
    for (std::size_t i = 0; i < node.Components().size() && IsRunning(); ++i) {
      node.Components()[i]->OnParticleCollision(*other);
    }
  }
}

void Particles::Draw(Painter& painter) const {
  if (!settings.sprite) return;
  const Vec2 natural = settings.sprite.Size();
  // Asks for the largest width a particle can reach, so that one picture serves them all as they
  // grow.
  const Region& picture =
      painter.Picture(settings.sprite, settings.size.high * std::max(1.f, settings.endSize) / natural.x);
  const Affine toLocal = settings.staysInWorld ? node.WorldTransform().Inverse() : Affine{};
  const Rect unit = Rect::Around({}, natural / natural.x);

  for (const Particle& particle : particles) {
    const float t = particle.age / particle.lifetime;
    Color color = Mix(settings.color, settings.endColor, t) * tint;
    // With a fadeIn of 0 this never holds, so nothing is divided by zero.
    if (t < settings.fadeIn) color.a *= t / settings.fadeIn;
    const float turn = particle.rotation + (settings.faceTravel ? AngleOf(particle.velocity) : 0);
    const Vec2 scale = (1.f - 2.f * flip) * (particle.size * Lerp(1.f, settings.endSize, t));
    painter.Quad(picture, unit, {color, settings.additive},
                 toLocal * Affine::From(particle.position, turn, scale));
  }
}

}  // namespace astrion
