/*
 * Shows and hides a fighter's aura and shield, with the sounds of the aura. The intro draws one
 * aura at random and keeps its index, so powering up shows the same one. Defending turns on the
 * shield's box, and a contact with it then swaps the raised form for the struck one.
 */
#include "battle/fighter/HeroFxs.h"

#include "battle/fighter/AudioHeroManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/skills/Flare.h"
#include "engine/base/Random.h"

namespace astrion {

void SetupShield::Flip(Vec2 flip) {
  shield->flip = circle->flip = flip;
  if (shieldChild) shieldChild->flip = flip;
}

void HeroFxs::Intro_ShowFx() {
  rand = Random::Cosmetic().Range(0, static_cast<int>(objPower.size()));
  objPower[rand]->SetActive(true);
  _Hero->_Audio->PlayAudioIntro();
}

void HeroFxs::Intro_HideFx() {
  for (Node* aura : objPower) aura->SetActive(false);
}

void HeroFxs::Power_ShowFx() {
  objPower[rand]->SetActive(true);
  _Hero->_Audio->PlayAudioPower();
}

void HeroFxs::Defence_ShowFx() {
  box->SetEnabled(true);
  ShowShield(raised);
}

void HeroFxs::HideAllFx() {
  box->SetEnabled(false);
  Intro_HideFx();
  for (SetupShield* form : objDefence) form->node.SetActive(false);
  _Hero->_Audio->StopAudioPower();
}

void HeroFxs::OnTriggerEnter(Box& /*other*/) {
  // Hiding the struck form too makes it flash anew at every blow.
  for (SetupShield* form : objDefence) form->node.SetActive(false);
  ShowShield(struck);
}

void HeroFxs::ShowShield(Shield form) {
  // With rightFlipX as the fighter's scale the pictures are mirrored on both axes; with leftFlipX,
  // whose y is -1, on neither.
  objDefence[form]->Flip(_Hero->node.scale.y == -1 ? Vec2{0, 0} : Vec2{1, 1});
  objDefence[form]->node.SetActive(true);
}

}  // namespace astrion
