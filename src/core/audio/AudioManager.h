#pragma once

#include "engine/audio/AudioSource.h"

namespace astrion {

enum class SoundState { button, ko, win, lose, upgrade_Gold, upgrade_Gem };
enum class MusicState { main, battle };

// Plays the music and the interface's sounds, and holds the clips that the fighters play themselves. A battle
// scene holds its own sounds while it lasts: they are decoded as it begins.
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

  // Every clip that only a battle plays, those heard first first.
  std::vector<AudioClip> BattleSounds() const;

  Ref<AudioSource> sound, music;

  AudioClip button = AudioClip::Effect("button");
  AudioClip KO = AudioClip::SceneEffect("KO");
  AudioClip win = AudioClip::SceneEffect("win");
  AudioClip lose = AudioClip::SceneEffect("lose");
  AudioClip upgrade_Gold = AudioClip::Effect("upgrade_Gold");
  AudioClip upgrade_Gem = AudioClip::Effect("upgrade_Gem");

  AudioClip main = AudioClip::Music("main");
  AudioClip battle = AudioClip::Music("battle");

  AudioClip atkHit_1 = AudioClip::SceneEffect("atkHit_1");
  AudioClip atkHit_2 = AudioClip::SceneEffect("atkHit_2");
  AudioClip atkHit_3 = AudioClip::SceneEffect("atkHit_3");
  AudioClip hit = AudioClip::SceneEffect("hit");
  AudioClip vorblastSkill_23 = AudioClip::SceneEffect("vorblastSkill_23");
  AudioClip throwClip = AudioClip::SceneEffect("throwClip");
  AudioClip atkMiss = AudioClip::SceneEffect("atkMiss");
  AudioClip shoot = AudioClip::SceneEffect("shoot");
  AudioClip blink = AudioClip::SceneEffect("blink");
  AudioClip powerStart = AudioClip::SceneEffect("powerStart");
  AudioClip powerLoop = AudioClip::SceneEffect("powerLoop");
};

}  // namespace astrion
