/*
 * Runs the story map, with its chapters, level buttons and a panel about the selected level.
 * BtnChapterClick marks the tab, shows that chapter alone, sets up its buttons and then selects a
 * level in it. SelectLevel stores the level in Controller, fills the panel and signals the
 * buttons. A locked chapter's tab instead marks itself and swaps the panel for a notice.
 */
#include "meta/story/UIMapLevel.h"

#include <fmt/format.h>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/tables/Chapters.h"
#include "core/ui/ScreenManager.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/HeroViews.h"
#include "meta/rewards/ItemReward.h"
#include "meta/story/Chapter.h"
#include "meta/story/ItemWinSteak.h"

namespace astrion {
namespace {

// Reached through static functions, so tabs and buttons can subscribe without holding the map.
struct MapEvents {
  Signal<> chapter, level;
};

int EasyFrontier() { return DataManager::instance->Frontier(ModeState::easy); }

}  // namespace

Signal<>& UIMapLevel::OnClickChapter() { return PerRun<MapEvents>().chapter; }

Signal<>& UIMapLevel::OnClickLevel() { return PerRun<MapEvents>().level; }

void UIMapLevel::Init() {
  BaseScreen::Init();
  InitUI();
}

void UIMapLevel::InitUI() {
  const int chapter = Chapters::OfLevel(EasyFrontier());
  // Set here because BtnChapterClick does not do it; a tapped tab likewise sets it before making
  // that call.
  Controller::instance->chapter = chapter;
  BtnChapterClick(chapter, itemChapterList[chapter]->countChapter);
  for (ItemWinSteak* pip : winSteakList) pip->LoadData();
}

void UIMapLevel::SelectLevel(int level) {
  // Stored before the signal below, because each button compares its own level with this value to
  // place the arrow.
  Controller::instance->levelGameSelected = level;
  txtLevelSelected->text = LevelCaption(level);
  SetPopupInfoLevel(level);
  UpdateClickLevel();
}

void UIMapLevel::MarkChapter(int id) {
  // Written before the signal, since the tabs read it in their handlers.
  selectChapter = id;
  UpdateClickChapter();
}

void UIMapLevel::BtnChapterClick(int id, int firstLevel) {
  MarkChapter(id);
  Chapter& shown = *chapterList.at(id);
  for (Chapter* chapter : chapterList) chapter->node.SetActive(chapter == &shown);
  // Must precede SelectLevel: this puts the arrow on the current level, and the signal then moves
  // it to the selected one.
  shown.InitLevel(*this, firstLevel);
  // What the panel shows is what Start fights, in this chapter's arena: its frontier, or its last level.
  const int lastLevel = firstLevel + static_cast<int>(shown.listLevel.size()) - 1;
  // In a chapter of levels 11 to 20, a frontier of 14 selects 14 and a frontier of 25 selects 20.
  SelectLevel(std::min(EasyFrontier(), lastLevel));
}

// Names the chapter before this one, so id must be at least 1; for 0, at() throws. The level
// stored in Controller is not changed.
void UIMapLevel::ShowChapterUnLock(int id) {
  objChapterActived->SetActive(false);
  objChapterLock->SetActive(true);
  txtTitleInfo->text = "Unlock";
  txtChapterLock->text =
      fmt::format("You must pass chapter '{0}'to unlock chapter", itemChapterList.at(id - 1)->name);
}

void UIMapLevel::SetPopupInfoLevel(int level) {
  objChapterActived->SetActive(true);
  objChapterLock->SetActive(false);
  txtTitleInfo->text = "Opponent's Info";
  ShowOpponents(level);
  ShowLevelRewards(level);
}

void UIMapLevel::ShowOpponents(int level) {
  const DataManager& data = *DataManager::instance;
  const std::vector<int>& opponents = data.LevelRow(level).lstEnemies;
  int hp = 0, mana = 0, atk = 0;
  for (std::size_t slot = 0; slot < imgAvatars.size(); ++slot) {
    // Slots beyond the list are hidden through their parent node and add nothing to the totals.
    imgAvatars[slot]->node.Parent()->SetActive(slot < opponents.size());
    if (slot >= opponents.size()) continue;
    const auto& opponent = data.EnemyRow(opponents[slot]);
    imgAvatars[slot]->sprite = ProductPicture(opponent.idProduct);
    hp += opponent.hp;
    mana += opponent.mana;
    atk += opponent.atk;
  }
  txtHp->text = std::to_string(hp);
  txtMp->text = std::to_string(mana);
  txtDamage->text = std::to_string(atk);
}

void UIMapLevel::ShowLevelRewards(int level) {
  // At least one reward is needed here: with none, size() - 1 wraps round and at() throws.
  const auto rewards = Calculator::ReturnRewardInGamePlay(Controller::instance->modeStateSelected, level);
  ShowRewards(rewardList, rewards);
  // The last is an item that the win will draw afresh.
  ItemReward& surprise = *rewardList.at(rewards.size() - 1);
  // Done after ShowRewards, which would otherwise draw the item's picture and number over the
  // disguise.
  surprise.imgIcon->sprite = iconHide;
  surprise.txtNumber->text.clear();
}

// No level is passed along, as SelectLevel has already stored it in Controller.
void UIMapLevel::BtnStartGame() { ScreenManager::instance->ShowScreen(StrScreen::UISelectHero); }

void UIMapLevel::BtnBackClick() { ScreenManager::instance->ShowScreen(StrScreen::uiMainMenu); }

}  // namespace astrion
