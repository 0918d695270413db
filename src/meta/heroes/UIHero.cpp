/*
 * Handles the input of the hero screen. Its state is the pair idHeroSelected and idSlotSelected:
 * clicks on the cells change it, and the buttons act on it through DataManager. Gold and gem
 * payments go through SpendOrOfferShop and change the hero only if that returns true. A new
 * selection needs just a partial refresh, while a change to the record is followed by the full
 * UpdateUI, since it can alter the cells as well.
 */
#include "meta/heroes/UIHero.h"

#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/glue/Config.h"
#include "core/popups/NotifiManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/Money.h"
#include "core/rules/Calculator.h"
#include "core/tutorial/TutManager.h"
#include "core/ui/ScreenManager.h"
#include "meta/heroes/HeroSpotlight.h"
#include "meta/heroes/ItemHero.h"
#include "meta/heroes/SlotUnlock.h"
#include "meta/shop/Offers.h"
#include "meta/shop/Spend.h"

namespace astrion {
namespace {

constexpr TutState kLesson = TutState::tut_4_UpgradeHero;

DataManager& Progress() { return *DataManager::instance; }

// {hero id, slot}
std::array<int, 2> FirstSelection(const ScreenParams& para) {
  // The two states that name a slot pass para.index on; every other way in starts from the default
  // slot and the hero in it.
  switch (para.state) {
    case UIHeroState::selectHero: return Progress().ReturnIDHeroSelectFromMain_SelectHero(para.index);
    case UIHeroState::curHero: return Progress().ReturnIDHeroSelectFromMain_CurHero(para.index);
    default: return Progress().ReturnIDHeroInSlotDefault();
  }
}

const char* ScreenBehind(UIHeroState state) {
  switch (state) {
    case UIHeroState::fromTower: return StrScreen::uiTowerMode;
    case UIHeroState::fromEndless: return StrScreen::uiEndlessMode;
    default: return StrScreen::uiMainMenu;
  }
}

// The pupil must be able to pay for the lesson. The next write of the record stores the gift.
void TopUpForFirstUpgrade() {
  int& gold = Progress().gameData.gold;
  // Gold is raised to the price, not by it: at a price of 100, a player with 30 ends up with 100
  // and one with 150 keeps 150.
  if (gold >= Data::upgradeHero_PriceGold_Default) return;
  gold = Data::upgradeHero_PriceGold_Default;
  Money::SetGold(gold);
}

}  // namespace

void UIHero::Init(const ScreenParams& para) {
  BaseScreen::Init(para);
  uIHeroState = para.state;
  const auto [hero, slot] = FirstSelection(para);
  idHeroSelected = hero;
  idSlotSelected = slot;
  UpdateUI();
  // Scrolling has to wait for UpdateUI, which reorders the cells; done earlier, it would aim at
  // the cell's old place.
  itemHeroes.at(hero)->ScrollIntoView();
  if (TutManager::Teach(kLesson, objButtonUpgrade)) TopUpForFirstUpgrade();
}

// The shop opens in front of this screen, and a hero that came in a pack must not stay for sale behind it.
void UIHero::OnEnable() {
  Progress().actionShowPack.Subscribe(this, [this] { UpdateUI(); });
}

void UIHero::OnDisable() {
  // DataManager may be destroyed before this screen, and then there is nothing left to unsubscribe
  // from.
  if (DataManager::instance) Progress().actionShowPack.Unsubscribe(this);
}

void UIHero::ButtonBack() {
  Controller::instance->isShowMenu = true;
  ScreenManager::instance->ShowScreen(ScreenBehind(uIHeroState));
  TutManager::Teach(kLesson);
}

void UIHero::OnClickItemHeroBought(int id) { SelectHero(id); }
void UIHero::OnClickItemHeroNotBuy(int id) { SelectHero(id); }

void UIHero::SelectHero(int id) {
  if (id == idHeroSelected) return;
  idHeroSelected = id;
  // Looking at another hero changes neither ownership nor the party, so the cells keep their
  // content and order, and only what depends on the selection is redrawn.
  UpdateUI_Outline();
  UpdateUI_Button();
  UpdateUI_Stats();
}

void UIHero::OnClickItemSlotUnlocked(int id) {
  // The exchange stores the new slot and returns the old one, so a second click on the same slot
  // stops here. The stats are not redrawn below because they depend on the hero alone.
  if (std::exchange(idSlotSelected, id) == id) return;
  UpdateUI_Outline();
  UpdateUI_Button();
}

void UIHero::OnClickItemSlotNotUnlock(int id) {
  OfferSlotUnlock(id, {this, [this, id] {
                         // The slot is selected only once it is paid for and open, so a declined
                         // offer leaves the selection as it was.
                         idSlotSelected = id;
                         UpdateUI();
                       }});
}

void UIHero::ButtonSelect() {
  if (Progress().SelectHeroToSlot(idSlotSelected, idHeroSelected)) UpdateUI();
}

void UIHero::ButtonUnselect() {
  if (Progress().UnselectHeroFronSlot(idSlotSelected)) {
    UpdateUI();
  } else {
    NotifiManager::instance->ShowNotifi(NotifiState::notUnselectHeroWhenOnly1Hero);
  }
}

void UIHero::ButtonBuy_Gold() { Buy({ProductId::gold, Progress().HeroRow(idHeroSelected).price_Gold}); }
void UIHero::ButtonBuy_Gem() { Buy({ProductId::gem, Progress().HeroRow(idHeroSelected).price_Gem}); }

void UIHero::ButtonBuy_Usd() {
  Offers::NotePurchase();
  GrantHero();
}

void UIHero::ButtonBuy_Video() {
  AdsManager::Instance->ShowVideoInGame({this, [this] { CountVideo(); }});
}

void UIHero::Buy(Reward price) {
  if (SpendOrOfferShop(price, TYPE_GO_TO_SHOP::BUY_HERO, "buy_hero")) GrantHero();
}

// Counts one video toward the selected hero. When the record answers true the hero is granted;
// otherwise the refresh shows the new count, say 2 of 5 where it was 1 of 5. The video quest is
// credited in both cases.
void UIHero::CountVideo() {
  AnalyticManager::Log(Config::OPEN_ADS, {"buy_hero", 1});
  Progress().SetVideoWatchedForUnlockHero(idHeroSelected) ? GrantHero() : UpdateUI();
  Progress().SetQuest_Video();
}

void UIHero::GrantHero() {
  Progress().UnlockHero(idHeroSelected);
  UpdateUI();
  itemHeroes.at(idHeroSelected)->ScrollIntoView();  // its cell has moved up among the owned
  spotlight->Celebrate();
}

void UIHero::ButtonUpgrade_Gold() {
  if (Upgrade({ProductId::gold, Calculator::ReturnPriceUpgradeHero_Gold(idHeroSelected)}))
    AudioManager::instance->PlaySound(SoundState::upgrade_Gold);
  // The lesson is given the back button next, and ButtonBack then calls Teach for the same lesson.
  TutManager::Teach(kLesson, objButtonBack);
}

void UIHero::ButtonUpgrade_Gem() {
  if (Upgrade({ProductId::gem, Calculator::ReturnPriceUpgradeHero_Gem(idHeroSelected)}))
    AudioManager::instance->PlaySound(SoundState::upgrade_Gem);
}

// Returns false with the hero unchanged if the price is not paid, which also keeps the caller's
// sound from playing. The level rises before the price and stat updates and the redraw, so that
// all of them start from the new level.
bool UIHero::Upgrade(Reward price) {
  if (!SpendOrOfferShop(price, TYPE_GO_TO_SHOP::UPGRADE_HERO, "upgrade")) return false;
  AnalyticManager::LogAfterBattle("upgrade_hero");
  Progress().SetHeroLevelUp(idHeroSelected);
  Progress().SetTempUpgradeHero_Gold_Gem_UpdatePrice(idHeroSelected);
  Progress().SetTempUpgradeHero_UpdateStats(idHeroSelected);
  UpdateUI();
  spotlight->Celebrate();
  return true;
}

}  // namespace astrion
