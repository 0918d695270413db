/*
 * Sends text commands to a running game and checks the JSON that comes back. `Say` runs one line
 * against the fixture's driver and parses the answer, and `SayAll` gathers several into an array
 * in order. The tests cover battles, refusals, lost focus and repeatability by seed.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "playtest/Commands.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {
namespace {

using Json = nlohmann::json;

// The command language, as a script outside the project speaks it.
struct Commands : GameTest {
  static Save Player() { return Save().PastTutorial().GiftClaimedToday().EasyLevel(5); }
  Json Say(const std::string& line) { return Json::parse(RunCommand(*driver, line)); }
  Json SayAll(std::initializer_list<const char*> lines) {
    Json answers;
    for (const char* line : lines) answers.push_back(Say(line));
    return answers;
  }
};

TEST_F(Commands, ABattleAsTheVeryFirstCommandKeepsItsDifficultyAndOpponents) {
  // `Boot` without the start button leaves the game on its first loading screen, so the battle
  // command has to work from there.
  Boot(Player());
  Say("battle story 1 hard 0,3");
  const Json enemy = Say("look")["match"]["enemy"];
  EXPECT_EQ(enemy["class"], "Enemy_0_Lizard");
  EXPECT_EQ(enemy["atk"], 46);
}

TEST_F(Commands, ACommandThatCannotBeCarriedOutSaysWhyAndTheGameGoesOn) {
  Start(Player());
  Say("tap UIMainMenu.ButtonSetting");
  for (const char* line : {"dance", "step", "step -1", "tap Nobody.Nothing", "tap UIMainMenu.ButtonHero",
                           "up PopupSetting.ButtonClose", "battle story 61", "battle story 1 46"}) {
    EXPECT_TRUE(Say(line)["error"].is_string()) << line;
  }
  Say("focus off");
  // Without focus even a well-formed battle command must fail, and the popup seen below shows that
  // the game stayed where it was.
  EXPECT_EQ(Say("battle tower")["ok"], false);
  SayAll({"focus on", "step 4"});
  EXPECT_EQ(Say("look")["popups"], Json{"PopupSetting"});
}

TEST_F(Commands, AnAdHoldsTheGameForOneFrame) {
  Start(Player());
  SayAll({"tap UIMainMenu.ButtonSpin", "step 1", "tap PopupSpin.ButtonFreeSpin", "step 15"});
  Tap("PopupReward.ButtonVideoX2Reward");
  EXPECT_FALSE(Application::HasFocus());
  // The ad takes the focus at the tap, and a single frame must bring it back.
  driver->Frame();
  EXPECT_TRUE(Application::HasFocus());
}

TEST_F(Commands, TheSameSeedGivesTheSameAnswersHoweverOftenOneLooks) {
  const auto play = [this](std::uint64_t seed, const char* between) {
    settings.seed = seed;
    Boot(Player());
    return SayAll({"battle endless", "bot on", "step 9", between, "step 9", "look", "prefs", "events"})
        .patch({{{"op", "remove"}, {"path", "/3"}}});
  };
  const Json first = play(7, "step 0");
  EXPECT_EQ(play(7, "look"), first);
  // Another seed must change the answers, or the equality above would prove nothing about seeds.
  EXPECT_NE(play(8, "step 0"), first);
}

}  // namespace
}  // namespace astrion
