#include "templates/Templates.h"

namespace astrion {

void RegisterTemplates() {
  RegisterLoadingScenes();
  RegisterMainScene();
  RegisterMainMenu();
  RegisterRewardPopups();
  RegisterShop();
  RegisterOfferPopups();
  RegisterBattleScenes();
  // WIRE: RegisterEffects(); (links once the bodies of HeroControl, AtkManager and AudioHeroManager are in)
  RegisterHeroScreen();
  RegisterTeamScreen();
  RegisterPartyPopups();
  RegisterPopupMasks();
  RegisterSystemPopups();
  RegisterTutorialPopup();
  RegisterAdCards();
}

}  // namespace astrion
