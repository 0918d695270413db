#pragma once

#include <optional>

#include "battle/fighter/FighterEnums.h"
#include "engine/physics/Box.h"

namespace astrion {

class HeroControl;

// The body: what blows and skills touch. Its node is tagged with its side.
class XBox : public Component {
 public:
  void Awake() override;
  void Init(HeroControl* hero);

  Ref<HeroControl> _Hero;
  Ref<Box> box;
};

namespace MyStruct {
// A blow that has touched and is yet to hurt.
struct HeroBeHit {
  Ref<HeroControl> _Hero;  // who takes it
  int damage = 0;
  int idAttack = 0;  // its place in the combo
};
}  // namespace MyStruct

// The fist: while it is on it notes one contact with the opponent, which the swing's damage event applies.
class ZBox : public Component {
 public:
  void Awake() override;
  void Init(HeroControl* hero) { _Hero = hero; }
  void SetEnable(bool value) { box->SetEnabled(value); }
  void OnTriggerEnter(Box& other) override;

  void SetDamage(HitType hitType);
  void ClearListDamage() { heroBeHit.reset(); }
  // Whether a blow is pending; if not, the miss is heard.
  bool CheckHitEnemy();

  Ref<HeroControl> _Hero;
  Ref<Box> box;
  std::optional<MyStruct::HeroBeHit> heroBeHit;
};

}  // namespace astrion
