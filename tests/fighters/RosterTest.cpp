/*
 * Puts the classes of the roster through a combo and skills 2 to 5, and compares how each skill
 * goes off with a table of expected ways. WatchCast turns one cast into a short phrase, built from
 * the fighter's tempSkill and the sounds heard, and ExpectLandsEverything looks up the phrase that
 * the class under test should give. Heroes are tried as the player and opponents as the enemy. A
 * last test hands the opponent to its own AI and waits until it has shown its whole repertoire.
 */
#include <set>

#include "battle/fighter/AudioHeroManager.h"
#include "core/tables/Roster.h"
#include "support/DuelTest.h"

namespace astrion {
namespace {

using Ways = std::array<std::string, 4>;

struct Row {
  std::vector<std::string_view> classes;
  Ways ways;  // skills 2 to 5
};

// The phrases have to match what WatchCast builds, word for word and in its order: "silent" if no
// charge was heard, then "held" or "late held", then the sound of the release. The first entry is
// for skill 2.
const Ways kUsualWays{"held throw", "held throw", "silent throw", "silent throw"};

// Only classes that differ from kUsualWays need a row. The first row that names a class wins, so a
// second mention would have no effect.
const Row kOwnWays[] = {
    {{"Trivok", "Player_4_TeenBelis", "PlayerDoral2", "Player_13_TeenBelisVyr1", "Player_14_Belis_Vyr2",
      "Player_15_Belis_Vyr3"},
     {"held throw", "held throw", "silent shoot", "silent throw"}},
    {{"Player_5_Oslan", "PlayerPellam2"}, {"held throw", "held throw", "silent held throw", "silent throw"}},
    {{"Dasso", "Zuvan"}, {"held throw", "held throw", "silent shoot", "held throw"}},
    {{"Tavrin", "TavrinVyr1", "TavrinVyr2", "TavrinVyr3", "PlayerRuvakLon"},
     {"late held throw", "held throw", "silent shoot", "silent throw"}},
    {{"Enemy_1_Bear", "Enemy_3_Cat", "Enemy_5_Hornlord"}, {"throw", "throw", "silent throw", "silent throw"}},
    {{"Enemy_2_Pig"}, {"throw", "throw", "silent throw", "silent shoot"}},
    {{"Enemy_4_Wolvar", "Enemy_6_Rabbit", "Enemy_8_Ninja", "PlayerTut"},
     {"throw", "held throw", "silent throw", "silent throw"}},
    {{"Enemy_7_MurrikGirl"}, {"shoot", "shoot", "silent shoot", "silent shoot"}},
    {{"Enemy_9_Zombie"}, {"held throw", "silent throw", "silent shoot", "silent throw"}},
    {{"Enemy_10_Fat", "Enemy_11_Bald"}, {"held throw", "silent blink", "silent shoot", "silent throw"}},
    {{"Enemy_12_Old"}, {"silent throw", "held throw", "silent throw", "silent shoot"}},
    {{"Enemy_13_India"}, {"silent blink", "held throw", "silent shoot", "silent throw"}},
    {{"Enemy_14_Dragon"}, {"held throw", "throw", "silent throw", "silent shoot"}},
    {{"Enemy_15_Tendon"}, {"held throw", "held throw", "silent shoot", "silent shoot"}},
    {{"Enemy_16_Silver"}, {"held throw", "shoot", "silent shoot", "silent shoot"}},
    {{"Enemy_17_Mouse"}, {"silent shoot", "held throw", "silent throw", "silent shoot"}},
};

const Ways& WaysOf(std::string_view name) {
  for (const Row& row : kOwnWays) {
    if (std::ranges::count(row.classes, name)) return row.ways;
  }
  return kUsualWays;
}

// PlayerTut is added by hand to the enemies of the roster. A name that came twice would break the
// suite, as gtest wants unique case names.
std::vector<const char*> Opponents() {
  std::vector<const char*> names(Roster::enemies.begin(), Roster::enemies.end());
  names.push_back("PlayerTut");
  return names;
}

class RosterTest : public DuelTest, public testing::WithParamInterface<const char*> {
 protected:
  // Casts a skill to its end, and tells how that was seen and heard to go.
  std::string WatchCast(HeroControl& fighter, int skill) {
    int cuts = 0;
    const AudioSource& own = *fighter._Audio->audi;
    // The handler holds references to locals of this call, so it must be unsubscribed before the
    // return. It counts only the stops of the fighter's own source.
    AudioSource::Stopped().Subscribe(fighter, [&](const AudioSource& source) { cuts += &source == &own; });
    Cast(fighter, skill);
    // tempSkill is read twice, at once and 0.22 seconds on, to tell a skill that is held from the
    // start from one that is held only later.
    const bool isHeldAtOnce = fighter.tempSkill;
    Step(0.22);
    std::string way = isHeldAtOnce ? "held " : fighter.tempSkill ? "late held " : "";
    Settle();
    Step(1);
    AudioSource::Stopped().Unsubscribe(fighter);

    const Sounds sounds = Heard();
    const bool isCharged = std::ranges::count(sounds, "vorblastSkill_23");
    // The charge is cut off as the skill goes; one let go without a charge silences nothing that plays.
    EXPECT_EQ(cuts, isCharged ? 1 : 0);
    if (!isCharged) way = "silent " + way;
    // Each release adds its word, so a skill that went off twice would end in "throwthrow" and
    // match no row. For Tavrin's skill 2, a charge, a late hold and one throwClip give "late held
    // throw".
    for (const std::string& sound : sounds) {
      if (sound == "throwClip") way += "throw";
      if (sound == "shoot" || sound == "blink") way += sound;
    }
    return way;
  }

