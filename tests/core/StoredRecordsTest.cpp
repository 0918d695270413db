/*
 * Checks the stored form of the progress, the repair of damaged records and the reminders
 * scheduled at a start. Each record is JSON text under its own key, read when the store starts. A
 * test puts a text in place, starts, and compares what is stored afterwards and what was said on
 * standard error. Damage in one record must not touch the others: unusable text is kept under a
 * second key, single bad values are mended in place, and the next start has nothing left to
 * report.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/ProgressTest.h"
#include "core/progress/RecordStore.h"

namespace astrion {
namespace {

using namespace Struct_Json;
using testing::HasSubstr;
using testing::StartsWith;

// The first element is written outside the loop, so count has to be at least 1.
std::string Repeated(const std::string& element, int count) {
  std::string list = "[" + element;
  for (int i = 1; i < count; ++i) list += "," + element;
  return list + "]";
}

// Changes the first match only. A text without a match makes replace throw, so a test can't go on
// with an unchanged record by mistake.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

struct StoredRecords : ProgressTest {
  // The whole store of someone who has played for a while.
  Prefs::Values Played() {
    Start(Save().PastTutorial().Gold(1234).Gems(56).EasyLevel(8).Hero(3, 20).Party(0, 3).TowerFloor(12));
    // The restart adds what is written at a quit, so the result is what a player's next start
    // would find.
    Restart();
    return Prefs::All();
  }

  // Returns what the start said on standard error.
  std::string StartWith(Prefs::Values save, const std::string& key, const Prefs::Value& value) {
    save[key] = value;
    // Only the start itself is captured, so messages from earlier steps don't count.
    testing::internal::CaptureStderr();
    Start(save);
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(StoredRecords, AFreshStartStoresTheDefaults) {
  Start();
  const std::string flags = Repeated("false", 6);
  const std::string row = R"({"isComplete":false,"countTimes":0,"curNumber":0})";
  // Takes the brackets off the list: six rows and the five commas between them. The quest record
  // needs them on both sides of a row that differs.
  const std::string sixRows = Repeated(row, 6).substr(1, 6 * (row.size() + 1) - 1);
  const std::map<std::string, std::string> records{
      {"key_TutData",
       R"({"curTut":0,"curState":2,"saveState":2,"isPassTut_7_Enless":false,"isPassTut_8_Tower":false})"},
      {"key_nextDay", fmt::format(R"({{"time":{}}})", clock.now.AddDays(-1).Ticks())},
      {"key_storyModeInfo", R"({"lstLevelStoryModeInfo":)" +
                                Repeated(R"({"easy":{"star":0},"normal":{"star":0},"hard":{"star":0}})", 61) +
                                "}"},
      {"key_quest", fmt::format(R"({{"dailyQuests_Parent":{0},"achievements_Parent":[{1},{2},{1}]}})",
                                Repeated(row, 8), sixRows, Replaced(row, "0}", "1}"))},
      {"key_dailyGift", R"({"day":0,"isReceived":false,"isResetDailyWhenTickFullDay":false})"},
      {"key_spin", R"({"isFree":true})"},
      {"key_x2Pack", fmt::format(R"({{"gold":{0},"item":{0},"gem":{0}}})", flags)},
      {"key_packBuyOneTimes", R"({"starter":false})"},
      {"key_astrionPass", R"({"second":0,"time":0})"},
      {"key_audioData", R"({"sound":0.7,"music":0.7,"defaultValue":0.7})"},
      {"key_endlessModeData", R"({"ticket":3})"},
      {"key_towerModeData",
       fmt::format(R"({{"level":1,"stamina":3,"timeBuffStamina":{},"purify":1}})", clock.now.Ticks())},
      {"key_time_reward", R"({"gold":0,"gem":0,"_time":0})"},
  };
  // Compared as text and not as values, so the order of the fields and the way numbers are written
  // are fixed as well.
  for (const auto& [key, text] : records) EXPECT_EQ(Prefs::GetString(key), text);

  EXPECT_THAT(
      Prefs::GetString("key_gameData"),
      StartsWith(R"({"levelMode":{"levelGames":[1,1,1],"numberStars":[0,0,0],"curPosStarRewards":[0,0,0]},)"
                 R"("gold":0,"gem":0,"hpItem":0,"manaItem":0,"beanItem":0,"lstHerosSelected":[0,-2,-2],)"
                 R"("lstHero":[{"id":0,"name":"Tavrin","unlocked":true,"level":1,)"
                 R"("numberVideoWatchedForUnlockHero":0},{"id":1,"name":"Dasso","unlocked":false,)"));
  EXPECT_EQ(Saved().lstHero.size(), 37u);
  EXPECT_THAT(Prefs::GetString("key_towerModeInfo"),
              testing::EndsWith(R"(,{"level":46,"isReceivedReward":false}]})"));
  EXPECT_EQ(Prefs::All().size(), records.size() + 3);  // those two, and the reminders' day
}

TEST_F(StoredRecords, ARestartChangesOnlyTheClock) {
  Start();
  const Prefs::Values first = Prefs::All();
  Restart(60);
  Prefs::Values second = Prefs::All();
  // The first start has no time of quitting yet, so erase has to find it in the second. With that
  // key gone, a minute away has changed nothing in the store.
  EXPECT_EQ(second.erase(KeyDatas::key_time_quit), 1u);
  EXPECT_EQ(second, first);
}

TEST_F(StoredRecords, ProgressWithoutATutorialRecordIsPastTheTutorial) {
  // An empty store begins the tutorial, but this one has gold in it and only lacks the tutorial
  // record. Such a player must not be sent back to the beginning.
  Start(Save().Gold(1));
  EXPECT_EQ(Saved().tutorial.curState, TutState::outTut);
  EXPECT_EQ(Saved().tutorial.saveState, TutState::outTut);
}

TEST_F(StoredRecords, HeroesAndLevelsFollowTheirTablesButNeverShrink) {
  // The save has one hero, which is filled up to the full table with his level kept, and 70 story
  // levels where a new game has 61, none of which may be cut off. The tower list stays at one
  // entry, so a question about floor 44 looks past its end and must get a plain no.
  Start(Save()
            .With(GameData{.lstHero = {{0, "Tavrin", true, 7}}})
            .With(StoryModeInfo{std::vector<LevelStoryModeInfo>(70)})
            .With(TowerModeInfo{{{1, true}}}));
  EXPECT_EQ(Saved().lstHero.at(0).level, 7);
  EXPECT_EQ(Saved().lstHero.at(36).name, Progress().HeroRow(36).name);
  EXPECT_EQ(Progress().storyModeInfo.lstLevelStoryModeInfo.size(), 70u);
  EXPECT_EQ(Stored<TowerModeInfo>().lstLevelTowerMode.size(), 1u);
  EXPECT_TRUE(Progress().IsTowerRewardReceived(1));
  EXPECT_FALSE(Progress().IsTowerRewardReceived(44));
  // A list of another length is no damage, so no copy is set aside.
  EXPECT_FALSE(Prefs::HasKey("key_gameData.corrupt"));
}

TEST_F(StoredRecords, AMissingFieldIsZeroAndAnUnknownOneIsIgnored) {
  EXPECT_EQ(StartWith({}, AudioData::key, R"({"music":0.25,"echo":true})"), "");
  // A fresh start has 0.7 here. A record that exists but lacks the field gives 0, not that
  // default.
  EXPECT_EQ(Progress().audioData.sound, 0);
  EXPECT_EQ(Progress().audioData.music, 0.25f);
}

TEST_F(StoredRecords, EachMangledRecordIsRepairedAloneAndOnce) {
  const Prefs::Values played = Played();
  for (const auto& [key, value] : played) {
    const auto* text = std::get_if<std::string>(&value);
    // Values that are not text, such as plain numbers, are no records and have nothing to mangle.
    if (!text) continue;
    // A text cut in half with a byte that is not valid UTF-8, JSON of the wrong shape, a value of
    // another type, and brackets nested so deeply that a parser recursing without a limit would
    // run out of stack.
    const Prefs::Value manglings[] = {text->substr(0, text->size() / 2) + "\xff", "[1,2]", "null", 7,
                                      std::string(5000, '[')};
    for (const Prefs::Value& bad : manglings) {
      SCOPED_TRACE(key + " = " + testing::PrintToString(bad).substr(0, 80));
      const std::string said = StartWith(played, key, bad);
      EXPECT_THAT(said, HasSubstr(key));
      EXPECT_EQ(std::ranges::count(said, '\n'), 1);

      // The bad value moves to the second key and the record is written anew. What it now holds is
      // taken from the store, because the point here is that every other key is unchanged.
      Prefs::Values expected = played;
      expected[key + ".corrupt"] = bad;
      expected[key] = Prefs::GetString(key);
      EXPECT_EQ(Prefs::All(), expected);
      // Starting again on the repaired store must be silent, even with the set-aside copy still in
      // it.
      EXPECT_EQ(StartWith(expected, key, expected[key]), "");
    }
  }
}

TEST_F(StoredRecords, ACutTextKeepsWhatCameBeforeTheCutButNoHalfNumber) {
  const Prefs::Values played = Played();
  const auto text = std::get<std::string>(played.at(GameData::key));

  // The cut falls just inside the entry of hero 5. The heroes before him, with hero 3 at level 20,
  // are read from what is left, and the rest was at its defaults and is filled in again, so the
  // whole text returns.
  StartWith(played, GameData::key, text.substr(0, text.find(R"({"id":5,)") + 9));
  EXPECT_EQ(Prefs::GetString(GameData::key), text);

  // Leaves 12 of the 1234. Taking that as the gold would be a wrong figure that looks right, so it
  // is dropped, while the levels before it are kept.
  StartWith(played, GameData::key, text.substr(0, text.find("1234") + 2));
  EXPECT_EQ(Saved().easyLevel, 8);
  EXPECT_EQ(Saved().gold, 0);
}

TEST_F(StoredRecords, AnUnusableValueIsMendedAndTheRestKept) {
  const struct {
    const char *key, *good, *bad, *mended;
  } cases[] = {
      {GameData::key, R"("gold":1234)", R"("gold":"lots")", R"("gold":0)"},
      {GameData::key, R"("gold":1234)", R"("gold":99999999999)", R"("gold":2147483647)"},
      {GameData::key, R"("gem":56)", R"("gem":-5)", R"("gem":0)"},
      {GameData::key, "[8,1,1]", "[8]", "[8,1,1]"},
      {GameData::key, "[8,1,1]", "[8,0,500]", "[8,1,60]"},
      {GameData::key, "[0,3,-2]", "[37,3,-9]", "[-1,3,-2]"},
      {GameData::key, "[0,3,-2]", "[-1,-1,-2]", "[0,-1,-2]"},
      {GameData::key, R"("level":20)", R"("level":0)", R"("level":1)"},
      {GameData::key, R"("level":20)", R"("level":2000000000)", R"("level":9999)"},
      {GameData::key, R"("id":3)", R"("id":99)", R"("id":3)"},
      {TutData::key, R"("curState":9)", R"("curState":-1)", R"("curState":9)"},
      {DailyGift_Json::key, R"("day":0)", R"("day":6)", R"("day":5)"},
      {Quest::key, R"("countTimes":0)", R"("countTimes":1)", R"("countTimes":0)"},
      {StoryModeInfo::key, R"("star":3)", R"("star":8)", R"("star":3)"},
      {X2PackAfterBuy::key, "[false,false,", "[true,", "[true,false,"},
      {TowerModeData::key, R"("level":12)", R"("level":46)", R"("level":44)"},
      {AudioData::key, R"("music":0.7)", R"("music":30)", R"("music":1)"},
  };
  const Prefs::Values played = Played();
  for (const auto& [key, good, bad, mended] : cases) {
    SCOPED_TRACE(bad);
    const auto text = std::get<std::string>(played.at(key));
    // Only the one value differs from the sound text, so the comparison below also shows that the
    // rest of the record was kept.
    EXPECT_THAT(StartWith(played, key, Replaced(text, good, bad)), HasSubstr(key));
    EXPECT_EQ(Prefs::GetString(key), Replaced(text, good, mended));
  }
}

TEST_F(StoredRecords, RemindersKeepOutOfTheNightAndComeOnceADay) {
  // Reads the inbox when it is called, so the same lambda serves both starts. The times become
  // minutes from now, sorted by channel.
  const auto minutes = [this] {
    std::map<std::string, double> byChannel;
    for (const auto& each : inbox.messages)
      byChannel[each.channel] = each.fireTime.SecondsSince(clock.now) / 60;
    return byChannel;
  };
  // Each start is at half past the hour. The reminder after 360 minutes comes at 22:30 when the
  // start is at 16:30, but at 17:30 it would fall on 23:30 and is left out. The one after 180
  // minutes meets the same limit from 20:30 on.
  const std::pair<int, std::map<std::string, double>> cases[] = {
      {16, {{"1", 1440}, {"2", 180}, {"3", 360}}},
      {17, {{"1", 1440}, {"2", 180}}},
      {19, {{"1", 1440}, {"2", 180}}},
      {20, {{"1", 1440}}},
  };
  for (const auto& [hour, expected] : cases) {
    clock.now = DateTime::Of(2026, 3, 10, hour, 30);
    // Starts without a save, so the day noted in the round before does not hold back the reminders
    // of this one.
    Start();
    EXPECT_EQ(minutes(), expected) << hour;
    // The second start on the same day schedules one reminder; the others have had their turn.
    Restart();
    EXPECT_EQ(minutes().size(), 1u) << hour;
  }
}

}  // namespace
}  // namespace astrion
