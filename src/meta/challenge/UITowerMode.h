#pragma once

#include <vector>

#include "meta/challenge/Lobby.h"

namespace astrion {

class Image;
class ItemTowerMode;
class ScrollView;
class Skeleton;
class Stamina;

// The tower's lobby. Any floor can be looked at, but only the current one played; its allowance is stamina.
class UITowerMode : public Lobby {
 public:
  static constexpr int kFirstPurifyFloor = 6;

  UITowerMode();

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClickToLevel(int id);

  void ButtonPlay();
  // Claims the current floor's rewards without a battle, once a day.
  void ButtonPurify();

  int idLevelSelected = 0;  // the floor in the panel, less one
  std::vector<Ref<ItemTowerMode>> itemTowerModes;
  Ref<ScrollView> list;
  Ref<Stamina> stamina;

  // The panel.
  Ref<Label> txtLevelName, txtEnemyName, txtGoldReward, txtGemReward;
  Ref<Image> imgAvatarEnemy;
  Ref<Skeleton> enemyPuppet;

  Ref<UIButton> btnPurify;
  Ref<Label> txtGold_Purify, txtGem_Purify;

 private:
  void UpdateUI_First();
  void UpdateUI();
  void Transition(int level);
  void UpdateUI_InfoEnemy(int level);
  void UpdateUI_ButtonPlay();
  void UpdateUI_Reward();
  void BuyStamina();
  void DeclineStamina();
};

}  // namespace astrion
