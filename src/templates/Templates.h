#pragma once

namespace astrion {

// Registers every scene, screen, popup, fighter and effect under its path.
void RegisterTemplates();

// One for each file or folder of templates.
void RegisterLoadingScenes();
void RegisterMainScene();
void RegisterMainMenu();
void RegisterRewardPopups();
void RegisterShop();
void RegisterOfferPopups();
void RegisterStoryMap();
void RegisterLevelList();
void RegisterChallenges();
void RegisterTowerLobby();
void RegisterBattleScenes();
void RegisterEffects();
void RegisterHeroes();
void RegisterEnemies();
void RegisterHeroScreen();
void RegisterTeamScreen();
void RegisterPartyPopups();
void RegisterBattlePopups();
void RegisterChallengePopups();
void RegisterPopupMasks();
void RegisterSystemPopups();
void RegisterTutorialPopup();
void RegisterDailyGiftPopup();
void RegisterOnlineRewardPopup();
void RegisterWheelPopup();
void RegisterQuestPopup();
void RegisterAdCards();

}  // namespace astrion
