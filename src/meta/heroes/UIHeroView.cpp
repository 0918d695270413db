// What the hero screen shows.

#include <fmt/format.h>

#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/tables/Strings.h"
#include "core/ui/ColorText.h"
#include "engine/scene/Node.h"
#include "meta/heroes/AnimHeroInSlot_ShopHero.h"
#include "meta/heroes/HeroSpotlight.h"
#include "meta/heroes/HeroViews.h"
#include "meta/heroes/ItemHero.h"
#include "meta/heroes/ItemSlot.h"
#include "meta/heroes/UIHero.h"
#include "meta/shop/Offers.h"

namespace astrion {
namespace {

// Tells which ways of paying a purchase type offers. A flag not named in a row of the table stays
// false, and its button is hidden.
struct PurchaseOptions {
  TYPE_BUY_HERO type;
  bool gold = false, gem = false, usd = false, video = false;
};

constexpr PurchaseOptions kPurchaseOptions[] = {
    {.type = TYPE_BUY_HERO::GOLD_VIDEO, .gold = true, .video = true},
    {.type = TYPE_BUY_HERO::GEM_VIDEO, .gem = true, .video = true},
    {.type = TYPE_BUY_HERO::GEM_USD, .gem = true, .usd = true},
    {.type = TYPE_BUY_HERO::USD, .usd = true},
    {.type = TYPE_BUY_HERO::GEM, .gem = true},
    {.type = TYPE_BUY_HERO::GOLD_USD, .gold = true, .usd = true},
    {.type = TYPE_BUY_HERO::GOLD_GEM, .gold = true, .gem = true},
};

// Puts a stat beside what the next level adds to it: a value of 120 with a gain of 15 gives 120,
// then strPlus and 15 in yellow.
std::string WithGain(int value, int gain) {
  return std::to_string(value) +
         ColorText::ChangeColor(strs::strPlus + std::to_string(gain), ColorState::yellow);
}

}  // namespace

void UIHero::UpdateUI() {
  // Init serves as the refresh of a cell as well as its setup. The rising order matters, because
  // each owned cell moves to the front in its turn: with heroes 0, 2 and 3 owned, the list begins
  // 3, 2, 0.
  for (int id = 0; id < std::ssize(itemHeroes); ++id) itemHeroes[id]->Init(*this, id);
  for (int slot = 0; slot < std::ssize(itemSlots); ++slot) itemSlots[slot]->Init(*this, slot);
  UpdateUI_Button();
  UpdateUI_Stats();
  UpdateUI_AnimHeroOnSlot();
}

void UIHero::UpdateUI_Button() {
  const DataManager& progress = *DataManager::instance;
  // A negative gold price marks a hero that is still to come. The mark outranks ownership, so both
  // the bought and the not-bought panel are off for such a hero.
  const bool isComingSoon = progress.HeroRow(idHeroSelected).price_Gold < 0;
  const bool isOwned = progress.CheckHeroUnlocked(idHeroSelected);
  objCommingSoon->SetActive(isComingSoon);
  objBought->SetActive(!isComingSoon && isOwned);
  objNotBuy->SetActive(!isComingSoon && !isOwned);
  spotlight->figure->node.SetActive(!isComingSoon);
  // Stops short of the prices, or the negative mark would be written out as a gold price.
  if (isComingSoon) return;

  objTabAnimHeroBought->SetActive(isOwned);
  objTabAnimHeroNotBuy->SetActive(!isOwned);
  // An owned hero can be taken out only while the selected slot is the one holding it. If it
  // stands in another slot, the select button shows instead.
  objButtonSelect->SetActive(isOwned && !CheckIdHeroSelectedEqualsIDHeroSlot());
  objButtonUnselect->SetActive(isOwned && CheckIdHeroSelectedEqualsIDHeroSlot());
  isOwned ? ShowUpgradeOptions() : ShowPurchaseOptions();
}

void UIHero::ShowUpgradeOptions() {
  txtPriceUpgradeHero_Gold->text = std::to_string(Calculator::ReturnPriceUpgradeHero_Gold(idHeroSelected));
  txtPriceUpgradeHero_Gem->text = std::to_string(Calculator::ReturnPriceUpgradeHero_Gem(idHeroSelected));
}

void UIHero::ShowPurchaseOptions() {
  const DataManager& progress = *DataManager::instance;
  const Struct_Json::Hero_Base& row = progress.HeroRow(idHeroSelected);
  // Searches the table by its type member and yields a pointer to the matching row.
  const auto* options = std::ranges::find(kPurchaseOptions, row.typeBuyHero, &PurchaseOptions::type);
  // A purchase type without a row leaves the buttons and prices as they were.
  if (options == std::end(kPurchaseOptions)) return;

  objButton_Gold->SetActive(options->gold);
  objButton_Gem->SetActive(options->gem);
  objButton_Usd->SetActive(options->usd);
  objButton_Video->SetActive(options->video);
  // The labels are filled whatever the flags say, so the flags alone decide what is on offer.
  txtPriceHero_Coin->text = std::to_string(row.price_Gold);
  txtPriceHero_Gem->text = std::to_string(row.price_Gem);
  txtPriceHero_Usd->text = Offers::kPrice;
  // Progress toward the unlock by video: 2 watched out of 5 gives 2, strSlash and 5.
  txtPriceHero_Video->text =
      fmt::format("{}{}{}", progress.gameData.lstHero.at(idHeroSelected).numberVideoWatchedForUnlockHero,
                  strs::strSlash, row.maxVideoForUnlockHero);
}

void UIHero::UpdateUI_Stats() {
  using namespace Calculator;
  const int id = idHeroSelected;
  txtName->text = DataManager::instance->HeroRow(id).name;
  // Runs for unowned heroes too, so lstHero needs an entry for every hero that can be selected;
  // at() throws if there is none.
  txtLevel->text = LevelCaption(DataManager::instance->gameData.lstHero.at(id).level);
  txtAtk->text = WithGain(ReturnAttack_Player_ShowUI(id), ReturnHeroStats_Atk_BonusWhenLevelUp(id));
  txtMana->text = WithGain(ReturnMana_Player_ShowUI(id), ReturnHeroStats_Mana_BonusWhenLevelUp(id));
  txtHP->text = WithGain(ReturnHP_Player_ShowUI(id), ReturnHeroStats_HP_BonusWhenLevelUp(id));
  spotlight->Show(id);
}

void UIHero::UpdateUI_Outline() {
  // Hero cells are handed the selected id because they can belong to either of two screens. Slot
  // cells know only this one and read idSlotSelected from it.
  for (const Ref<ItemHero>& cell : itemHeroes) cell->UpdateUI_OutLine(idHeroSelected);
  for (const Ref<ItemSlot>& cell : itemSlots) cell->UpdateUI_OutLine();
}

void UIHero::UpdateUI_AnimHeroOnSlot() { animHeroOnSlot->Init(); }

bool UIHero::CheckIdHeroSelectedEqualsIDHeroSlot() const {
  // A locked or empty slot holds no hero id, so it never matches.
  return DataManager::instance->gameData.lstHerosSelected.at(idSlotSelected) == idHeroSelected;
}

}  // namespace astrion
