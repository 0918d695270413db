/*
 * Passes requests for sound on to the mixer: the clip factories fill in a clip and load it, and a
 * source hands itself over as the key by which its voices are found again. Starts and stops are
 * also announced through two signals shared by all sources. These go out even when the mixer is
 * not open.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/base/PerRun.h"

namespace astrion {
namespace {

struct Announcements {
  Signal<const std::string&> played;
  Signal<const AudioSource&> stopped;
};

AudioClip Loaded(AudioClip clip) {
  Mixer::Get().Load(clip);
  return clip;
}

}  // namespace

AudioClip AudioClip::Effect(const std::string& name) {
  AudioClip clip;
  clip.name = name;
  return Loaded(clip);
}

AudioClip AudioClip::SceneEffect(const std::string& name) {
  AudioClip clip;
  clip.name = name;
  clip.kept = false;
  return Loaded(clip);
}

AudioClip AudioClip::Music(const std::string& name) {
  AudioClip clip;
  clip.name = name;
  clip.streamed = true;
  return Loaded(clip);
}

void HeldSounds::Awake() {
  holding = true;
  Mixer::Get().Hold(clips);
}

void HeldSounds::OnDestroy() {
  // The exchange lets go at most once for each `Awake`, and not at all without one, which keeps
  // the mixer's count of holds in balance.
  if (std::exchange(holding, false)) Mixer::Get().Release(clips);
}

Signal<const std::string&>& AudioSource::Played() { return PerRun<Announcements>().played; }
Signal<const AudioSource&>& AudioSource::Stopped() { return PerRun<Announcements>().stopped; }

void AudioSource::PlayOneShot(const AudioClip& sound) { Begin(sound, false); }

void AudioSource::Play() {
  // This also ends the source's one-shots, and announces a stop even if nothing was playing.
  Stop();
  Begin(clip, loop);
}

void AudioSource::Begin(const AudioClip& sound, bool looped) {
  // A clip without a name is passed over, and is not announced either.
  if (!sound) return;
  Mixer::Get().Play(*this, sound, looped);
  Played().Emit(sound.name);
}

void AudioSource::Stop() {
  Mixer::Get().Stop(*this);
  Stopped().Emit(*this);
}

void AudioSource::SetVolume(float value) {
  // Kept within 0 to 1, and applied at once to voices that are already sounding.
  volume = std::clamp(value, 0.f, 1.f);
  Mixer::Get().ApplyVolume(*this);
}

}  // namespace astrion
