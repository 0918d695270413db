/*
 * Plays one side of a match through keys and the stick. Play counts frames down to a thought; a
 * thought either lets a held key run on or goes to Decide, which takes the first move that fits,
 * in the order swing, block, skill, power, approach. The held key and its countdown carry over
 * from thought to thought, and isSteering tells whether the stick is the bot's own. LetGo gives up
 * both, so it has to be called when the bot stops playing.
 */
#include "playtest/Bot.h"

#include "battle/fighter/CoolDownSkillManager.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/ManaManager.h"
#include "battle/match/GameManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"

namespace astrion {
namespace {

// About as often as a thumb can act, and as unevenly: a steady beat would favour the swings that fall on it.
constexpr int kLeastFramesPerThought = 4, kMostFramesPerThought = 8;

// A swing lunges, and an opponent who is flying in does part of the way.
constexpr float kMeleeRange = 4, kMeetingRange = 6;
constexpr float kSafeRange = 7, kDashRange = 9, kSkillRange = 13;
constexpr char kAttack = 'J', kDash = 'K', kBlock = 'L', kPower = ' ';

struct Skill {
  char key;
  ManaOfSkill cost;
  CoolDownState coolDown;
};

// The strongest first.
constexpr Skill kSkills[] = {{'I', ManaOfSkill::skill_3, CoolDownState::skill_3},
                             {'U', ManaOfSkill::skill_2, CoolDownState::skill_2},
                             {'P', ManaOfSkill::skill_5, CoolDownState::skill_5},
                             {'O', ManaOfSkill::skill_4, CoolDownState::skill_4}};

void Tap(char key) {
  // Both edges come before the next engine step, so the press and the release fall within one
  // frame.
  Input::KeyDown(key);
  Input::KeyUp(key);
}

bool IsCooling(const HeroControl& me, CoolDownState slot) { return me._CoolDown->CheckIsCoolDownSkill(slot); }

}  // namespace

void Bot::Play() {
  if (--framesToThought > 0) return;
  // Range leaves out its upper end, so the + 1 lets the longest wait be drawn. A draw of 4 makes
  // the fourth call from here the next thought.
  framesToThought = rng.Range(kLeastFramesPerThought, kMostFramesPerThought + 1);

  const GameManager* game = GameManager::instance;
  // A pause or the end of a match must not leave a key down or the stick tilted.
  if (!game || game->gameState != StoryModeState::playing || Time::Scale() == 0) return LetGo();
  if (!KeepsHolding(*game->_Player)) Decide(*game->_Player, *game->_Enemy);
}

void Bot::LetGo() {
  Steer({});
  // The key is cleared as it is released, so a second LetGo sends nothing.
  if (heldKey) Input::KeyUp(std::exchange(heldKey, 0));
}

bool Bot::KeepsHolding(const HeroControl& me) {
  if (!heldKey) return false;
  const bool isDonePowering = me._Mana->CheckManaTooMany() || me.DistanceToEnemy() < kSafeRange;
  // A block held for 8 thoughts of 4 to 8 frames lasts 32 to 64 frames. Power ends sooner, once
  // mana is full or the opponent is near.
  if (--thoughtsToRelease <= 0 || (heldKey == kPower && isDonePowering)) LetGo();
  return true;
}

void Bot::Decide(const HeroControl& me, const HeroControl& foe) {
  const float distance = me.DistanceToEnemy();
  // This stands before the busy check, so a swing can be followed up even while that check would
  // turn other moves away.
  if (distance <= kMeleeRange && me.heroState == HeroState::resumeAtk) return Tap(kAttack);
  if (!me.CheckIsCoolDown_AI()) return;  // busy
  if (TriesToBlock(me, foe)) return;
  if (distance <= (foe.heroState == HeroState::moveForward ? kMeetingRange : kMeleeRange)) {
    Steer({});
    return Tap(kAttack);
  }
  if (distance < kSkillRange && !foe.CheckIsDef() && TriesSkill(me)) return;
  if (distance > kSafeRange && me._Mana->CheckManaTooLow() && Chance(20)) return Hold(kPower, 20);

  Steer(me.DirFromPlayerToEnemy());
  const bool isClosingIn = me.heroState == HeroState::moveForward;
  if (isClosingIn && distance > kDashRange && !IsCooling(me, CoolDownState::skill_7_Dash)) Tap(kDash);
}

bool Bot::TriesToBlock(const HeroControl& me, const HeroControl& foe) {
  using enum HeroState;
  // A skill threatens from any distance, a swing only from close by.
  const bool isThreatened = foe.IsInAny(skill_2, skill_3, skill_4, skill_5) ||
                            (foe.IsInAny(atk_1, atk_2, atk_3) && me.DistanceToEnemy() < kSafeRange);
  if (!isThreatened || IsCooling(me, CoolDownState::skill_6_Defence) || !Chance(25)) return false;
  Hold(kBlock, 8);
  return true;
}

bool Bot::TriesSkill(const HeroControl& me) {
  for (const Skill& skill : kSkills) {
    // A ready skill is passed over in most thoughts, which gives the weaker ones a turn: with all
    // four ready the first comes up in 15% of them and the second in 85% of 15%, about 13%.
    if (IsCooling(me, skill.coolDown) || !me._Mana->CheckEnoughMana_AI(skill.cost) || !Chance(15)) continue;
    Tap(skill.key);
    return true;
  }
  return false;
}

void Bot::Hold(char key, int thoughts) {
  // The stick is centred first, so that the fighter is not steered during the hold.
  Steer({});
  Input::KeyDown(heldKey = key);
  thoughtsToRelease = thoughts;
}

// It leaves the stick alone unless it has been using it, since a script may hold it too.
void Bot::Steer(Vec2 direction) {
  const bool wasSteering = std::exchange(isSteering, direction != Vec2{});
  if (wasSteering || isSteering) Input::SetStick(direction);
}

}  // namespace astrion
