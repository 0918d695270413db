/*
 * Checks when two boxes report a contact and when particles strike one, by counting the callbacks
 * that a Sensor on the first box receives. Both boxes start at the origin and so overlap until a
 * test moves one.
 */
#include "engine/gfx/Particles.h"
#include "engine/physics/Box.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace astrion {
namespace {

struct Sensor : Component {
  void OnTriggerEnter(Box& /*other*/) override { ++entries; }
  void OnParticleCollision(Node& /*other*/) override { ++particleHits; }
  int entries = 0, particleHits = 0;
};

struct Contacts : EngineTest {
  Box& own = NewNode().Add<Box>(Vec2{4, 1});
  Box& other = NewNode().Add<Box>();
  Sensor& sensor = own.node.Add<Sensor>();
};

TEST_F(Contacts, AreReportedOnEntryAndOnSwitchingOn) {
  sensor.SetEnabled(false);
  Frames(3);
  EXPECT_EQ(sensor.entries, 1);
  // Off and on again with no frame between still counts as a new entry; staying in contact does
  // not.
  other.SetEnabled(false);
  other.SetEnabled(true);
  Frames(3);
  EXPECT_EQ(sensor.entries, 2);
}

TEST_F(Contacts, FollowTheBoxAsItTurns) {
  own.node.rotation = 45;
  other.node.position = {1.3f, -1.3f};  // within its bounds, but beside it
  Frames(1);
  EXPECT_EQ(sensor.entries, 0);
  // Lies 1.84 along the turned long side, within its half length of 2.
  other.node.position = {1.3f, 1.3f};
  Frames(1);
  EXPECT_EQ(sensor.entries, 1);
}

TEST_F(Contacts, NeedATriggerTwoBodiesAndRunningTime) {
  // One condition fails in each frame: first no trigger, then one shared body, then stopped time.
  own.isTrigger = other.isTrigger = false;
  Frames(1);
  own.isTrigger = true;
  own.body = other.body = own.node;
  Frames(1);
  other.body = nullptr;
  Time::SetScale(0);
  Frames(1);
  EXPECT_EQ(sensor.entries, 0);
  Time::SetScale(1);
  Frames(1);
  EXPECT_EQ(sensor.entries, 1);
}

TEST_F(Contacts, ParticlesStrikeSolidBoxesOnly) {
  other.node.position = {5, 0};
  auto& shots =
      own.node.Add<Particles>(ParticleSettings{.burst = 3, .angle = 0, .speed = 10, .collisionRadius = 0.1f});
  Frames(70);
  EXPECT_EQ(sensor.particleHits, 0);
  other.isTrigger = false;
  shots.Play();
  Frames(40);
  // The burst of 3 ends on the box, once that is solid.
  EXPECT_EQ(sensor.particleHits, 3);
  EXPECT_EQ(shots.Count(), 0);
}

}  // namespace
}  // namespace astrion
