/*
 * Binds each playable class to the effects of its skills 2 to 5, in that order, through
 * RegisterFighter. The lists follow a pattern: skill 2 takes a large effect such as sunOrb or
 * beam, skill 3 one such as comet or drill, and skills 4 and 5 draw on a shared group from bolt to
 * wisps. Hero ids come from Roster::heroes, not from the order here.
 */
#include "fighters/players/Heroes.h"
#include "templates/Templates.h"
#include "templates/fighters/FighterTemplates.h"

namespace astrion {

// A family keeps a skill or two through its forms, so that it stays itself as it grows.
void RegisterHeroes() {
  using enum SkillEffect;

  // Each step keeps two effects: comet and bolt, then beam and volley, then volley and star. An
  // effect may change its number on the way, as volley does from skill 5 to skill 4.
  RegisterFighter<Tavrin>({sunOrb, comet, bolt, star});
  RegisterFighter<TavrinVyr1>({beam, comet, bolt, volley});
  RegisterFighter<TavrinVyr2>({beam, bladeWave, volley, star});
  RegisterFighter<TavrinVyr3>({helix, drill, volley, star});

  RegisterFighter<Dasso>({vortex, bladeWave, bolt, chakram});
  RegisterFighter<Zuvan>({vortex, cyclone, pulse, star});
  RegisterFighter<Trivok>({helix, cyclone, bolt, shards});
  RegisterFighter<Player_5_Oslan>({sunOrb, comet, star, pulse});
  RegisterFighter<Player_6_Morvat>({eclipse, bladeWave, shards, wisps});
  RegisterFighter<PlayerDoral2>({helix, drill, bolt, volley});
  RegisterFighter<PlayerPellam2>({eclipse, comet, star, wisps});
  RegisterFighter<PlayerRuvakLon>({beam, bladeWave, bolt, pulse});

  // Chakram stays as skill 5 in all four forms, and cyclone is missing from the third alone.
  RegisterFighter<Player_4_TeenBelis>({sunOrb, cyclone, pulse, chakram});
  RegisterFighter<Player_13_TeenBelisVyr1>({vortex, cyclone, shards, chakram});
  RegisterFighter<Player_14_Belis_Vyr2>({vortex, bladeWave, volley, chakram});
  RegisterFighter<Player_15_Belis_Vyr3>({helix, cyclone, volley, chakram});

  // No effect runs through all three. Drill links the first two, and volley the last two.
  RegisterFighter<Player_16_Gravik_16>({sunOrb, drill, bolt, pulse});
  RegisterFighter<Player_17_Gravik_17>({lightning, drill, chakram, volley});
  RegisterFighter<Player_18_Gravik_18>({beam, thunderBall, pulse, volley});

  RegisterFighter<PlayerFenlo>({vortex, comet, chakram, wisps});
  RegisterFighter<PlayerGrumbo>({lightning, comet, pulse, shards});
  RegisterFighter<PlayerHesker>({beam, drill, bolt, shards});
  RegisterFighter<PlayerBrukko>({lightning, thunderBall, bolt, pulse});
  RegisterFighter<PlayerQuillo>({vortex, thunderBall, star, chakram});
  RegisterFighter<PlayerOrvine>({sunOrb, cyclone, wisps, star});

  // Drill stays in place, while shards moves from skill 5 to skill 4.
  RegisterFighter<PlayerPellor1>({sunOrb, drill, bolt, shards});
  RegisterFighter<PlayerPellor2>({helix, drill, shards, volley});

  // Shards is skill 4 throughout, and bladeWave joins the last two forms.
  RegisterFighter<PlayerSkarn1>({sunOrb, thunderBall, shards, pulse});
  RegisterFighter<PlayerSkarn2>({beam, bladeWave, shards, star});
  RegisterFighter<PlayerSkarn3>({lightning, bladeWave, shards, volley});

  // Wisps closes all three sets. Bolt links the first two forms and comet the last two.
  RegisterFighter<PlayerQuarnVyr1>({sunOrb, fireBurst, bolt, wisps});
  RegisterFighter<PlayerQuarnVyr2>({beam, comet, bolt, wisps});
  RegisterFighter<PlayerQuarnVyr3>({helix, comet, volley, wisps});

  // Eclipse is skill 2 in all four. The first two sets equal those of EnemyVexis1 and EnemyVexis2,
  // which are written out separately and must be changed there too if they are to stay equal.
  RegisterFighter<PlayerVexis1>({eclipse, bladeWave, bolt, chakram});
  RegisterFighter<PlayerVexis2>({eclipse, cyclone, star, chakram});
  RegisterFighter<PlayerVexis3>({eclipse, thunderBall, star, wisps});
  RegisterFighter<PlayerVexis4>({eclipse, comet, volley, star});
}

}  // namespace astrion
