/*
 * Maps sound and music states to clips and plays them on two separate sources, whose volumes come
 * from the stored audio data. Start needs DataManager's instance to be in place already.
 */
#include "core/audio/AudioManager.h"

#include "core/flow/Persistent.h"
#include "core/progress/DataManager.h"

namespace astrion {

void AudioManager::Awake() { BecomePersistentInstance(*this); }

void AudioManager::Start() {
  SetSoundValue();
  SetMusicValue();
}

std::vector<AudioClip> AudioManager::BattleSounds() const {
  // These are the clips made with SceneEffect; a new one has to be added here by hand.
  return {atkHit_1,   atkHit_2,  atkMiss,          hit, atkHit_3, blink, shoot, throwClip,
          powerStart, powerLoop, vorblastSkill_23, KO,  win,      lose};
}

void AudioManager::PlaySound(SoundState state) {
  switch (state) {
    case SoundState::button: return sound->PlayOneShot(button);
    case SoundState::ko: return sound->PlayOneShot(KO);
    case SoundState::win: return sound->PlayOneShot(win);
    case SoundState::lose: return sound->PlayOneShot(lose);
    case SoundState::upgrade_Gold: return sound->PlayOneShot(upgrade_Gold);
    case SoundState::upgrade_Gem: return sound->PlayOneShot(upgrade_Gem);
  }
}

void AudioManager::PlayMusic(MusicState state) {
  // Any state other than battle gets the main theme.
  music->clip = state == MusicState::battle ? battle : main;
  music->Play();
}

void AudioManager::StopMusic() { music->Stop(); }
// The volume is copied to the source, so a changed setting is heard only after another call.
void AudioManager::SetSoundValue() { sound->SetVolume(DataManager::instance->audioData.sound); }
void AudioManager::SetMusicValue() { music->SetVolume(DataManager::instance->audioData.music); }

}  // namespace astrion