  // The fighter must be the one created from GetParam(), since that name picks the expected ways.
  void ExpectLandsEverything(HeroControl& fighter) {
    Stage({-1, 4}, {1, 5});
    Combo(fighter);
    EXPECT_EQ(Lost(*fighter.target), 3 * fighter._Atk->atk);

    for (int skill = 2; skill <= 5; ++skill) {
      SCOPED_TRACE(testing::Message() << "skill " << skill);
      // The player stands 8 units from the enemy, at 200, 300, 400 and 500 degrees in turn, so no
      // two skills are cast along the same line.
      Stage(Direction(skill * 100.f) * 8.f + Vec2{0, 4}, {0, 4});
      EXPECT_EQ(WatchCast(fighter, skill), WaysOf(GetParam())[skill - 2]);
      EXPECT_GT(Lost(*fighter.target), 0);
      EXPECT_EQ(Lost(fighter), 0);
    }
  }
};

using EveryHero = RosterTest;
struct EveryOpponent : RosterTest {};

TEST_P(EveryHero, LandsItsComboAndReleasesEachSkillInItsOwnWay) {
  StartDuel(GetParam());
  ExpectLandsEverything(Player());
}

TEST_P(EveryOpponent, LandsItsComboAndReleasesEachSkillInItsOwnWay) {
  StartDuel("Tavrin", GetParam());
  ExpectLandsEverything(Enemy());
}

TEST_P(EveryOpponent, LeftToItselfKnocksThePlayerAboutAndUsesAllItsSkills) {
  StartDuel("Tavrin", GetParam());
  Stage({-4, 0}, {4, 0});
  Enemy()._AI->SetEnabled(true);

  using enum HeroState;
  std::set unseen{atk_3, skill_2, skill_3, skill_4, skill_5};
  // WaitUntil calls this over and over, and each call crosses off the state the opponent is in at
  // that moment. Mana is added only after atk_3 has been seen.
  const auto hasShownAll = [&] {
    unseen.erase(Enemy().heroState);
    // It picks its skills by chance, and most readily when it has mana to spare.
    if (!unseen.contains(atk_3)) Enemy()._Mana->UpdateMana(1);
    return unseen.empty();
  };
  WaitUntil(hasShownAll, 150);
  EXPECT_GT(Lost(Player()), 2 * Enemy()._Atk->atk);
}

// Names the cases after their classes instead of by index. gtest accepts only letters, digits and
// underscores here.
const auto kByClass = [](const auto& row) { return std::string(row.param); };
INSTANTIATE_TEST_SUITE_P(Roster, EveryHero, testing::ValuesIn(Roster::heroes), kByClass);
INSTANTIATE_TEST_SUITE_P(Roster, EveryOpponent, testing::ValuesIn(Opponents()), kByClass);

}  // namespace
}  // namespace astrion
