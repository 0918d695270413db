#pragma once

#include <array>
#include <cstddef>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

namespace astrion {

class AudioClip;
class AudioSource;

// The sound card, and which source each of its voices is playing for. Silent until it is opened.
//
// An effect is decoded in the background. One that is kept is decoded as it is loaded and stays for the run;
// any other only while something holds it, so that a scene's own sounds cost nothing outside it.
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
  // Decodes what is not yet decoded, one after another in this order.
  void Hold(const std::vector<AudioClip>& clips);
  // What nothing holds any longer goes once no voice is playing it, at the earliest by the next
  // `LetGoOfFinished`: a scene that follows and holds it too takes it back as it is.
  void Release(const std::vector<AudioClip>& clips);
  void LetGoOfFinished();

  // An effect still being decoded is not heard. One played where nothing holds it is kept from then on.
  void Play(const AudioSource& source, const AudioClip& clip, bool looped);
  void Stop(const AudioSource& source);
  void ApplyVolume(const AudioSource& source);

  bool IsDecoded(const std::string& name) const;
  // The bytes of every effect decoded so far and not let go.
  std::size_t DecodedBytes() const;

 private:
  static constexpr int kVoices = 24;

  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string failure;  // the mixer's own words, which only the decoding thread hears
  };
  using Decoding = std::shared_future<Decoded>;
  struct Effect {
    std::string path;
    bool kept = false;
    int holds = 0;
    Decoding decoded;  // valid while decoded or being decoded
  };

  void Decode(const std::vector<Effect*>& due);
  bool IsPlaying(const Mix_Chunk* chunk) const;

  bool open = false;
  std::map<std::string, Effect> effects;
  std::vector<std::pair<Effect*, Decoding>> released;
  std::vector<std::future<void>> decoders;
  std::mutex decoding;  // one decoder at a time
  std::map<std::string, Mix_Music*> tracks;
  // Only ever compared: a source stops its voices before it goes.
  std::array<const AudioSource*, kVoices> voiceSources{};
  const AudioSource* musicSource = nullptr;
};

}  // namespace astrion
