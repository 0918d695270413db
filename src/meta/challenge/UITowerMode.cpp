/*
 * Runs the tower lobby around two floors that may differ: the current one, from the saved data,
 * and the selected one, in idLevelSelected. Init makes them the same, and a click on a floor then
 * moves only the selection, the outline and the panel. The play buttons depend on both, and on
 * stamina. Purifying and the battle stay with the current floor. Levels count from 1, while ids
 * and enemy rows count from 0.
 */
#include "meta/challenge/UITowerMode.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/looks/Looks.h"
#include "core/progress/DataManager.h"
#include "core/progress/Money.h"
#include "core/progress/Stamina.h"
#include "core/rules/Calculator.h"
#include "core/tables/Roster.h"
#include "core/ui/UIButton.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "meta/challenge/ItemTowerMode.h"
#include "meta/challenge/PopupBuyStamina.h"
#include "meta/rewards/Claim.h"
#include "meta/rewards/ItemReward.h"
#include "meta/shop/Offers.h"
#include "meta/story/AvatarStrip.h"

namespace astrion {
namespace {

const Struct_Json::TowerModeData& Tower() { return DataManager::instance->towerModeData; }

// Both conditions must hold: with one purify left, floor 5 gives false and floor 6 true.
bool CanPurify() { return Tower().level >= UITowerMode::kFirstPurifyFloor && Tower().purify > 0; }

void ShowFloorRewards(int floor, Label& gold, Label& gems) {
  gold.text = AmountText(Calculator::ReturnGoldReward_Tower(floor));
  gems.text = AmountText(Calculator::ReturnGemReward_Tower(floor));
}

}  // namespace

UITowerMode::UITowerMode()
    : Lobby({.battle = SceneState::tower,
             .heroScreenState = UIHeroState::fromTower,
             .priceGem = Data::priceGemPlay_TowerMode,
             .shopReason = TYPE_GO_TO_SHOP::PLAY_TOWER,
             .gemUse = "tower",
             .videoUse = "play_towermode"}) {}

void UITowerMode::Init() {
  BaseScreen::Init();
  stamina->Init();
  // Set to the current floor here and left alone by OnClickToLevel, so looking at another floor
  // does not change the one to be played.
  Controller::instance->levelGameSelected = Tower().level;
  // Must be set before UpdateUI_First, because each floor reads it there to decide on its outline.
  idLevelSelected = Tower().level - 1;
  UpdateUI_First();
  AdsManager::Instance->DestroyBanner();
}

// A point that comes back while the player waits here must be offered before gems are.
void UITowerMode::OnEnable() {
  Money::Get().OnChangeStamina.Subscribe(this, [this] { UpdateUI_ButtonPlay(); });
}

// Pairs with OnEnable, so a hidden lobby does not redraw its buttons when stamina changes.
void UITowerMode::OnDisable() { Money::Get().OnChangeStamina.Unsubscribe(this); }

void UITowerMode::UpdateUI_First() {
  itemAvatarEndlessMode_Player->Init(HeroType::player);
  // The position in the list becomes the floor's id, so itemTowerModes must be in order from the
  // lowest floor up.
  for (int id = 0; ItemTowerMode * floor : itemTowerModes) floor->Init(*this, id++);
  Transition(Tower().level);
  UpdateUI_InfoEnemy(Tower().level);
  UpdateUI_Reward();
}

void UITowerMode::UpdateUI() {
  for (ItemTowerMode* floor : itemTowerModes) floor->UpdateUI();
}

// Floor 1 is item 0. A level of 0, or one past the end of the list, makes at() throw.
void UITowerMode::Transition(int level) { list->CentreOn(itemTowerModes.at(level - 1)->node); }

void UITowerMode::OnClickToLevel(int id) {
  // Stores the new id and compares the old one with it in a single step, so a second click on the
  // same floor redraws nothing.
  if (std::exchange(idLevelSelected, id) == id) return;
  UpdateUI();
  UpdateUI_InfoEnemy(id + 1);
}

void UITowerMode::UpdateUI_InfoEnemy(int level) {
  // The row is one less than the level, so floor 1 shows the enemy in row 0.
  const auto& enemy = DataManager::instance->EnemyRow(level - 1);
  imgAvatarEnemy->sprite = ProductPicture(enemy.idProduct);
  enemyPuppet->SetData(&Looks::Get(Roster::enemies.at(enemy.id)).skeleton);
  enemyPuppet->Play(strs::strAnimIdle, true);
  txtEnemyName->text = enemy.name;
  txtLevelName->text = strs::strFloor + std::to_string(level);
  ShowFloorRewards(level, *txtGoldReward, *txtGemReward);
  UpdateUI_ButtonPlay();
}

void UITowerMode::UpdateUI_ButtonPlay() {
  // With no stamina the plain button stays until it has once led to the offer of more.
  OfferPlay(Tower().stamina > 0 || !Controller::instance->isShowPopupBuyStamina);
  // Colours all three, whichever is showing. With the current level at 7, only the selected id 6
  // passes true.
  for (UIButton* button : {btnPlay, btnPlayByGem, btnPlayByVideo})
    button->OnSetButtonColor(idLevelSelected + 1 == Tower().level);
}

void UITowerMode::UpdateUI_Reward() {
  ShowFloorRewards(Tower().level, *txtGold_Purify, *txtGem_Purify);
  btnPurify->OnSetButtonColor(CanPurify());
}

void UITowerMode::ButtonPurify() {
  if (!CanPurify()) return;
  // Runs when the claim is completed, not when the button is pressed, so the purify is used up
  // only then. The redraw follows SubPurify because CanPurify reads the count that it changes.
  const auto useUp = [this](int /*multiple*/) {
    DataManager::instance->SubPurify();
    UpdateUI_Reward();
    DataManager::instance->SetQuest_PlayClaimRewardTowerMode();
  };
  // The amounts come from the current floor, not the selected one, and match those that
  // UpdateUI_Reward puts beside the button.
  ClaimOrMultiply({.rewards = {{ProductId::gold, Calculator::ReturnGoldReward_Tower(Tower().level)},
                               {ProductId::gem, Calculator::ReturnGemReward_Tower(Tower().level)}},
                   .bonus = VideoBonus::doubled,
                   .videoUse = "x2_reward_purify",
                   .claimed = {this, useUp}});
}

void UITowerMode::ButtonPlay() {
  // Checks and pays in one call: true means the point has been taken and the battle can load.
  if (DataManager::instance->SubStamina(1)) return LoadBattle();
  PopupBuyStamina::Show({this, [this] { BuyStamina(); }}, {this, [this] { DeclineStamina(); }});
  // Kept on the Controller, so opening this lobby again does not reset it. The buttons do not
  // change yet; that waits for the next UpdateUI_ButtonPlay.
  Controller::instance->isShowPopupBuyStamina = true;
}

void UITowerMode::BuyStamina() {
  PopupBuyStamina::Dissmiss();
  DataManager::instance->AddStamina(PopupBuyStamina::kPoints);
  Offers::NotePurchase();
  stamina->Init();
}

void UITowerMode::DeclineStamina() {
  PopupBuyStamina::Dissmiss();
  // Puts the flag set by ButtonPlay into effect: with stamina still at 0, the plain button now
  // makes way for the gem or video one.
  UpdateUI_ButtonPlay();
}

}  // namespace astrion
