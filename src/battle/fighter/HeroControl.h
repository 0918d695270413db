#pragma once

#include "battle/fighter/FighterEnums.h"
#include "engine/scene/Node.h"

namespace astrion {

struct AnimEvent;
class AIController;
class AnimManager;
class AtkManager;
class AudioHeroManager;
class CoolDownSkillManager;
class DOMoveManager;
class GameManager;
class GameOutput;
class HeroFxs;
class HPManager;
class ManaManager;
class SkillControl;
class XBox;
class ZBox;

// A fighter, as the rest of the battle sees it: its parts, its state, and the commands that it takes.
// What a command does is up to the classes in src/fighters/.
class HeroControl : public Component {
 public:
  Ref<GameManager> _Game;
  Ref<GameOutput> _Output;

  // The components beside this one.
  Ref<AnimManager> _Anim;
  Ref<HPManager> _HP;
  Ref<AtkManager> _Atk;
  Ref<ManaManager> _Mana;
  Ref<DOMoveManager> _DoMove;
  Ref<AIController> _AI;
  Ref<CoolDownSkillManager> _CoolDown;
  Ref<AudioHeroManager> _Audio;

  // Set by the template. `parentAnim` holds the skeleton and the boxes, and leans toward the target.
  Ref<Node> parentAnim;
  Ref<XBox> _XBox;
  Ref<ZBox> _ZBox;
  Ref<HeroFxs> heroFxs;

  HeroType heroType = HeroType::player;
  int idHero = 0;  // a hero id on the player's side, an enemy id on the other
  Ref<HeroControl> target;
  float speed = 10;

  // The arena, and the box that this fighter is kept in.
  static constexpr float maxClampXDefault = 28, minClampXDefault = -28;
  static constexpr float maxClampYDefault = 18, minClampYDefault = -8;
  float maxClampX = maxClampXDefault, minClampX = minClampXDefault;
  float maxClampY = maxClampYDefault, minClampY = minClampYDefault;

  // Skeletons are drawn facing left. Both scales turn one to the right, and the lean of `corner` degrees
  // does the rest; the second keeps it upright when that lean is over a quarter turn.
  static inline const Vec2 rightFlipX{-1, 1}, leftFlipX{-1, -1};
  static inline const Vec2 leftFaceGroundFlipX{1, 1};
  float corner = 0;
  bool rightFace = false;

  Ref<SkillControl> tempSkill;  // the skill in its hands, until it is let go

  HeroState heroState = HeroState::intro;
  PosState posState = PosState::sky;
  bool isSky = false;
  bool isDead = false;
  WallState preWallState = WallState::none;
  int maxNumAtk = 3;
  int curNumAtk = 0;  // the combo's next hit, from 0

  // What the present state allows. Only `ChangeHeroState` writes them.
  bool acceptAtk = false, acceptEndAtk = false, acceptResumeAtk = false, acceptMove = false;
  bool acceptSkill_1_Power = false;
  bool acceptSkill_2 = false, acceptSkill_3 = false, acceptSkill_4 = false, acceptSkill_5 = false;
  bool acceptSkill_6_Defence = false, acceptSkill_7_Dash = false;
  bool acceptLookAtTarget = false;

  void Awake() override;
  void Update() override;

  // From the match. Both fighters must be stored in it before either is set up.
  virtual void Init(GameManager* game, GameOutput* output, HeroType side, int id);
  virtual void Intro() {}
  virtual void StartFight();
  // To be followed by `Init`, which restores its health, mana and cool-downs.
  void Revival();

  // From the controls or the behaviour tree. One that the state does not accept does nothing.
  virtual void Idle() {}
  virtual void HeroMove(Vec2 direction);
  virtual void Attack() {}
  virtual void Skill_1_PowerDown() {}
  virtual void Skill_1_PowerUpdating() {}
  virtual void Skill_1_PowerUp() {}
  virtual void Skill_2() {}
  virtual void Skill_3() {}
  virtual void Skill_4() {}
  virtual void Skill_5() {}
  virtual void Skill_6_DefenceDown() {}
  virtual void Skill_6_DefenceUpdating() {}
  virtual void Skill_6_DefenceUp() {}
  virtual void Skill_7_Dash() {}
  virtual void BuffHP_ByHPItem() {}
  virtual void BuffMana_ByManaItem() {}
  virtual void BuffManaAndHP_BeanItem() {}

