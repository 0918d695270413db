/*
 * Loads the drawn fighters and their animations from JSON files, then breaks copies of these files
 * to see that each mistake is reported. A look names parts, palette, build and size and becomes a
 * Costume; a move set is read in layers, a common file and one for the fighting style, into clips
 * made of keys and timed events. Sound files have to load without a fault, and a broken one must
 * throw a Fault that says where the mistake lies.
 */
#include <gmock/gmock.h>

#include "core/looks/Costume.h"
#include "core/looks/LookFiles.h"
#include "core/looks/Looks.h"
#include "core/looks/MoveSet.h"
#include "engine/gfx/Bitmap.h"
#include "support/EngineTest.h"

namespace astrion::Looks {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using FighterLooks = EngineTest;

// One change to a sound file, and what the report of it must say.
struct Breakage {
  const char* at;
  const char* value;
  const char* report;

  // The file is taken by value, so the caller's JSON stays sound for the next breakage. The
  // pointer creates a field that is missing, which is how a slot nobody knows gets in. The value
  // is parsed as JSON, so a text in it needs its own quotes.
  json Of(json file) const {
    file[json::json_pointer(at)] = json::parse(value);
    return file;
  }
};

TEST_F(FighterLooks, AllLoadAndHaveAPortrait) {
  ProvidePortraits();
  // An assertion, because the loop below would pass over an empty list without checking anything.
  ASSERT_EQ(Names().size(), 37 + 46 + 1);
  for (const std::string& name : Names()) {
    EXPECT_NO_THROW(Get(name)) << name;
    EXPECT_GT(Portrait(name).Rasterise(16, Form::normal).At(8, 10) >> 24, 200u) << name;
  }
}

TEST_F(FighterLooks, FaceLeftAndStandUprightAboutTheirWaist) {
  // The puppet stands at the origin, so the waist is at height 0, with the head above and the foot
  // below it. A hand at negative x reaches to the left.
  const Skeleton& skeleton = AddPuppet(NewNode(), "Tavrin");
  EXPECT_LT(skeleton.BoneWorldPosition("far_hand").x, -0.5f);
  EXPECT_NEAR(skeleton.BoneWorldPosition("head").y, 0.75f, 0.15f);
  EXPECT_NEAR(skeleton.BoneWorldPosition("near_foot").y, -1, 0.2f);
}

TEST_F(FighterLooks, OnlyTheFighterWhoRamsOpensItsAttackBoxInSkill3) {
  // Looks at the first event alone: the attack box must open before anything else happens in the
  // clip.
  const auto firstEvent = [](const char* name) {
    return Get(name).skeleton.ClipNamed("ground_skill_3").events.front().name;
  };
  EXPECT_EQ(firstEvent("Enemy_10_Fat"), "e_enable");
  EXPECT_EQ(firstEvent("Enemy_1_Bear"), "e_skill_3");
}

TEST_F(FighterLooks, ShadeTheirPaletteAsTheGeneratorShadesFixedColours) {
  // The cape is given as a shade of another entry, so filling it in means resolving the cloth
  // colour first.
  const Palette palette{{{"main", "#2f7cf0"}, {"cloth", "#ff4d3d"}, {"cape", "cloth.shade"}}};
  EXPECT_EQ(palette.Fill("{main.shade} {cape} {main.light42} {cloth.rim}"),
            "#1e54ce #d12e34 #73a9f0 #c3aab1");
}

TEST_F(FighterLooks, ABrokenLookIsReportedByName) {
  const Breakage breakages[] = {
      {"/parts/head", R"("teapot")", "unknown part head/teapot"},
      {"/parts/nose", R"("plain")", "unknown slot nose"},
      {"/parts/hand", R"("plain glove=mauve")", "unknown colour mauve"},
      {"/palette/main", R"("main.shade")", "defined by itself"},
      {"/palette/main", R"("#12")", "unknown colour #12"},
      {"/build", R"("vast")", "unknown build vast"},
      {"/size", R"("big")", "number"},
  };
  for (const Breakage& breakage : breakages) {
    // Each breakage starts from the sound file again, so one message can't stem from the mistake
    // before it. The report must name the look as well as the mistake.
    EXPECT_THAT([&] { Costume("Oddity", breakage.Of(ReadJson("looks/Tavrin"))); },
                ThrowsMessage<Fault>(AllOf(HasSubstr("look Oddity"), HasSubstr(breakage.report))));
  }
  EXPECT_THAT([] { Get("Nobody"); }, ThrowsMessage<Fault>(HasSubstr("Nobody")));
}

TEST_F(FighterLooks, ABrokenMoveSetIsReportedByItsAnimation) {
  // In these paths an event is a list with its time at index 0 and its name at index 1; index 2 of
  // a hit carries its knock back. The rows cover names that don't exist, a pose that leads back to
  // itself, times out of order, and events that a fight waits for and would miss.
  const Breakage breakages[] = {
      {"/clips/sky_atk_1/keys/0/elbow", "30", "atk_1: unknown bone elbow"},
      {"/clips/sky_atk_1/keys/0/pose", R"("slouch")", "atk_1: unknown pose slouch"},
      {"/poses/jab/pose", R"("jab")", "atk_1: pose jab is built on itself"},
      {"/clips/sky_atk_2/keys/0/at", "9", "atk_2: its keys are out of order"},
      {"/clips/sky_atk_2/events/4/1", R"("e_end")", "atk_2: a swing must fire"},
      {"/clips/sky_atk_2/events/0/0", "0.07", "atk_2: the attack box must be on when the lunge arrives"},
      {"/clips/sky_atk_3/events/3/2", "0", "atk_3: a combo's last hit must knock back"},
      {"/clips/sky_skill_2/events/0/0", "0.1", "skill_2: slow motion must wait"},
      {"/clips/sky_skill_2/events/1/1", R"("e_skill_2")", "skill_2: skill 2 must fire"},
      {"/clips/sky_skill_4/events/0/1", R"("e_skill_5")", "skill_4: a skill must fire e_skill_4"},
      {"/clips/sky_skill_5/events/1/0", "9", "skill_5: an event comes after its last key"},
      {"/clips/sky_idle/events", "[]", "idle: it must fire e_disable at time 0"},
  };
  const json& common = ReadJson("moves/common");
  const json& brawler = ReadJson("moves/brawler");
  for (const Breakage& breakage : breakages) {
    // Only the style file is broken, the common one stays as it is. The copy has a name because
    // ReadMoves takes pointers, and it must live until the call is over.
    const json broken = breakage.Of(brawler);
    EXPECT_THAT(
        [&] {
          ReadMoves({&common, &broken}, "guard");
        },
        ThrowsMessage<Fault>(HasSubstr(breakage.report)));
  }
  json lacking = common;
  // The style file has no falling clip to fill the gap with, so taking it out of the common file
  // leaves the fighter without one.
  lacking["clips"].erase("falling");
  EXPECT_THAT(
      [&] {
        ReadMoves({&lacking, &brawler}, "guard");
      },
      ThrowsMessage<Fault>(HasSubstr("no animation falling")));
  EXPECT_THAT([] { LoadMoves("dancer", "Tavrin", "guard"); },
              ThrowsMessage<Fault>(HasSubstr("move set dancer")));
}

}  // namespace
}  // namespace astrion::Looks
