#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/flow/Flow.h"
#include "core/progress/KeyDatas.h"
#include "core/tables/Data.h"
#include "core/tables/TableRows.h"

namespace astrion {

// The tutorial's stages. Stored as numbers, so the order is fixed.
enum class TutState {
  tut_1_DailyGift,
  tut_2_Campain,
  tut_3_GamePlay,
  tut_4_UpgradeHero,
  tut_5_TutSpin,
  tut_6_TutCampain,
  tut_7_UnlockEndless,
  tut_8_UnlockTower,
  tut_rating,
  outTut,
};

// What a party slot holds when it holds no hero.
inline constexpr int kEmptySlot = -1;
inline constexpr int kLockedSlot = -2;

// The saved records, with a new player's values. A stored field is also listed in RecordFields.h.
// Moments are `DateTime::Ticks`.
namespace Struct_Json {

struct TutData {
  static constexpr auto key = KeyDatas::key_TutData;

  int curTut = 0;  // the step within the stage
  TutState curState = TutState::tut_3_GamePlay;
  TutState saveState = TutState::tut_3_GamePlay;  // the stage to resume at
  bool isPassTut_7_Enless = false;
  bool isPassTut_8_Tower = false;
};

struct NextDay {
  static constexpr auto key = KeyDatas::key_nextDay;

  std::int64_t time = 0;  // when a new day was last noticed
};

struct Hero {
  int id = 0;
  std::string name;
  bool unlocked = false;
  int level = 1;
  int numberVideoWatchedForUnlockHero = 0;
};

struct LevelMode {
  PerMode<int> levelGames{{1, 1, 1}};  // the frontier: the highest level that is open
  PerMode<int> numberStars{};
  PerMode<int> curPosStarRewards{};  // the next star reward to claim
};

struct GameData {
  static constexpr auto key = KeyDatas::key_GameData;
  static GameData New(const HeroData_Base& heroes);

  LevelMode levelMode;
  int gold = 0, gem = 0;
  int hpItem = 0, manaItem = 0, beanItem = 0;
  std::array<int, 3> lstHerosSelected{0, kLockedSlot, kLockedSlot};
  std::vector<Hero> lstHero;  // by hero id; a save may hold more entries than the hero table has rows
};

struct TypeModeInfo {
  int star = 0;
};

struct LevelStoryModeInfo {
  TypeModeInfo easy, normal, hard;

  TypeModeInfo& operator[](ModeState mode);
  const TypeModeInfo& operator[](ModeState mode) const;
};

struct StoryModeInfo {
  static constexpr auto key = KeyDatas::key_storyModeInfo;
  static StoryModeInfo New(const StoryModeData& story);

  std::vector<LevelStoryModeInfo> lstLevelStoryModeInfo;  // level n is at n - 1
};

struct Quest_Parent {
  bool isComplete = false;
  int countTimes = 0;  // the tier being worked on
  int curNumber = 0;
};

struct Quest {
  static constexpr auto key = KeyDatas::key_Quest;
  static Quest New();

  std::vector<Quest_Parent> dailyQuests_Parent, achievements_Parent;
};

struct SpinData {
  static constexpr auto key = KeyDatas::key_Spin;

  bool isFree = true;
};

struct DailyGift_Json {
  static constexpr auto key = KeyDatas::key_DailyGift;

  int day = 0;
  bool isReceived = false;
  bool isResetDailyWhenTickFullDay = false;
};

// For each pack of the shop, whether its doubled first purchase has been made.
struct X2PackAfterBuy {
  static constexpr auto key = KeyDatas::key_x2Pack;
  static X2PackAfterBuy New();

  std::vector<bool> gold, item, gem;
};

struct PacksBuyOneTimes {
  static constexpr auto key = KeyDatas::key_packBuyOneTimes;

  bool starter = false;
};

struct AstrionPass {
  static constexpr auto key = KeyDatas::key_astrionPass;

  int second = 0;         // its length; 0 without a pass
  std::int64_t time = 0;  // when it was bought
};

struct AudioData {
  static constexpr auto key = KeyDatas::key_audioData;

  float sound = 0.7f, music = 0.7f;
  float defaultValue = 0.7f;  // what a volume is switched back on to
};

struct EndlessModeData {
  static constexpr auto key = KeyDatas::key_endlessModeData;

  int ticket = Data::maxTimesPlayEndlessMode;
};

struct TowerModeData {
  static constexpr auto key = KeyDatas::key_towerModeData;

  int level = 1;
  int stamina = Data::towerData.maxStamina;
  std::int64_t timeBuffStamina = 0;  // when the wait for the next stamina began
  int purify = Data::towerData.maxPurify;
};

struct LevelTowerMode {
  int level = 1;
  bool isReceivedReward = false;
};

struct TowerModeInfo {
  static constexpr auto key = KeyDatas::key_towerModeInfo;
  static TowerModeInfo New(const EnemyData_Base& enemies);

  // An old save keeps its number of floors, so ask `DataManager::IsTowerRewardReceived`.
  std::vector<LevelTowerMode> lstLevelTowerMode;
};

// A hero's present stats and the price of its next level. Worked out at each start; never stored.
struct TempHeroStats {
  int priceGold = 0, priceGem = 0;
  int atk = 0, mana = 0, hp = 0;

  bool operator==(const TempHeroStats&) const = default;
};

struct TempUpgradeHero {
  std::vector<TempHeroStats> lstTempHeroStats;
};

}  // namespace Struct_Json
}  // namespace astrion
