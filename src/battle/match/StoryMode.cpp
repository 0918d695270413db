/*
 * Runs a story battle from line-up to the last revival offer. Awake lines up the enemies, Init may
 * freeze the fight behind a dialogue, and Update drains the clock while isStartTime holds. Once
 * the whole party has fallen, OnPartyFallen either gives up or starts a short wait, after which a
 * popup offers to send a random fallen fighter back in.
 */
#include "battle/match/StoryMode.h"

#include "battle/fighter/HeroControl.h"
#include "battle/popups/PopupRevival.h"
#include "core/flow/Controller.h"
#include "core/glue/AnalyticManager.h"
#include "core/progress/DataManager.h"
#include "core/tables/Data.h"
#include "core/tutorial/TutorialPopup.h"
#include "core/ui/Utilss.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "meta/rewards/ItemReward.h"

namespace astrion {
namespace {

constexpr std::pair<int, const char*> kDialogues[] = {
    {1, "Tavrin,I've been looking for you for a long time, this time I'll knock down you"},
    {3, "Vashun,what happened to you, Did you forget your mission is to destroy the earth?"},
    {7, "You will be honored for the opportunity to fight a great warrior who is me."},
};

// One offer for each row of the price table, so the offer number handed to the popup always has a
// price.
constexpr int kMaxTimesRevival = Data::priceRevival.size();
constexpr float kSecondsBeforeOffer = 1;

}  // namespace

void StoryMode::Awake() {
  GameManager::Awake();
  Controller::instance->modeGameState = ModeGameState::storyMode;
  LineUpStoryEnemies();
}

void StoryMode::Init() {
  GameManager::Init();
  AnalyticManager::Log(Config::PLAY_MODE, {"level_mode", 1});
  ShowTime();

  const Controller& controller = *Controller::instance;
  // A streak of 3 lights the first two boosters, and a streak of 0 or 1 lights none. std::ssize
  // keeps the comparison signed, as the bound can be -1.
  for (int i = 0; i < std::ssize(booterList); ++i) booterList[i]->SetActive(i < controller.countWinSteak - 1);
  for (const auto& [level, text] : kDialogues) {
    if (level == controller.levelGameSelected) OpenDialogue(text);
  }
}

void StoryMode::OpenDialogue(const char* text) {
  HoldFight(true);
  const Sprite speaker = ProductPicture(DataManager::instance->EnemyRow(idEnemy).idProduct);
  const Action next{this, [this] {
                      TutorialPopup::Dissmiss();
                      HoldFight(false);
                    }};
  TutorialPopup::Show(speaker, text, next, {});
}

// The clock stops together with the opponent, so that reading a dialogue costs no time.
void StoryMode::HoldFight(bool isHeld) {
  _Enemy->SetEnabled(!isHeld);
  isStartTime = !isHeld;
}

void StoryMode::Update() {
  if (!isStartTime || time <= 0) return;
  // Clamped to exactly 0, which the test for defeat below relies on. The early return above then
  // keeps later frames from calling ShowLose again.
  time = std::max(0.f, time - Time::Delta());
  ShowTime();
  if (time == 0) ShowLose();
}

void StoryMode::ShowTime() {
  const int seconds = static_cast<int>(time);
  // The text is rebuilt only when the whole second changes: 179.9 and 179.1 both count as 179. The
  // initial -1 lets the first call through.
  if (std::exchange(shownSeconds, seconds) != seconds) txtTime->text = Utilss::ConvertIntToTime(seconds);
}

void StoryMode::PlayerDead() {
  // A fighter who falls again after a revival is already listed, and a second entry would make him
  // likelier to be drawn.
  if (std::ranges::find(lstRevivalHero, _Player.Get(), &Ref<HeroControl>::Get) == lstRevivalHero.end())
    lstRevivalHero.push_back(_Player);
  GameManager::PlayerDead();
}

void StoryMode::EnemyDead() {
  GameManager::EnemyDead();
  DataManager::instance->SetQuest_KillEnemy();
}

void StoryMode::OnPartyFallen() {
  if (curTimesRevival >= kMaxTimesRevival) return ShowLose();
  StartRoutine(this, DelayRevival());
}

Routine StoryMode::DelayRevival() {
  ChangeState(StoryModeState::delayRevival);
  co_await Seconds(kSecondsBeforeOffer);
  // The clock runs on during the wait, so the battle may have been decided by now.
  if (!isGameOver) State_Revival();
}

void StoryMode::State_Revival() {
  // The popup gets the count from before the increment, so the first offer is number 0.
  PopupRevival::Show(curTimesRevival++, {this, [this] { Revival(); }}, {this, [this] { ShowLose(); }});
  ChangeState(StoryModeState::pause);
}

void StoryMode::Revival() {
  PopupRevival::Dissmiss();
  // A revived fighter stays on the list. That does no harm, since the next offer comes only when
  // he has fallen again with the rest.
  HeroControl& hero = *lstRevivalHero[Random::Range(0, static_cast<int>(lstRevivalHero.size()))];
  const auto slot = std::ranges::find(heroState_Player, hero.idHero, &Hero_GamePlay_State::id);
  SendIn(hero, static_cast<int>(slot - heroState_Player.begin()));
  // The last enemy can have fallen before the offer was taken, and then nobody is left to fight.
  if (CheckEnemyDeadAll()) ShowWin();
}

}  // namespace astrion
