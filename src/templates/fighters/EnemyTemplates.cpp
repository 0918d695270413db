/*
 * Binds each opponent class to its four skill effects by calling RegisterFighter, which stores a
 * builder under the class's path and runs BuildFighter later, when a node is built. The position
 * in a list is the skill number: the first entry is skill 2 and the last is skill 5. The order of
 * the calls carries no meaning, for ListFighters takes the enemy ids from Roster::enemies. A class
 * name must match its roster entry, since both turn into the same path.
 */
#include "fighters/enemies/Rivals.h"
#include "fighters/enemies/Wildfolk.h"
#include "templates/Templates.h"
#include "templates/fighters/FighterTemplates.h"

namespace astrion {
namespace {

using enum SkillEffect;

// Fills a place in a SkillSet without an effect. Arm skips such a slot and leaves its prefSkill
// and transSkill as they were, while the skills after it keep their numbers.
constexpr std::nullopt_t body = std::nullopt;

// A beam leaves no time to dodge, so the first opponents have none.
void RegisterWildfolk() {
  RegisterFighter<Enemy_0_Lizard>({sunOrb, bladeWave, bolt, shards});
  RegisterFighter<Enemy_1_Bear>({sunOrb, cyclone, pulse, wisps});
  RegisterFighter<Enemy_2_Pig>({sunOrb, comet, chakram, volley});
  RegisterFighter<Enemy_3_Cat>({vortex, bladeWave, bolt, star});
  RegisterFighter<Enemy_4_Wolvar>({eclipse, thunderBall, pulse, shards});
  RegisterFighter<Enemy_5_Hornlord>({vortex, drill, pulse, star});
  RegisterFighter<Enemy_6_Rabbit>({vortex, cyclone, star, pulse});
  // The first set here with a beam; the seven before it keep to effects that can be dodged.
  RegisterFighter<Enemy_7_MurrikGirl>({beam, comet, star, wisps});
  RegisterFighter<Enemy_8_Ninja>({eclipse, bladeWave, star, chakram});
  RegisterFighter<Enemy_9_Zombie>({eclipse, drill, shards, wisps});
  // Skill 3 is the body blow here, so Arm stocks three skill effects instead of four.
  RegisterFighter<Enemy_10_Fat>({vortex, body, shards, pulse});
  RegisterFighter<Enemy_11_Bald>({eclipse, body, volley, shards});
  RegisterFighter<Enemy_12_Old>({lightning, thunderBall, wisps, bolt});
  // Skill 2 is the body blow. Arm still checks that slot's release mode, so a twoStep release
  // would get its muzzle flash even here.
  RegisterFighter<Enemy_13_India>({body, cyclone, bolt, wisps});
  RegisterFighter<Enemy_14_Dragon>({beam, comet, wisps, volley});
  RegisterFighter<Enemy_15_Tendon>({helix, bladeWave, shards, chakram});
  RegisterFighter<Enemy_16_Silver>({beam, bladeWave, bolt, star});
  RegisterFighter<Enemy_17_Mouse>({lightning, thunderBall, bolt, volley});
}

// A shadowed rival fights much as its hero does.
void RegisterRivals() {
  // These sets are separate from the heroes' own, so a change to a hero does not reach its rival.
  // This one differs from Dasso's in skill 2 alone, eclipse for vortex.
  RegisterFighter<EnemyDasso>({eclipse, bladeWave, bolt, chakram});
  RegisterFighter<EnemyZuvio>({vortex, cyclone, pulse, shards});
  RegisterFighter<EnemyTrivak>({helix, cyclone, bolt, wisps});
  RegisterFighter<EnemyBelis>({eclipse, cyclone, volley, chakram});
  RegisterFighter<EnemyPellam>({lightning, comet, star, wisps});
  RegisterFighter<EnemyRuvak>({sunOrb, bladeWave, chakram, pulse});
  RegisterFighter<EnemyFenlo>({eclipse, comet, chakram, wisps});
  RegisterFighter<EnemyGrumbo>({sunOrb, comet, pulse, shards});
  RegisterFighter<EnemyHesker>({helix, drill, bolt, shards});
  RegisterFighter<EnemyBrukko>({lightning, thunderBall, pulse, volley});
  RegisterFighter<EnemyQuillo>({vortex, thunderBall, star, wisps});
  RegisterFighter<EnemyOrvane>({eclipse, cyclone, wisps, star});
  RegisterFighter<EnemyBrogh>({sunOrb, comet, star, pulse});
  RegisterFighter<EnemyGolem16>({vortex, drill, shards, pulse});
  RegisterFighter<EnemyGolem17>({beam, thunderBall, pulse, shards});
  RegisterFighter<EnemyGolem18>({beam, comet, bolt, volley});
  RegisterFighter<EnemyPellor>({vortex, drill, bolt, shards});
  RegisterFighter<EnemyPellor2>({helix, drill, shards, volley});
  RegisterFighter<EnemyRuvakLon>({lightning, bladeWave, bolt, pulse});
  RegisterFighter<EnemySkarn1>({vortex, thunderBall, shards, pulse});
  RegisterFighter<EnemySkarn2>({beam, bladeWave, shards, star});
  RegisterFighter<EnemySkarn3>({lightning, bladeWave, shards, volley});
  RegisterFighter<EnemyTavrinVyr1>({beam, bladeWave, bolt, star});
  RegisterFighter<EnemyQuarn>({helix, comet, volley, wisps});
  RegisterFighter<EnemyVexis1>({eclipse, bladeWave, bolt, chakram});
  RegisterFighter<EnemyVexis2>({eclipse, cyclone, star, chakram});
  RegisterFighter<EnemyVexis3>({helix, thunderBall, star, wisps});
  RegisterFighter<EnemyVexis4>({eclipse, bladeWave, volley, wisps});
}

}  // namespace

void RegisterEnemies() {
  RegisterWildfolk();
  RegisterRivals();
  // Registered among the enemies but kept apart from their ids: ListFighters loads it by name into
  // enemyTut.
  RegisterFighter<PlayerTut>({sunOrb, bladeWave, bolt, pulse});
}

}  // namespace astrion
