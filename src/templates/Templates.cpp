/*
 * Calls the registering functions of the template groups one after another, so that one call makes
 * their templates known. A new group needs its call here besides its declaration in the header, or
 * its paths stay unregistered.
 */
#include "templates/Templates.h"

namespace astrion {

void RegisterTemplates() {
  RegisterLoadingScenes();
  RegisterMainScene();
  RegisterMainMenu();
  RegisterRewardPopups();
  RegisterShop();
  RegisterOfferPopups();
  RegisterStoryMap();
  RegisterLevelList();
  RegisterChallenges();
  RegisterTowerLobby();
  RegisterBattleScenes();
  RegisterEffects();
  RegisterHeroes();
  RegisterEnemies();
  RegisterHeroScreen();
  RegisterTeamScreen();
  RegisterPartyPopups();
  RegisterBattlePopups();
  RegisterChallengePopups();
  RegisterPopupMasks();
  RegisterSystemPopups();
  RegisterTutorialPopup();
  RegisterDailyGiftPopup();
  RegisterOnlineRewardPopup();
  RegisterWheelPopup();
  RegisterQuestPopup();
  RegisterAdCards();
}

}  // namespace astrion
