#pragma once

#include "fighters/players/PlayerFighter.h"

// The heroes' classes. Each says only how it differs; its look and its skills are its template's.
namespace astrion {

// clang-format off
struct Player_6_Morvat : PlayerFighter {};
struct Player_16_Gravik_16 : PlayerFighter {};
struct Player_18_Gravik_18 : PlayerFighter {};
struct PlayerFenlo : PlayerFighter {};
struct PlayerGrumbo : PlayerFighter {};
struct PlayerHesker : PlayerFighter {};
struct PlayerBrukko : PlayerFighter {};
struct PlayerQuillo : PlayerFighter {};
struct PlayerPellor1 : PlayerFighter {};
struct PlayerPellor2 : PlayerFighter {};
struct PlayerSkarn1 : PlayerFighter {};
struct PlayerSkarn2 : PlayerFighter {};
struct PlayerSkarn3 : PlayerFighter {};
struct PlayerQuarnVyr2 : PlayerFighter {};
struct PlayerQuarnVyr3 : PlayerFighter {};
struct PlayerVexis1 : PlayerFighter {};
struct PlayerVexis2 : PlayerFighter {};
struct PlayerVexis3 : PlayerFighter {};
struct PlayerVexis4 : PlayerFighter {};

struct ShootingHero : PlayerFighter {
  ShootingHero() : PlayerFighter({.skill4 = kQuickShot}) {}
};
struct Trivok : ShootingHero {};
struct PlayerDoral2 : ShootingHero {};
struct Player_4_TeenBelis : ShootingHero {};
struct Player_13_TeenBelisVyr1 : ShootingHero {};
struct Player_14_Belis_Vyr2 : ShootingHero {};
struct Player_15_Belis_Vyr3 : ShootingHero {};

struct HeldSkill4Hero : PlayerFighter {
  HeldSkill4Hero() : PlayerFighter({.skill4 = {Release::silentHeld}}) {}
};
struct Player_5_Oslan : HeldSkill4Hero {};
struct PlayerPellam2 : HeldSkill4Hero {};

struct HeldSkill5Hero : PlayerFighter {
  HeldSkill5Hero() : PlayerFighter({.skill4 = kQuickShot, .skill5 = {Release::held}}) {}
};
struct Dasso : HeldSkill5Hero {};
struct Zuvan : HeldSkill5Hero {};

struct TwoStepHero : PlayerFighter {
  TwoStepHero() : PlayerFighter({.skill2 = {Release::twoStep}, .skill4 = kQuickShot}) {}
};
struct Tavrin : TwoStepHero {};
struct TavrinVyr1 : TwoStepHero {};
struct TavrinVyr2 : TwoStepHero {};
struct TavrinVyr3 : TwoStepHero {};
struct PlayerRuvakLon : TwoStepHero {};
// clang-format on

// Neither throws nor is thrown.
class Player_17_Gravik_17 : public PlayerFighter {
  bool CanBeThrown() const override { return false; }
  void LandSwing(HitType hitType) override {
    PlayerFighter::LandSwing(hitType == HitType::hit_2 ? HitType::hit_0 : hitType);
  }
};

// A throw sends it away from the attacker, not past.
class PlayerOrvine : public PlayerFighter {
  void State_Hit_2() override { KnockBack(-TowardTarget(), HitType::hit_2); }
};

// Its skill 3 is a burst of particles, which strike only what is solid. The burst undoes that.
class PlayerQuarnVyr1 : public PlayerFighter {
  void State_Skill_3() override;
};

}  // namespace astrion
