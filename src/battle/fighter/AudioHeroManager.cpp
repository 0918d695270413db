/*
 * Plays a fighter's sounds through the audio source on its node, with clips from the shared
 * `AudioManager`. Single sounds go out as one-shots, while the power sound is a loop whose flag
 * lets callers ask for it repeatedly.
 */
#include "battle/fighter/AudioHeroManager.h"

#include "core/audio/AudioManager.h"
#include "core/progress/DataManager.h"
#include "engine/scene/Node.h"

namespace astrion {
namespace {

const AudioManager& Clips() { return *AudioManager::instance; }

}  // namespace

void AudioHeroManager::Awake() { audi = node.Get<AudioSource>(); }

void AudioHeroManager::Init() {
  audioPowerIsPlaying = false;
  audi->SetVolume(DataManager::instance->audioData.sound);
}

void AudioHeroManager::PlayAudioHit(HitType hitType) {
  // `hit_1` and `hit_2` share the heavier blow's clip, `atkHit_3`.
  audi->PlayOneShot(hitType == HitType::hit_0 ? Clips().hit : Clips().atkHit_3);
}

void AudioHeroManager::PlayAudioAtk(int curNumAtk) {
  // The combo counts from 0, so the third hit arrives as 2 and plays nothing here.
  if (curNumAtk == 0) audi->PlayOneShot(Clips().atkHit_1);
  if (curNumAtk == 1) audi->PlayOneShot(Clips().atkHit_2);
}

void AudioHeroManager::PlayAudioMiss() { audi->PlayOneShot(Clips().atkMiss); }
void AudioHeroManager::PlayAudioIntro() { audi->PlayOneShot(Clips().powerStart); }
void AudioHeroManager::PlayAudioBlink() { audi->PlayOneShot(Clips().blink); }
void AudioHeroManager::PlayAudioShoot() { audi->PlayOneShot(Clips().shoot); }
void AudioHeroManager::PlayAudioThrow() { audi->PlayOneShot(Clips().throwClip); }
void AudioHeroManager::PlayAudioVorblastSkill_23() { audi->PlayOneShot(Clips().vorblastSkill_23); }

void AudioHeroManager::PlayAudioPower() {
  if (audioPowerIsPlaying) return;
  audioPowerIsPlaying = audi->loop = true;
  audi->clip = Clips().powerLoop;
  audi->Play();
}

void AudioHeroManager::StopAudioPower() {
  // Without this check, a call made while no loop is running would stop whatever else the source
  // is playing.
  if (!audioPowerIsPlaying) return;
  audioPowerIsPlaying = audi->loop = false;
  StopAudio();
}

void AudioHeroManager::StopAudio() { audi->Stop(); }

}  // namespace astrion
