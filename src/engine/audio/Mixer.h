#pragma once

#include <array>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include <SDL_mixer.h>

namespace astrion {

class AudioClip;
class AudioSource;

// The sound card, and which source each of its voices is playing for. Silent until it is opened.
class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();
  static Mixer& Get();

  void Open();
  void SetPaused(bool paused) const;

  void Load(const AudioClip& clip);
  void Play(const AudioSource& source, const AudioClip& clip, bool looped);
  void Stop(const AudioSource& source);
  void ApplyVolume(const AudioSource& source);

 private:
  static constexpr int kVoices = 24;

  bool open = false;
  std::map<std::string, std::shared_future<Mix_Chunk*>> effects;  // decoded in the background
  std::mutex decoding;
  std::map<std::string, Mix_Music*> tracks;
  // Only ever compared: a source stops its voices before it goes.
  std::array<const AudioSource*, kVoices> voiceSources{};
  const AudioSource* musicSource = nullptr;
};

}  // namespace astrion
