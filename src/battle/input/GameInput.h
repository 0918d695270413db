#pragma once

#include "engine/scene/Node.h"

namespace astrion {

class GameManager;
class GameOutput;
class HeroControl;
enum class TutState;

// Passes what the player does with the battle's controls on to the player's fighter.
class GameInput : public Component {
 public:
  // These are dropped unless the match is playing and no slow motion runs.
  void OnMove(Vec2 direction);
  void ButtonAttack();
  void ButtonSkill_1_PowerDown();
  void ButtonSkill_1_PowerUpdating();
  void ButtonSkill_2();
  void ButtonSkill_3();
  void ButtonSkill_4();
  void ButtonSkill_5();
  void ButtonSkill_6_DefenceDown();
  void ButtonSkill_6_DefenceUpdating();
  void ButtonSkill_7_Dash();

  // Letting go always counts, or the fighter would be left in its pose.
  void EndMove();
  void ButtonSkill_1_PowerUp();
  void ButtonSkill_6_DefenceUp();

  void ButtonPause();
  // An item comes from the stock, or else from a video.
  void ButtonBuffHP();
  void ButtonBuffMana();
  void ButtonBean();

  // Begins the tutorial's tour of the controls, if it is due. The opponent waits until the tour is over.
  void GetTut();

  void Awake() override;
  void Start() override;
  void OnDisable() override { StopListenTut(); }

  Ref<GameManager> _Game;
  // What the tutorial points at.
  Ref<Node> objJoystick, objAttack, objDash, objSkill4, objDefence, objSkill2, objSkill3, objPower;
  // Shown on an item that is out of stock.
  Ref<Node> objWatchVideoHP, objWatchVideoMP, objWatchVideoBean;

 private:
  struct Item;

  bool CheckGameIsPLaying() const;
  void Command(void (HeroControl::*command)());
  void Use(const Item& item);
  void CheckShowVideoItem();
  void ListenTut();
  void StopListenTut();
  void TutAction(TutState stage);

  Ref<GameOutput> _Output;
};

}  // namespace astrion
