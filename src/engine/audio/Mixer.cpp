#include "engine/audio/Mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"

namespace astrion {
namespace {

// Room for the music and several effects to sound at once without clipping.
constexpr float kHeadroom = 0.75f;

int Level(const AudioSource& source) {
  return static_cast<int>(source.Volume() * kHeadroom * MIX_MAX_VOLUME);
}

// A sound driver that finds no card says so at length, although a silent game is no trouble.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }

 private:
  int saved = dup(STDERR_FILENO);
};

template <class Sound>
Sound* Readable(Sound* sound, const AudioClip& clip) {
  if (!sound) throw Fault("the sound audio/" + clip.name + ".ogg cannot be read: " + Mix_GetError());
  return sound;
}

}  // namespace

Mixer& Mixer::Get() { return PerRun<Mixer>(); }

void Mixer::Open() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_OGG);  // or the decoding threads would race to do it
  open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (open) {
    Mix_AllocateChannels(kVoices);
  } else {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mixer::~Mixer() {
  if (!open) return;
  for (const auto& effect : effects) Mix_FreeChunk(effect.second.get());
  for (const auto& track : tracks) Mix_FreeMusic(track.second);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetPaused(bool paused) const {
  if (!open) return;
  (paused ? Mix_Pause : Mix_Resume)(-1);
  (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

void Mixer::Load(const AudioClip& clip) {
  const std::string asset = "audio/" + clip.name + ".ogg";
  const std::string path = Assets::PathOf(asset);
  if (!Assets::Exists(asset)) throw Fault("the asset " + path + " is missing");
  if (!open || effects.contains(clip.name) || tracks.contains(clip.name)) return;

  if (clip.streamed) {
    tracks[clip.name] = Readable(Mix_LoadMUS(path.c_str()), clip);
  } else {
    // One at a time: the mixer's decoders share state, and two at once now and then left a sound unread.
    effects[clip.name] = std::async(std::launch::async, [path, &decoding = decoding] {
      const std::scoped_lock one(decoding);
      return Mix_LoadWAV(path.c_str());
    });
  }
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, bool looped) {
  if (!open) return;
  const int repeats = looped ? -1 : 0;
  if (clip.streamed) {
    musicSource = &source;
    Mix_VolumeMusic(Level(source));
    Mix_PlayMusic(tracks.at(clip.name), repeats);
  } else if (const int voice = Mix_GroupAvailable(-1); voice >= 0) {
    voiceSources.at(voice) = &source;
    Mix_Volume(voice, Level(source));
    Mix_PlayChannel(voice, Readable(effects.at(clip.name).get(), clip), repeats);
  }
}

void Mixer::Stop(const AudioSource& source) {
  if (musicSource == &source) {
    musicSource = nullptr;
    Mix_HaltMusic();
  }
  for (int voice = 0; voice < kVoices; ++voice) {
    if (voiceSources[voice] != &source) continue;
    voiceSources[voice] = nullptr;
    Mix_HaltChannel(voice);
  }
}

void Mixer::ApplyVolume(const AudioSource& source) {
  if (musicSource == &source) Mix_VolumeMusic(Level(source));
  for (int voice = 0; voice < kVoices; ++voice) {
    if (voiceSources[voice] == &source) Mix_Volume(voice, Level(source));
  }
}

}  // namespace astrion
