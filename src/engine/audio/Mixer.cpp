/*
 * Owns the audio device, the decoded effects and the music tracks. `Load` registers a sound,
 * `Decode` fills it in on another thread, and `Play` looks it up by name and gives it a voice.
 * Each effect passes its result through a shared future, which is invalid before decoding is asked
 * for, pending during it and ready afterwards; most methods choose their path by that state.
 * Released effects move to a waiting list, from which `Hold` can take them back until
 * `LetGoOfFinished` frees them. When the device did not open, playing and holding do nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"

namespace astrion {
namespace {

constexpr int kAttempts = 2;
// Room for the music and several effects to sound at once without clipping.
constexpr float kHeadroom = 0.75f;

int Level(const AudioSource& source) {
  // A source at full volume gets 96 of the library's 128, and one at half volume 48.
  return static_cast<int>(source.Volume() * kHeadroom * MIX_MAX_VOLUME);
}

// A sound driver that finds no card says so at length, although a silent game is no trouble.
class QuietStandardError {
 public:
  // `saved` is initialised before this body runs, so it holds the real standard error and not the
  // null device.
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

Mix_Music* Readable(Mix_Music* sound, const AudioClip& clip) {
  if (!sound) throw Fault("the sound audio/" + clip.name + ".ogg cannot be read: " + Mix_GetError());
  return sound;
}

}  // namespace

Mixer& Mixer::Get() { return PerRun<Mixer>(); }

void Mixer::Open() {
  // Lives until `Open` returns by any path, and then gives standard error back.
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
  // The decoders use the library and lock a member of this object, so they must end before
  // anything is freed. It also makes every future below ready, so `get` does not block.
  for (std::future<void>& decoder : decoders) decoder.wait();
  for (const auto& effect : effects) {
    if (effect.second.decoded.valid()) Mix_FreeChunk(effect.second.decoded.get().chunk);
  }
  for (const auto& effect : released) Mix_FreeChunk(effect.second.get().chunk);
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
  // Checked before `open`, so that a missing file faults on a machine without sound too.
  if (!Assets::Exists(asset)) throw Fault("the asset " + path + " is missing");
  if (!open || effects.contains(clip.name) || tracks.contains(clip.name)) return;

  if (clip.streamed) {
    tracks[clip.name] = Readable(Mix_LoadMUS(path.c_str()), clip);
    return;
  }
  // Pointers to this entry are kept in `released`. That works because a map does not move its
  // entries when others are added.
  Effect& effect = effects[clip.name];
  effect.path = path;
  effect.kept = clip.kept;
  if (effect.kept) Decode({&effect});
}

void Mixer::Hold(const std::vector<AudioClip>& clips) {
  if (!open) return;
  std::vector<Effect*> due;
  for (const AudioClip& clip : clips) {
    const auto found = effects.find(clip.name);
    if (found == effects.end()) continue;
    Effect& effect = found->second;
    // The hold is counted even when there is nothing to decode, as `Release` will count it down
    // again.
    if (effect.holds++ > 0 || effect.decoded.valid()) continue;
    // A sound let go but not yet freed is taken back with its future, whether or not its decoding
    // has finished, and is not read a second time.
    const auto back = std::ranges::find(released, &effect, &decltype(released)::value_type::first);
    if (back != released.end()) {
      effect.decoded = std::move(back->second);
      released.erase(back);
    } else {
      due.push_back(&effect);
    }
  }
  if (!due.empty()) Decode(due);
}

void Mixer::Release(const std::vector<AudioClip>& clips) {
  if (!open) return;
  for (const AudioClip& clip : clips) {
    const auto found = effects.find(clip.name);
    if (found == effects.end() || found->second.holds == 0) continue;
    Effect& effect = found->second;
    // The count goes down first, for kept effects as well; the other tests only decide whether the
    // sound is given up.
    if (--effect.holds > 0 || effect.kept || !effect.decoded.valid()) continue;
    // Leaves the effect's own future invalid, which is how a later `Hold` knows to look in
    // `released`.
    released.emplace_back(&effect, std::exchange(effect.decoded, {}));
  }
}

void Mixer::LetGoOfFinished() {
  // Destroying a future from `std::async` waits for its thread, so only those that have finished
  // are dropped.
  std::erase_if(decoders, [](const std::future<void>& decoder) {
    return decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  std::erase_if(released, [this](const auto& effect) {
    if (effect.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Mix_Chunk* chunk = effect.second.get().chunk;
    // Freeing a chunk would cut off the voice playing it, so it stays in the list for a later
    // call.
    if (IsPlaying(chunk)) return false;
    Mix_FreeChunk(chunk);
    return true;
  });
}

// Each effect gets its future here, before any decoding, so a second request finds it valid and
// does not start again. The thread is given only paths and promises and does not touch the effects
// themselves.
void Mixer::Decode(const std::vector<Effect*>& due) {
  std::vector<std::pair<std::string, std::promise<Decoded>>> work;
  for (Effect* effect : due) {
    work.emplace_back(effect->path, std::promise<Decoded>());
    effect->decoded = work.back().second.get_future().share();
  }
  // The mixer's decoders share state: two at once now and then left a sound unread. One in some hundreds of
  // starts still failed to read a sound, for a reason that went unheard, and a second try is cheap.
  decoders.push_back(std::async(std::launch::async, [work = std::move(work), &decoding = decoding]() mutable {
    for (auto& [path, decoded] : work) {
      // Locked for one sound at a time, so two batches may take turns.
      const std::scoped_lock one(decoding);
      Decoded result;
      // A failure followed by a success leaves both a chunk and a message, so it is `chunk` that
      // tells whether the sound was read.
      for (int attempt = 0; attempt < kAttempts && !result.chunk; ++attempt) {
        result.chunk = Mix_LoadWAV(path.c_str());
        if (!result.chunk) result.failure = Mix_GetError();
      }
      // Set after a failure too, since whoever waits on the future would otherwise wait in vain.
      // `Play` turns the failure into a fault.
      decoded.set_value(std::move(result));
    }
  }));
}

bool Mixer::IsPlaying(const Mix_Chunk* chunk) const {
  for (int voice = 0; voice < kVoices; ++voice) {
    if (Mix_Playing(voice) && Mix_GetChunk(voice) == chunk) return true;
  }
  return false;
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, bool looped) {
  if (!open) return;
  const int repeats = looped ? -1 : 0;
  if (clip.streamed) {
    // There is one music track, so a new one takes it over, and the source that had it before can
    // no longer stop it or change its volume.
    musicSource = &source;
    Mix_VolumeMusic(Level(source));
    Mix_PlayMusic(tracks.at(clip.name), repeats);
    return;
  }
  const auto found = effects.find(clip.name);
  if (found == effects.end()) return;
  Effect& effect = found->second;
  if (!effect.decoded.valid()) {
    // Marked as kept so that a later `Release` does not drop it. This call only gets the sound
    // ready and plays nothing.
    effect.kept = true;
    Hold({clip});
    return;
  }
  // A sound still pending is skipped, because `get` would hold up the caller until it was decoded.
  if (effect.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // With all the voices busy this is -1, and the sound is dropped without cutting off another.
  if (const int voice = Mix_GroupAvailable(-1); voice >= 0) {
    voiceSources.at(voice) = &source;
    Mix_Volume(voice, Level(source));
    const Decoded& decoded = effect.decoded.get();
    if (!decoded.chunk)
      throw Fault("the sound audio/" + clip.name + ".ogg cannot be read: " + decoded.failure);
    Mix_PlayChannel(voice, decoded.chunk, repeats);
  }
}

// True from the moment decoding is asked for, and false again once the effect has been released,
// even while its chunk waits to be freed.
bool Mixer::IsDecoded(const std::string& name) const {
  const auto found = effects.find(name);
  return found != effects.end() && found->second.decoded.valid();
}

std::size_t Mixer::DecodedBytes() const {
  std::size_t bytes = 0;
  // Pending effects are left out, so asking for the total does not block.
  const auto add = [&bytes](const Decoding& decoded) {
    if (decoded.valid() && decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
        decoded.get().chunk)
      bytes += decoded.get().chunk->alen;
  };
  for (const auto& effect : effects) add(effect.second.decoded);
  for (const auto& effect : released) add(effect.second);
  return bytes;
}

void Mixer::Stop(const AudioSource& source) {
  if (musicSource == &source) {
    musicSource = nullptr;
    Mix_HaltMusic();
  }
  for (int voice = 0; voice < kVoices; ++voice) {
    // A voice that ended by itself keeps its source here until it is used again, so this may halt
    // one that is already quiet.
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
