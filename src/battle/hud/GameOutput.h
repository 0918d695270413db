#pragma once

#include <span>

#include "battle/match/Party.h"
#include "core/rules/HeroType.h"
#include "engine/scene/Node.h"
#include "engine/time/Jobs.h"
#include "engine/time/Tween.h"

namespace astrion {

class GameManager;
class HeroGameUI;
class Image;
class Label;
class MyButton;

// The battle's HUD: the one way in which the rest of the battle changes what the player is told.
class GameOutput : public Component {
 public:
  struct CoolDownDial {
    Ref<MyButton> button;
    Ref<Image> overlay;
    Ref<Label> label;  // on the overlay
  };

  // The status panels.
  void Init(const Party& players, const Party& enemies);
  void UppdateHPBar(HeroType side, float fraction);
  void UpdateManaUI(HeroType side, float fraction);
  void UpdateAvatar(HeroType side, const Party& party);
  void UpdateUI_NewSpawn(HeroType side, const Party& party);

  // The player's buttons. The flags are in `ManaOfSkill` order, and an id is a `CoolDownState`.
  void UpdateButtons(std::span<const bool> lacksMana);
  void ResetCoolDownSkill();
  void StartCoolDownSkill(int id, float seconds, float fill);
  void CoolDownSkill(int id, float seconds, float fill);
  void EndCoolDownSkill(int id);

  // One more landed hit for the combo counter.
  void UpdateUI_Hit();
  void UpdateUI_EnlessMode(int kills, std::span<const int> itemCounts);

  void ShowBgSlow(bool value);
  void ShowBGKO();
  void ShowBGDarkWinLose(float seconds);
  void Pause();

  void Awake() override;

  Ref<GameManager> gameManager;
  Ref<HeroGameUI> _HPBar_Player, _HPBar_Enemy;
  Ref<Node> bgSlow, bgKO;
  Ref<Image> bgDarkWinLose;
  std::array<Ref<MyButton>, 7> myButtons;
  std::array<CoolDownDial, 6> coolDowns;
  Ref<Node> objHit;
  Ref<Label> txtHit;
  // In the endless mode only.
  Ref<Label> txtKill;
  std::array<Ref<Label>, 3> txtNumberItems_Endless;

 private:
  HeroGameUI& PanelOf(HeroType side) const;

  int countHit = 0;
  Job checkDelayHideHit;
  Tween hitPunch;
};

}  // namespace astrion
