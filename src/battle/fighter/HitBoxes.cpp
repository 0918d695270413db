/*
 * Carries a punch from contact to damage. XBox tags the body with its side, ZBox uses that tag to
 * recognise the opponent and stores a pending blow, and SetDamage applies it, with the attacker's
 * mana gain and sound.
 */
#include "battle/fighter/HitBoxes.h"

#include "battle/fighter/AtkManager.h"
#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/fighter/Tags.h"
#include "battle/hud/GameOutput.h"

namespace astrion {

void XBox::Awake() { box = node.Get<Box>(); }

void XBox::Init(HeroControl* hero) {
  _Hero = hero;
  node.tag = Tag_::Of(hero->heroType);
}

void ZBox::Awake() {
  box = node.Get<Box>();
  SetEnable(false);
}

void ZBox::OnTriggerEnter(Box& other) {
  if (heroBeHit || other.node.tag != Tag_::Opposing(_Hero->heroType)) return;
  // Damage and combo place are taken at the moment of contact, so later changes to curNumAtk do
  // not alter this blow.
  heroBeHit = {_Hero->target, _Hero->_Atk->ReturnDamageAtk(DamageState::normalAttack), _Hero->curNumAtk};
}

void ZBox::SetDamage(HitType hitType) {
  // Emptied before use, so a second call cannot apply the same contact again.
  const auto blow = std::exchange(heroBeHit, std::nullopt);
  if (!blow || !blow->_Hero) return;
  blow->_Hero->GetHit(blow->damage, hitType, false);
  _Hero->_Mana->AddManaPercentFromAtk();
  if (_Hero->CheckIsPlayer()) _Hero->_Output->UpdateUI_Hit();
  _Hero->_Audio->PlayAudioAtk(blow->idAttack);
}

bool ZBox::CheckHitEnemy() {
  if (!heroBeHit) _Hero->_Audio->PlayAudioMiss();
  return heroBeHit.has_value();
}

}  // namespace astrion
