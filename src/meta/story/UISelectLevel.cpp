/*
 * Runs the level list of the story: difficulty tabs, level buttons, star reward and the way into a
 * battle. The chosen difficulty lives in `Controller::modeStateSelected`, not here, and
 * `UpdateUI_ChangeState` redraws from it whatever depends on the difficulty. Picking a level
 * stores it in `Controller` and opens `PopupFighting`, whose two callbacks lead to a plain or a
 * powered-up battle. While enabled, the screen also listens for the tutorial step that points at
 * the first level.
 */
#include "meta/story/UISelectLevel.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/glue/Config.h"
#include "core/progress/DataManager.h"
#include "core/tables/Chapters.h"
#include "core/tables/Strings.h"
#include "core/tutorial/TutManager.h"
#include "core/ui/ScreenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/rewards/Claim.h"
#include "meta/story/LevelStoryMode.h"
#include "meta/story/PopupFighting.h"
#include "meta/story/PopupStarReward.h"
#include "meta/story/StarRewards.h"

namespace astrion {
namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr int kPickLevelStep = 2;  // of the tutorial's campaign stage

void LoadBattle() { Controller::instance->LoadScene(SceneState::storyMode, ScreenState::none); }

void Fight() {
  AdsManager::Instance->ShowPopupInGame();
  LoadBattle();
}

void FightPoweredUp() {
  AnalyticManager::Log(Config::OPEN_ADS, {"power_up_fighting", 1});
  // Set before the scene is loaded, so the buff is already in `Controller` when the battle starts.
  Controller::instance->SetGameBuff_BuffDamage(true);
  LoadBattle();
  DataManager::instance->SetQuest_Video();
}

}  // namespace

void UISelectLevel::Init() {
  BaseScreen::Init();
  for (int index = 0; LevelStoryMode * button : levelStoryModes) button->Init(*this, index++);
  UpdateUI();
}

void UISelectLevel::UpdateUI() {
  UpdateUI_Tab(tabNormal, Data::levelUnlockNormalMode);
  UpdateUI_Tab(tabHard, Data::levelUnlockHardMode);
  UpdateUI_ChangeState();
}

void UISelectLevel::UpdateUI_Tab(const LockableTab& tab, int unlockLevel) {
  // Both tabs are judged by progress on easy, and the comparison is strict: with an unlock level
  // of 10, a frontier of 10 keeps the tab locked and 11 opens it.
  const bool isOpen = DataManager::instance->Frontier(ModeState::easy) > unlockLevel;
  tab.face->sprite = isOpen ? tab.sprOpen : sprGray;
  tab.button->interactable = isOpen;
  tab.objLock->SetActive(!isOpen);
}

void UISelectLevel::ChangeDifficulty(ModeState difficulty) {
  // `exchange` stores the new difficulty and returns the old one, so tapping the current tab does
  // not redraw the screen or restart the glide.
  if (std::exchange(Controller::instance->modeStateSelected, difficulty) != difficulty)
    UpdateUI_ChangeState();
}

void UISelectLevel::UpdateUI_ChangeState() {
  const ModeState difficulty = Controller::instance->modeStateSelected;
  for (Node* mark : objSelected) mark->SetActive(mark == objSelected[difficulty]);
  imgBackdrop->sprite = sprBackdrops[difficulty];
  for (LevelStoryMode* button : levelStoryModes) button->UpdateUI(difficulty);
  Transition(DataManager::instance->Frontier(difficulty));
  UpdateUI_StarReward(difficulty);
}

void UISelectLevel::Transition(int level) {
  // Levels count from 1 and the buttons from 0, so level 1 is button 0. A level outside the list
  // makes `at` throw.
  list->GlideTo(levelStoryModes.at(level - 1)->node, kScrollSeconds);
}

void UISelectLevel::UpdateUI_StarReward(ModeState difficulty) {
  const auto row = StarRewards::NextRow(difficulty);
  const bool isReady = StarRewards::CanClaim(difficulty);
  // Once no row is left the progress button goes as well, and the early return below leaves the
  // texts and the bar as they were.
  objButtonShowStarReward->SetActive(row && !isReady);
  objButtonReceiveStarReward->SetActive(isReady);
  if (!row) return;
  const int need = StarRewards::Needed(difficulty, *row);
  // Capped at the need, so 12 stars towards 10 show as 10 and the bar's fraction stops at 1.
  const int stars = std::min(DataManager::instance->gameData.levelMode.numberStars[difficulty], need);
  (isReady ? txtNumberReceiveStarReward : txtNumberShowStarReward)->text =
      std::to_string(stars) + strs::strSlash + std::to_string(need);
  imgStarProgress->fillAmount = static_cast<float>(stars) / static_cast<float>(need);
}

void UISelectLevel::ButtonShowPopupStarReward() { PopupStarReward::Show(); }

void UISelectLevel::ButtonClaimStarReward() {
  const ModeState difficulty = Controller::instance->modeStateSelected;
  if (!StarRewards::CanClaim(difficulty)) return;
  // Keeps the difficulty of the moment of the tap, so the row marked as claimed belongs to the
  // same difficulty as the reward handed out below.
  const auto moveOn = [this, difficulty](int /*multiple*/) {
    DataManager::instance->SetClaimStarReward(difficulty);
    UpdateUI_StarReward(difficulty);
  };
  ClaimOrMultiply({.rewards = {StarRewards::RewardAt(difficulty, *StarRewards::NextRow(difficulty))},
                   .bonus = VideoBonus::doubled,
                   .videoUse = "x2_reward_star",
                   .claimed = {this, moveOn}});
}

void UISelectLevel::SelectLevel(int level) {
  // The battle callbacks take no level, so the level and chapter must be in `Controller` before
  // either of them loads the scene.
  Controller::instance->levelGameSelected = level;
  Controller::instance->chapter = Chapters::OfLevel(level);  // whose arena it is fought in
  PopupFighting::Show({this, Fight}, {this, [this] {
                                        AdsManager::Instance->ShowVideoInGame({this, FightPoweredUp});
                                      }});
}

void UISelectLevel::ButtonBack() { ScreenManager::instance->ShowScreen(StrScreen::uiMainMenu); }

void UISelectLevel::ListenTut() {
  if (!TutManager::CheckIsTut(TutState::tut_2_Campain)) return;
  TutManager::instance->actTutState.Subscribe(this, [this](TutState state) { TutAction(state); });
}

void UISelectLevel::StopListenTut() {
  // The manager may already be gone when the screen is disabled, so it is checked first.
  if (TutManager::instance) TutManager::instance->actTutState.Unsubscribe(this);
}

void UISelectLevel::TutAction(TutState state) {
  if (state != TutState::tut_2_Campain || DataManager::instance->tutData.curTut != kPickLevelStep) return;
  Node& objButtonLv1 = levelStoryModes.front()->node;
  // The list is centred first, so that the button is in view when the tutorial points at it.
  list->CentreOn(objButtonLv1);
  TutManager::instance->UpdateTut(&objButtonLv1, true);
}

}  // namespace astrion
