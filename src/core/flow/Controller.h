#pragma once

#include <string>
#include <vector>

#include "core/flow/Flow.h"
#include "core/tables/Reward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "services/RemoteConfig.h"

namespace astrion {

namespace MyStruct {
struct GameBuff {
  float powerBuff = 0;  // the share added to the player's attack
};
}  // namespace MyStruct

// The game's state between scenes. Every scene change and nearly every reward goes through it.
class Controller : public Component {
 public:
  static inline Ref<Controller> instance;

  // The battle being prepared or played.
  int levelGameSelected = 0;  // the story level or tower floor, from 1, or the endless wave
  int chapter = 0;
  ModeState modeStateSelected = ModeState::easy;
  ModeGameState modeGameState = ModeGameState::storyMode;
  MyStruct::GameBuff gameBuff;

  // How the story has been going.
  STATE_GAMEPLAY stateGamePlay = STATE_GAMEPLAY::WIN;
  int countWin = 0;
  int countWinSteak = 0;

  // The pending route.
  SceneState sceneState = SceneState::main;
  ScreenState screenState = ScreenState::none;
  bool isShowMenu = true;  // false: the main scene opens on the hero screen

  // Fighters by hero id and by enemy id, and the tutorial's opponent.
  std::vector<Template> prefPlayer, prefEnemy;
  Template enemyTut;

  // Remote values.
  int version = 0;
  int ShowOpenAds = 0;
  int PercentShowRate = 50;
  int LevelShowRate = 10;
  int timeInterval = 30;  // seconds between interstitials
  DependencyStatus dependencyStatus = DependencyStatus::unknown;

  // What the menus remember for one run.
  bool isShowPopupBuyStamina = false;
  bool isRate = false;
  int countClickDailyReward = 0;
  int countClickQuest = 0;

  // Goes to a scene by way of the loading scene.
  void LoadScene(SceneState scene, ScreenState screen);
  // Opens the screen that `LoadScene` was asked for, once.
  void LoadScreen();
  void ChangeTimeScale(float value);

  void SaveCountWin();
  void SubCountWin();
  void OpenRating();

  // Grants the reward so many times over. A product that is only ever a picture grants nothing.
  void SetReward(Reward reward, int multiplier = 1);
  void SetGameBuff_BuffDamage(bool isBuff);

  // The part of the present second that the online-time clock has counted.
  float tempTime() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StoreCountWin(int change);

  // The start of the mobile services, each step from the answer to the one before.
  void StartServices();
  void InitializeServices();
  void FetchDataAsync();
  void FetchComplete(FetchStatus status);
  void ApplyRemoteValues();

  float tempSteps = 0;  // scaled steps, a whole number while time runs at its own pace
};

}  // namespace astrion
