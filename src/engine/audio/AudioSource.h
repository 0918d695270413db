#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace astrion {

// The sound in assets/audio/<name>.ogg.
class AudioClip {
 public:
  AudioClip() = default;
  // Each faults when the file is missing. An effect is decoded now and kept for the run; a scene's effect
  // only while a `HeldSounds` holds it. Music is streamed, one track at a time.
  static AudioClip Effect(const std::string& name);
  static AudioClip SceneEffect(const std::string& name);
  static AudioClip Music(const std::string& name);

  explicit operator bool() const { return !name.empty(); }

  std::string name;
  bool streamed = false;
  bool kept = true;
};

// Has its clips decoded as it wakes, in the background and in their order, and lets them go with it.
class HeldSounds : public Component {
 public:
  explicit HeldSounds(std::vector<AudioClip> clips) : clips(std::move(clips)) {}

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<AudioClip> clips;
  bool holding = false;
};

// Plays clips at one volume, any number at once. Without a sound card it plays nothing, and all else is the
// same.
class AudioSource : public Component {
 public:
  void PlayOneShot(const AudioClip& sound);
  // Plays `clip` from its beginning, in place of whatever the source was playing.
  void Play();
  void Stop();

  float Volume() const { return volume; }
  void SetVolume(float value);

  void OnDisable() override { Stop(); }

  // Every clip that any source starts, by name.
  static Signal<const std::string&>& Played();
  // Every source that is told to stop.
  static Signal<const AudioSource&>& Stopped();

  AudioClip clip;
  bool loop = false;  // applies to `Play`

 private:
  void Begin(const AudioClip& sound, bool looped);

  float volume = 1;
};

}  // namespace astrion
