#pragma once

#include "battle/match/Party.h"
#include "core/rules/HeroType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Jobs.h"

namespace astrion {

class CameraControl;
class GameOutput;
class HeroControl;

// The state of a match, in every mode. The player and the opponent act only while it is `playing`.
enum class StoryModeState {
  intro,
  startFight,
  playing,
  pause,  // between two fighters; the pause popup stops time instead
  delayWin,
  delayLose,
  win,
  lose,
  delayRevival,
  revival,
};

// What every match does: bring in each side's fighters in turn, decide the outcome once, play the ending.
// A mode derives from it and says only how it differs.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  StoryModeState gameState = StoryModeState::intro;
  bool isGameOver = false;  // the outcome is decided, and nothing reopens it
  bool isSlow = false;      // written by the fighter whose slow motion is running

  Ref<GameOutput> _Output;
  Ref<CameraControl> _Cam;
  Ref<HeroControl> _Player, _Enemy;
  Party heroState_Player, heroState_Enemy;

  Ref<Node> stage;      // where the fighters are put
  Ref<Node> objReward;  // a gift of gems, hidden when the match starts

  // A fighter has begun to fall.
  virtual void HeroDie(HeroType side);
  // Its fall has ended: the side's next fighter enters, if there is one.
  virtual void PlayerDead();
  virtual void EnemyDead();

  // The item buttons of a mode that keeps a stock of its own.
  virtual void UseBuffHP() {}
  virtual void UseBuffMana() {}
  virtual void UseBuffBean() {}

  // Home in the pause popup, which gives the match up.
  virtual void EndGame();
  // The gift's button.
  void AddGem();

  // An override calls this first; it lines up the saved party.
  void Awake() override;
  void Start() override { Init(); }

 protected:
  // Starts the intro. Both fighters stand in the arena when it returns.
  virtual void Init();

  // The side's next fighter, or -1. By default the first of its party that can fight.
  virtual int ReturnHeroID_Player();
  virtual int ReturnHeroID_Enemy();
  virtual Template EnemyTemplate(int id) const;

  // The player's last fighter has fallen, and the outcome is still open.
  virtual void OnPartyFallen() { ShowLose(); }
  // The outcome has just been decided: the moment to store it, four seconds before its popup.
  virtual void OnDecided(bool /*isWin*/) {}
  virtual void State_Win() {}
  virtual void State_Lose() {}

  // These decide the outcome, and do nothing once it is decided.
  void ShowWin() { Decide(StoryModeState::delayWin); }
  void ShowLose() { Decide(StoryModeState::delayLose); }
  // `win` and `lose` skip the knock-out banner and its wait.
  void Decide(StoryModeState ending);
  // Moves between the states of an open match.
  void ChangeState(StoryModeState state);

  // Makes a fighter the player's, at full health, and resumes play when the camera has reached it.
  void SendIn(HeroControl& fighter, int slot);
  // For a side without end, whose fallen would otherwise pile up.
  void ClearAwayFallen(HeroType side);
  bool CheckEnemyDeadAll() const;
  int GetStar() const;
  // The opponents of the selected story level.
  void LineUpStoryEnemies();

  int curPosInList_Player = 0, curPosInList_Enemy = 0;
  int idPlayer = 0, idEnemy = 0;
  bool endsWithInterstitial = true;

 private:
  Routine State_Intro();
  void State_StartFight();
  Routine DelayWin();
  Routine DelayLose();
  Routine KnockOutAndDarken();
  void ShowResult(bool isWin);

  bool SpawnPlayer(float durationFollowCam);
  bool SpawnEnemy(float durationFollowCam);
  void SetPlayer(HeroControl& fighter, float durationFollowCam);
  void InitFighter(HeroType side);
  void WarmUpWaitingFighters() const;
  void Relieve(HeroType side);
  void ResumeWhenPause(float seconds);
  Routine DelayResumeWhenPause(float seconds);

  Job checkDelayWhenPause;
};

}  // namespace astrion
