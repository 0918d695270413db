/*
 * Handles what the endless and tower lobbies have in common, with the scene, price and analytics
 * names taken from the Mode that each passes in. The gem and video buttons both end in LoadBattle,
 * but only after the gems are spent or the video has called back.
 */
#include "meta/challenge/Lobby.h"

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/glue/Config.h"
#include "core/progress/DataManager.h"
#include "core/ui/ScreenManager.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Label.h"
#include "meta/shop/Spend.h"

namespace astrion {

void Lobby::ButtonBack() { ScreenManager::instance->ShowScreen(StrScreen::UIChallenge); }

void Lobby::ButtonEdit() {
  ScreenManager::instance->ShowScreen(StrScreen::uiHero, TransitionState::none,
                                      ScreenParams{mode.heroScreenState});
}

void Lobby::ButtonPlayByGem() {
  // When the spending does not go through, the player stays in the lobby.
  if (SpendOrOfferShop({ProductId::gem, mode.priceGem}, mode.shopReason, mode.gemUse)) LoadBattle();
}

void Lobby::ButtonPlayByVideo() {
  const auto play = [this] {
    AnalyticManager::Log(Config::OPEN_ADS, {mode.videoUse, 1});
    LoadBattle();
  };
  AdsManager::Instance->ShowVideoInGame({this, play});
}

void Lobby::OfferPlay(bool fromAllowance) {
  const bool hasGems = DataManager::instance->gameData.gem >= mode.priceGem;
  // The three conditions exclude each other, so one button shows. Without an allowance and at a
  // price of 5, a balance of 5 shows the gem button and 4 the video one.
  btnPlay->node.SetActive(fromAllowance);
  btnPlayByGem->node.SetActive(!fromAllowance && hasGems);
  btnPlayByVideo->node.SetActive(!fromAllowance && !hasGems);
  txtPriceGem->text = std::to_string(mode.priceGem);
}

void Lobby::LoadBattle() { Controller::instance->LoadScene(mode.battle, ScreenState::none); }

}  // namespace astrion
