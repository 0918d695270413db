/*
 * Checks how the game treats its outside services: remote values, links, analytics and reminders.
 * The local driver records what the game asks for as events with a kind and a JSON text, which
 * tests take and compare word for word. Input goes in through files in the data folder, stored
 * preferences or the simulated clock, and mostly takes effect at a start, so many tests boot,
 * change something and restart.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/flow/Controller.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "engine/time/Time.h"
#include "services/Links.h"
#include "services/local/Journal.h"
#include "support/GameTest.h"
#include "support/Save.h"

namespace astrion {
namespace {

using Lines = std::vector<std::string>;

class Services : public GameTest {
 protected:
  // Starts with this text as the data folder's services.json.
  void BootWithFile(const std::string& text) {
    // The first boot provides the data folder to write into; the driver made below then starts on
    // that folder with the file in place.
    Boot(Save().PastTutorial());
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the next driver starts.
    std::ofstream(saveFolder->path + "/services.json") << text;
    // Without this reset, the assignment below would build the new driver while the old one was
    // still alive.
    driver.reset();
    driver = std::make_unique<Driver>(settings);
    Step(0.5);
  }

  // Taking the events empties the queue, so those of other kinds are dropped as well. Two kinds
  // from the same stretch cannot be read by two calls.
  Lines TakeJson(const std::string& kind) {
    Lines lines;
    for (const Event& event : driver->TakeEvents()) {
      if (event.kind == kind) lines.push_back(event.json);
    }
    return lines;
  }
};

TEST_F(Services, WhatIsUsableOfTheRemoteValuesApplies) {
  struct Case {
    std::string file;
    int interval;
    AdIds videos;
  };
  const AdIds builtIn = AdsSetting().videos;
  // Each value is judged alone. 45.9 is cut to 45, 1e30 is held at INT_MAX and "soon" leaves the
  // default 30. `ads_config` may be an object or a string containing one. A video list that is
  // empty, or has one entry that is not text, is refused whole, so the 3 beside "a" brings back
  // the built-in ids. A file that breaks off yields nothing, not even its 7.
  const Case cases[] = {
      {R"({"remote":{"IntervalShowPopup":45.9,"ads_config":{"video":["a","b"]}}})", 45, {"a", "b"}},
      {R"({"remote":{"IntervalShowPopup":"soon","ads_config":"{\"video\":[\"c\"]}"}})", 30, {"c"}},
      {R"({"remote":{"IntervalShowPopup":7,"ads_config":"{broken"}})", 7, builtIn},
      {R"({"remote":{"IntervalShowPopup":7,"ads_config":null}})", 7, builtIn},
      {R"({"remote":{"IntervalShowPopup":1e30,"ads_config":{"video":[]}}})", INT_MAX, builtIn},
      {R"({"remote":{"ads_config":{"video":["a",3]}}})", 30, builtIn},
      {R"({"remote":)" + std::string(100000, '[') + std::string(100000, ']') + "}", 30, builtIn},
      {R"({"remote":{"IntervalShowPopup":7)", 30, builtIn},
  };
  for (const auto& [file, interval, videos] : cases) {
    // Only the beginning is traced, as one of the texts holds 200,000 brackets.
    SCOPED_TRACE(file.substr(0, 90));
    BootWithFile(file);
    EXPECT_EQ(Controller::instance->timeInterval, interval);
    EXPECT_EQ(AdsManager::Instance->adsSetting.videos, videos);
  }
}

TEST_F(Services, ANewerVersionStopsTheGameAndLeadsToTheStore) {
  BootWithFile(R"({"remote":{"version":2},"links":{"store":"https://shop.example/"}})");
  // Game time stands still here, yet the popup must still answer the tap below.
  EXPECT_EQ(Time::Scale(), 0);
  ExpectSoundLayout();
  Tap("PopupForceUpdate.ButtonUpdate");
  EXPECT_EQ(TakeJson("url"), Lines{R"({"kind":"url","url":"https://shop.example/com.astrion.arena"})"});
  EXPECT_TRUE(driver->IsQuitRequested());
}

TEST_F(Services, OnlyAWebAddressIsEverOpened) {
  Boot();
  // The last one starts with the same four letters as a web address, so a check of "http" alone
  // would let it through.
  for (const char* link : {"file:///etc/passwd", "--help", "", "httpx://a"}) Links::instance->Open(link);
  EXPECT_EQ(TakeJson("url"), Lines{});
}

TEST_F(Services, TheFirstStartAloneSetsTheUserLevel) {
  Start(Save().PastTutorial());
  EXPECT_EQ(TakeJson("property"), Lines{R"({"kind":"property","name":"user_level","value":"0"})"});
  EXPECT_EQ(Prefs::GetInt("first_openApp"), 1);
  Restart();
  EXPECT_EQ(TakeJson("property"), Lines{});
  // The fallback of -1 tells a stored 0 from a key that is missing.
  EXPECT_EQ(Prefs::GetInt("first_openApp", -1), 0);
}

TEST_F(Services, AnEventCarriesTheSelectedDifficultysLevelUnlessThisIsATestDevice) {
  Boot(Save().EasyLevel(20).StoryLevel(ModeState::hard, 6));
  Step(0.1);
  // With hard selected the event must carry level 6, not the easy frontier of 20.
  Controller::instance->modeStateSelected = ModeState::hard;
  AnalyticManager::Log(Config::OPEN_ADS, {"spin", 1});
  // The second event is logged under this flag and must leave no trace, so a single line is
  // expected.
  AdsManager::Instance->adsSetting.isTestDevice = true;
  AnalyticManager::Log(Config::OPEN_ADS, {"revival", 1});
  EXPECT_EQ(TakeJson("analytics"),
            Lines{R"({"kind":"analytics","name":"open_ads","params":{"level":6,"star":3,"spin":1}})"});
}

TEST_F(Services, ARemindersRepeatReplacesTheOnePendingAndTheSameDayOnesComeOnceADate) {
  // The channels scheduled since the last call, "+" marking one that replaces a pending one.
  const auto scheduled = [this] {
    Lines channels;
    for (const Event& event : driver->TakeEvents()) {
      if (event.kind != "notification") continue;
      const auto json = nlohmann::json::parse(event.json);
      channels.push_back(json.at("channel").get<std::string>() + (json.value("replaces", false) ? "+" : ""));
    }
    return channels;
  };
  settings.clock = DateTime::Of(2026, 3, 5, 10);
  Boot(Save().PastTutorial());
  Step(0.5);
  EXPECT_EQ(scheduled(), (Lines{"1", "2", "3"}));

  // An hour later the date is the same: channel 1 is scheduled over its pending reminder, while 2
  // and 3 have had their turn for the day.
  Restart(3600);
  EXPECT_EQ(scheduled(), Lines{"1+"}) << "the second start of a day";

  // With the hour already gone this comes to 31 days after the first start: the same day number in
  // another month. All three are scheduled again, and none replaces a pending one.
  Restart(31 * 86400.0 - 3600);
  EXPECT_EQ(scheduled(), (Lines{"1", "2", "3"})) << "the same day of the next month";

  // One file breaks off, one is nested 100,000 deep, and one parses but has a key and a value that
  // are not numbers.
  const std::string damaged[] = {R"({"1":)",
                                 R"({"1":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
                                 R"({"one":5,"1":"soon"})"};
  for (const std::string& file : damaged) {
    SCOPED_TRACE(file.substr(0, 20));
    std::ofstream(saveFolder->path + "/notifications.pending.json") << file;
    Restart(60);
    EXPECT_EQ(scheduled(), Lines{"1"}) << "what was pending is lost with its file, and nothing else";
    // The plus sign is back, so the start before this one stored a readable file over the damaged
    // one.
    Restart(60);
    EXPECT_EQ(scheduled(), Lines{"1+"});
  }
}

TEST_F(Services, ADayOfTheMonthStoredByAnEarlierVersionIsAnotherDay) {
  settings.clock = DateTime::Of(2026, 3, 5, 10);
  // The stored 5 matches the clock's day of the month and still must not pass for today, because
  // the date is kept as year, month and day in one number.
  Boot(Save().PastTutorial().Set("key_time_notification", 5));
  Step(0.5);
  EXPECT_EQ(TakeJson("notification").size(), 3u);
  EXPECT_EQ(Prefs::GetInt("key_time_notification"), 20260305);
}

TEST_F(Services, TheAnalyticsFileNeverOutgrowsItsBound) {
  Boot();
  const std::string name(1000, 'x'), path = saveFolder->path + "/analytics.log";
  for (int event = 0; event < 600; ++event) AnalyticManager::LogEventAds(name);
  EXPECT_LT(std::filesystem::file_size(path), Journal::kLargestFile);
  // The older file may pass the bound by two name lengths, room for a last record. `file_size`
  // throws if a file is missing, so this also proves that the log was rolled over.
  EXPECT_LT(std::filesystem::file_size(path + ".old"), Journal::kLargestFile + 2 * name.size());
}

}  // namespace
}  // namespace astrion
