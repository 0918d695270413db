/*
 * Checks which sounds the mixer keeps decoded, using its count of decoded bytes and its answer for
 * single clips. The engine runs with a real mixer on SDL's dummy driver, and decoding goes on in
 * the background, so tests call Settled to wait in real time until the count stops changing.
 * HeldSounds components stand for whatever needs a clip; adding and destroying their nodes takes
 * hold of scene effects and lets them go.
 */
#include <chrono>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace astrion {
namespace {

// A sound card that plays into nothing, at the pace of a real one.
class Sound : public testing::Test {
 protected:
  static Engine Started() {
    // Has to be set before the engine is made, because SDL reads the driver's name when audio
    // starts.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Engine(EngineSettings{.sound = true});
  }

  // Steps until the decoders are done with what they were given.
  std::size_t Settled() {
    std::size_t bytes = Mixer::Get().DecodedBytes();
    // Gives up after 200 rounds, about two seconds of sleep. An unchanged count is believed only
    // from the seventh round on, so that a decoder which has not delivered yet is not taken for
    // one that has finished.
    for (int tries = 0; tries < 200; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      engine.Step();
      const std::size_t now = Mixer::Get().DecodedBytes();
      if (now == bytes && tries > 5) break;
      bytes = now;
    }
    return bytes;
  }

  Engine engine = Started();
};

TEST_F(Sound, AScenesEffectsAreDecodedOnlyWhileSomethingHoldsThem) {
  const AudioClip button = AudioClip::Effect("button");
  const AudioClip ko = AudioClip::SceneEffect("KO"), hit = AudioClip::SceneEffect("hit");
  // The baseline: "button" is an ordinary effect and is decoded with nobody holding it, while
  // scene effects wait for a holder.
  const std::size_t kept = Settled();
  ASSERT_GT(kept, 0u) << "no sound card opened";
  EXPECT_FALSE(Mixer::Get().IsDecoded("KO"));

  Node& first = Scenes::Root().AddChild();
  first.Add<HeldSounds>(std::vector{ko, hit});
  Node& second = Scenes::Root().AddChild();
  second.Add<HeldSounds>(std::vector{ko});
  const std::size_t held = Settled();
  EXPECT_GT(held, kept + 200'000) << "KO is over two seconds";
  EXPECT_TRUE(Mixer::Get().IsDecoded("KO") && Mixer::Get().IsDecoded("hit"));

  first.Destroy();
  // KO has a second holder and stays; only the hit loses its last one.
  const std::size_t onlyKo = Settled();
  EXPECT_LT(onlyKo, held);
  EXPECT_TRUE(Mixer::Get().IsDecoded("KO"));
  EXPECT_FALSE(Mixer::Get().IsDecoded("hit"));

  second.Destroy();
  // Equal to the byte, so nothing of either scene effect is left behind.
  EXPECT_EQ(Settled(), kept);
  EXPECT_TRUE(Mixer::Get().IsDecoded("button"));
}

TEST_F(Sound, ALetGoEffectStaysUntilItsVoiceIsDoneAndCanBeHeldBackMeanwhile) {
  const AudioClip ko = AudioClip::SceneEffect("KO");
  auto& source = Scenes::Root().AddChild().Add<AudioSource>();
  Node& holder = Scenes::Root().AddChild();
  holder.Add<HeldSounds>(std::vector{ko});
  const std::size_t held = Settled();
  ASSERT_GT(held, 0u) << "no sound card opened";

  source.PlayOneShot(ko);
  holder.Destroy();
  // Settled needs only some 70 milliseconds when nothing changes, so the clip of over two seconds
  // is still sounding.
  EXPECT_EQ(Settled(), held) << "freed while it played";

  // The new holder comes before Stop. With neither a voice nor a holder the clip could be freed in
  // between.
  Scenes::Root().AddChild().Add<HeldSounds>(std::vector{ko});
  source.Stop();
  EXPECT_EQ(Settled(), held);
  EXPECT_TRUE(Mixer::Get().IsDecoded("KO"));
}

TEST_F(Sound, ASceneThatHoldsTheSameSoundsAsTheLastTakesThemBackAsTheyAre) {
  Scenes::Register("Held",
                   [](Node& scene) { scene.Add<HeldSounds>(std::vector{AudioClip::SceneEffect("KO")}); });
  Scenes::Load("Held");
  const std::size_t held = Settled();
  ASSERT_GT(held, 0u) << "no sound card opened";

  Scenes::Load("Held");
  // A single step instead of Settled: a fresh decode would need time to fill up again, so the full
  // count right away shows that the old data was taken over.
  engine.Step();
  EXPECT_EQ(Mixer::Get().DecodedBytes(), held) << "decoded again";
}

TEST_F(Sound, AnEffectPlayedWhereNothingHoldsItIsKeptFromThen) {
  const AudioClip hit = AudioClip::SceneEffect("hit");
  auto& source = Scenes::Root().AddChild().Add<AudioSource>();
  // Played before anything holds it, which is what makes the difference: a clip that was only held
  // is freed with its last holder, as the first test shows, but this one outlasts it.
  source.PlayOneShot(hit);
  Node& holder = Scenes::Root().AddChild();
  holder.Add<HeldSounds>(std::vector{hit});
  holder.Destroy();
  EXPECT_GT(Settled(), 0u);
  EXPECT_TRUE(Mixer::Get().IsDecoded("hit"));
}

}  // namespace
}  // namespace astrion