  // From attack boxes and skills, from its health, and from its skeleton.
  virtual void GetHit(int /*damage*/, HitType, bool /*isPlayAudio*/) {}
  virtual void Die() {}
  virtual void OnEvent(const AnimEvent& event);

  void ChangeHeroState(HeroState state);
  void ChangePosState(PosState state);
  DashState ReturnDashState() const;

  bool CheckIsAtk_1() const { return heroState == HeroState::atk_1; }
  bool CheckIsAtk_2() const { return heroState == HeroState::atk_2; }
  bool CheckIsAtk_3() const { return heroState == HeroState::atk_3; }
  bool CheckIsHit_1() const { return heroState == HeroState::hit_1; }
  bool CheckIsPower() const { return heroState == HeroState::skill_1_power; }
  bool CheckIsSkill_2() const { return heroState == HeroState::skill_2; }
  bool CheckIsSkill6_Defence() const { return heroState == HeroState::skill_6_defence; }
  bool CheckIsSkill7_Dash() const { return heroState == HeroState::skill_7_dash; }
  bool CheckIsDef() const { return CheckIsSkill6_Defence(); }
  bool CheckIsCoolDown_AI() const {
    return IsInAny(HeroState::idle, HeroState::moveForward, HeroState::moveBack);
  }
  bool CheckIsPlayer() const { return heroType == HeroType::player; }
  bool IsInAny(auto... states) const { return ((heroState == states) || ...); }

  // Whether a hit would knock it back. One that would not still hurts.
  bool CheckAcceptHit_0() const;
  bool CheckAcceptHit_1() const { return CheckAcceptHit_0() && heroState != HeroState::hit_1; }
  bool CheckAcceptHit_2() const { return CheckAcceptHit_0() && heroState != HeroState::hit_2; }
  bool CheckAcceptIdle() const { return !isDead; }

  // Fighters stand at the top of the scene, so their own position is the world's.
  Vec2 Position() const { return node.position; }
  Vec2 DirFromPlayerToEnemy() const { return target->Position() - Position(); }
  Vec2 DirFromEnemyToPlayer() const { return Position() - target->Position(); }
  float DistanceToEnemy() const { return Length(DirFromPlayerToEnemy()); }
  float DistanceToEnemy_X() const { return std::abs(DirFromPlayerToEnemy().x); }
  float DistanceToEnemy_Y() const { return std::abs(DirFromPlayerToEnemy().y); }

  void FindTarget();
  void HeroLookAtEnemy();
  void HeroLookAtEnemy_Force();
  // Tells the camera how far apart the two are: always the player less the enemy.
  void ChangeOffsetCamWindow();
  // The same from the player's fighter, on behalf of its opponent.
  void ChangeOffsetCamWindowOfEnemy();
  // Pulls it back into its box.
  void ClaimHero();
  // The wall that it is at or beyond. The second makes a thud when that is a new one.
  WallState WallReached() const;
  WallState CheckHeroOutWall();

  void DespawnSkillWhenBeHit();
  // The first and the last step of dying; the fall lies between them.
  void CallGameWhenHeroDie();
  void Dead();

 protected:
  // What happens on entering each state.
  virtual void State_Intro() {}
  virtual void State_Idle() {}
  virtual void State_MoveForward() {}
  virtual void State_MoveBack() {}
  virtual void State_Atk_1() {}
  virtual void State_Atk_2() {}
  virtual void State_Atk_3() {}
  virtual void State_EndAtk() {}
  virtual void State_ResumeAtk() {}
  virtual void State_Hit_0() {}
  virtual void State_Hit_1() {}
  virtual void State_Hit_2() {}
  virtual void State_Skill_1_Power() {}
  virtual void State_Skill_2() {}
  virtual void State_Skill_3() {}
  virtual void State_Skill_4() {}
  virtual void State_Skill_5() {}
  virtual void State_Skill_6_Defence() {}
  virtual void State_Skill_7_Dash();
  virtual void State_Die() {}

 private:
  void BeginSlowMotion();
  void EndSlowMotion();
};

}  // namespace astrion
