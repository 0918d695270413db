#pragma once

#include "fighters/enemies/EnemyFighter.h"

// The opponents of the later chapters, and the tutorial's.
namespace astrion {

// clang-format off
struct EnemyZuvio : EnemyFighter {};
struct EnemyTrivak : EnemyFighter {};
struct EnemyBelis : EnemyFighter {};
struct EnemyPellam : EnemyFighter {};
struct EnemyRuvak : EnemyFighter {};
struct EnemyFenlo : EnemyFighter {};
struct EnemyGrumbo : EnemyFighter {};
struct EnemyHesker : EnemyFighter {};
struct EnemyBrukko : EnemyFighter {};
struct EnemyQuillo : EnemyFighter {};
struct EnemyOrvane : EnemyFighter {};
struct EnemyBrogh : EnemyFighter {};
struct EnemyGolem16 : EnemyFighter {};
struct EnemyGolem17 : EnemyFighter {};
struct EnemyGolem18 : EnemyFighter {};
struct EnemyPellor : EnemyFighter {};
struct EnemyPellor2 : EnemyFighter {};
struct EnemyRuvakLon : EnemyFighter {};
struct EnemySkarn1 : EnemyFighter {};
struct EnemySkarn2 : EnemyFighter {};
struct EnemySkarn3 : EnemyFighter {};
struct EnemyTavrinVyr1 : EnemyFighter {};
struct EnemyQuarn : EnemyFighter {};
struct EnemyVexis1 : EnemyFighter {};
struct EnemyVexis2 : EnemyFighter {};
struct EnemyVexis3 : EnemyFighter {};
struct EnemyVexis4 : EnemyFighter {};
// clang-format on

// Needs as long after a throw as after a heavy hit.
class EnemyDasso : public EnemyFighter {
  void Recover(HitType from) override {
    EnemyFighter::Recover(from == HitType::hit_2 ? HitType::hit_1 : from);
  }
};

// Tough enough to last the lessons, and never thrown.
class PlayerTut : public EnemyFighter {
 public:
  PlayerTut() : EnemyFighter({.skill2 = {Release::atEvent}}) {}
  void Init(GameManager* game, GameOutput* output, HeroType side, int id) override;

 private:
  bool CanBeThrown() const override { return false; }
};

}  // namespace astrion
