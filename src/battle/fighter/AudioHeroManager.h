#pragma once

#include "battle/fighter/FighterEnums.h"
#include "engine/audio/AudioSource.h"

namespace astrion {

// A fighter's sounds, on a source of its own so that it can cut them short.
class AudioHeroManager : public Component {
 public:
  void Awake() override;
  void Init();

  void PlayAudioHit(HitType hitType);
  // The first two hits of a combo. The third is heard from the one who takes it.
  void PlayAudioAtk(int curNumAtk);
  void PlayAudioMiss();
  void PlayAudioIntro();
  void PlayAudioBlink();
  void PlayAudioShoot();
  void PlayAudioThrow();
  // The hum of a skill being charged.
  void PlayAudioVorblastSkill_23();

  // Begins once, however often it is asked for, and goes on until it is stopped.
  void PlayAudioPower();
  void StopAudioPower();
  void StopAudio();

  Ref<AudioSource> audi;
  bool audioPowerIsPlaying = false;
};

}  // namespace astrion
