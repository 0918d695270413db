#pragma once

#include "engine/audio/AudioSource.h"

namespace astrion {

enum class SoundState { button, ko, win, lose, upgrade_Gold, upgrade_Gem };
enum class MusicState { main, battle };

// Plays the music and the interface's sounds, and holds the clips that the fighters play themselves.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> instance;

  void PlaySound(SoundState state);
  // From its beginning.
  void PlayMusic(MusicState state);
  void StopMusic();

  // Apply the stored volumes.
  void SetSoundValue();
  void SetMusicValue();

  void Awake() override;
  void Start() override;

  Ref<AudioSource> sound, music;

  AudioClip button = AudioClip::Effect("button");
  AudioClip KO = AudioClip::Effect("KO");
  AudioClip win = AudioClip::Effect("win");
  AudioClip lose = AudioClip::Effect("lose");
  AudioClip upgrade_Gold = AudioClip::Effect("upgrade_Gold");
  AudioClip upgrade_Gem = AudioClip::Effect("upgrade_Gem");

  AudioClip main = AudioClip::Music("main");
  AudioClip battle = AudioClip::Music("battle");

  AudioClip atkHit_1 = AudioClip::Effect("atkHit_1");
  AudioClip atkHit_2 = AudioClip::Effect("atkHit_2");
  AudioClip atkHit_3 = AudioClip::Effect("atkHit_3");
  AudioClip hit = AudioClip::Effect("hit");
  AudioClip vorblastSkill_23 = AudioClip::Effect("vorblastSkill_23");
  AudioClip throwClip = AudioClip::Effect("throwClip");
  AudioClip atkMiss = AudioClip::Effect("atkMiss");
  AudioClip shoot = AudioClip::Effect("shoot");
  AudioClip blink = AudioClip::Effect("blink");
  AudioClip powerStart = AudioClip::Effect("powerStart");
  AudioClip powerLoop = AudioClip::Effect("powerLoop");
};

}  // namespace astrion
