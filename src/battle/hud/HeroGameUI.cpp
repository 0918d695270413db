/*
 * Shows one side's health, mana and portraits. A new share is clamped and slid to by a tween,
 * whose steps go through a run method into the bar's horizontal scale; the health bar's steps also
 * drive the ghost bar behind it. The portraits are worked out afresh from the party on each call,
 * and only the slot in the large one is remembered in between. A separate routine prints both
 * fighters' figures.
 */
#include "battle/hud/HeroGameUI.h"

#include <fmt/format.h>

#include "battle/fighter/AtkManager.h"
#include "battle/fighter/HPManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/match/GameManager.h"
#include "core/progress/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

constexpr float kBarSeconds = 0.3f;
constexpr float kGhostDelay = 0.2f, kGhostSeconds = 0.5f;

int ProductOf(HeroType side, int id) {
  const DataManager& data = *DataManager::instance;
  return side == HeroType::player ? data.HeroRow(id).idProduct : data.EnemyRow(id).idProduct;
}

void ListFigures(const HeroControl& fighter, Label& label) {
  using enum DamageState;
  const auto damage = [&](DamageState of) { return fighter._Atk->ReturnDamageAtk(of); };
  label.text = fmt::format("HP:{}\nAtk:{}\nMana:{}\nSkill 2:{}\nSkill 3:{}\nSkill 4:{}\nSkill 5:{}\nID:{}",
                           fighter._HP->maxHP, fighter._Atk->atk, fighter._Mana->maxMana, damage(skill_2),
                           damage(skill_3), damage(skill_4), damage(skill_5), fighter.idHero);
  label.node.SetActive(true);
}

}  // namespace

void HeroGameUI::UpdateHPBarValue(float fraction) {
  SlideBar(tweenRunHPBar, *imgHpBar, fraction, &HeroGameUI::RunValueHPBar);
}

void HeroGameUI::RunValueHPBar(float value) {
  imgHpBar->node.scale.x = value;

  Node& ghost = imgHpFake->node;
  // The ghost never starts narrower than the bar. When the bar falls from 0.8 to 0.5 the ghost
  // stays at 0.8 and then shrinks to 0.5; when the bar grows past it, it is pushed along.
  ghost.scale.x = std::max(ghost.scale.x, value);
  ghost.SetActive(true);
  // Each step of the bar restarts the wait, so the ghost begins to shrink 0.2 seconds after the
  // bar's last step, not after its first.
  tweenGhost.Kill();
  tweenGhost = TweenScaleX(ghost, value, kGhostSeconds).Delay(kGhostDelay).OnComplete(this, [&ghost] {
    ghost.SetActive(false);
  });
}

void HeroGameUI::UpdateManaBarValue(float fraction) {
  SlideBar(tweenRunManaBar, *imgManaBar, fraction, &HeroGameUI::RunValueManBar);
}

// On real time, so that the bars move in a close-up too.
void HeroGameUI::SlideBar(Tween& tween, const Image& bar, float fraction, void (HeroGameUI::*run)(float)) {
  tween.Kill();
  // The slide starts from the scale now on the screen, so a second hit during a slide carries on
  // from there without a jump.
  tween = TweenValue(this, bar.node.scale.x, Clamp01(fraction), kBarSeconds, [this, run](float value) {
            (this->*run)(value);
          }).Unscaled();
}

void HeroGameUI::RunValueManBar(float value) { imgManaBar->node.scale.x = value; }

void HeroGameUI::UpdateAvatars(HeroType side, const Party& party) {
  const auto product = [&](int slot) -> const Struct_Json::Product& {
    return DataManager::instance->ProductRow(fixedProduct ? *fixedProduct : ProductOf(side, party[slot].id));
  };

  // The last to fall keeps the large portrait.
  const auto standing = std::ranges::find_if(party, &Hero_GamePlay_State::CanFight);
  if (standing != party.end()) playing = static_cast<int>(standing - party.begin());
  imgAvatarHeroPlaying->sprite = Sprite::Load(product(playing).uiPath);
  txtName->text = product(playing).name;

  auto seat = seats.begin();
  for (int slot = 0; slot < std::ssize(party); ++slot) {
    // Seats fill without gaps: with slot 1 playing, slots 0 and 2 take seats 0 and 1. `seat` is
    // not checked here, so no more fighters may wait than there are seats.
    if (slot == playing || !party[slot].IsTaken()) continue;
    seat->objBGAvatar->SetActive(true);
    seat->objDead->SetActive(party[slot].isDead);
    seat->imgAvatarHeroWaiting->sprite = Sprite::Load(product(slot).uiPath);
    seat->imgAvatarHeroWaiting->form = party[slot].isDead ? Form::grey : Form::normal;
    ++seat;
  }
  for (; seat != seats.end(); ++seat) seat->objBGAvatar->SetActive(false);
}

Routine HeroGameUI::ShowUITest() {
  co_await Seconds(1);
  ListFigures(*GameManager::instance->_Player, *txtTestP);
  ListFigures(*GameManager::instance->_Enemy, *txtTestE);
}

}  // namespace astrion
