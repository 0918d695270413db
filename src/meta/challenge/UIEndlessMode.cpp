/*
 * Fills the endless lobby from the saved tickets and the current damage buff. The tickets decide
 * which play button the base class offers. A ticket can go on a battle straight away or, together
 * with a video, on the buff, after which the buttons are drawn again.
 */
#include "meta/challenge/UIEndlessMode.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/glue/Config.h"
#include "core/popups/NotifiManager.h"
#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"
#include "core/tutorial/TutManager.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Label.h"
#include "meta/menu/HeroFigure.h"
#include "meta/story/AvatarStrip.h"

namespace astrion {

UIEndlessMode::UIEndlessMode()
    : Lobby({.battle = SceneState::endlessMode,
             .heroScreenState = UIHeroState::fromEndless,
             .priceGem = Data::priceGemPlay_EndlessMode,
             .shopReason = TYPE_GO_TO_SHOP::PLAY_ENDLESS,
             .gemUse = "play_endless",
             .videoUse = "play_endlessmode"}) {}

void UIEndlessMode::Init() {
  BaseScreen::Init();
  UpdateUI();
  AdsManager::Instance->ReShowBanner();
  // Comes after UpdateUI, which has by then settled whether btnPlay is showing.
  TutManager::Teach(TutState::tut_7_UnlockEndless, &btnPlay->node);
}

void UIEndlessMode::UpdateUI() {
  itemAvatarEndlessMode_Player->Init(HeroType::player);
  itemAvatarEndlessMode_Enemy->Init(HeroType::enemy);
  ShowHero(*leader, DataManager::instance->ReturnIDHeroInSlotDefault()[0]);
  UpdateUI_Buttons();
}

void UIEndlessMode::UpdateUI_Buttons() {
  const int tickets = DataManager::instance->endlessModeData.ticket;
  // Gone while a buff is still held, so the trade is on offer only to a player without one.
  btnBuffPower->node.SetActive(Controller::instance->gameBuff.powerBuff <= 0);
  OfferPlay(tickets > 0);
  txtTimesPlayEndlessMode->text =
      std::to_string(tickets) + strs::strSlash + std::to_string(Data::maxTimesPlayEndlessMode);
}

void UIEndlessMode::ButtonInfo() { NotifiManager::instance->ShowNotifi(NotifiState::infoEndlessMode); }

void UIEndlessMode::ButtonPlay() {
  // Makes no check of its own: it relies on OfferPlay showing this button only while there are
  // tickets.
  DataManager::instance->SubTimesEndlessMode();
  LoadBattle();
}

void UIEndlessMode::ButtonWatchVideoToFight() {
  // The ticket and the buff change hands in the callback, so opening the video alone costs
  // nothing.
  AdsManager::Instance->ShowVideoInGame({this, [this] { PowerUp(); }});
}

void UIEndlessMode::PowerUp() {
  AnalyticManager::Log(Config::OPEN_ADS, {"power_up_fighting", 1});
  Controller::instance->SetGameBuff_BuffDamage(true);
  DataManager::instance->SubTimesEndlessMode();
  DataManager::instance->SetQuest_Video();
  // Has to come last, as it reads both the buff and the tickets changed above. If that was the
  // last ticket, the plain play button now gives way to gems or the video.
  UpdateUI_Buttons();
}

}  // namespace astrion
