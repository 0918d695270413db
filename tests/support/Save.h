#pragma once

#include <string>

#include "core/progress/RecordJson.h"
#include "engine/store/Prefs.h"
#include "engine/time/DateTime.h"

namespace astrion {

// A saved game for a test to start from: `Save().PastTutorial().Gold(500).Hero(3, 20).Party(0, 3)`.
// Only the records that it touches are stored, so `Save()` alone is a fresh install.
class Save {
 public:
  // The moment that the save's clocks are set by.
  static DateTime Now() { return DateTime::Of(2026, 3, 10, 12); }

  Save& PastTutorial();
  Save& Tutorial(TutState stage, int step = 0);
  // The day has been noticed and its gift taken, so the main menu opens with nothing in front of it.
  Save& GiftClaimedToday();

  Save& Gold(int amount);
  Save& Gems(int amount);
  Save& Items(int hpPotions, int manaPotions, int beans);

  // Owned, at that level.
  Save& Hero(int id, int level = 1);
  // Hero ids, `kEmptySlot` or `kLockedSlot`. The heroes become owned.
  Save& Party(int first, int second = kLockedSlot, int third = kLockedSlot);

  // The highest open level; all before it are won with so many stars.
  Save& StoryLevel(ModeState difficulty, int frontier, int stars = 3);
  Save& EasyLevel(int frontier, int stars = 3) { return StoryLevel(ModeState::easy, frontier, stars); }

  Save& TowerFloor(int floor);
  Save& Stamina(int points, int secondsWaited = 0);
  Save& Tickets(int count);
  Save& OnlineSeconds(int seconds);

  // Anything else: a whole record, or a raw value.
  template <class Record>
  Save& With(Record record) {
    return Set(Record::key, ToJson(&record));
  }
  Save& Set(const std::string& key, Prefs::Value value);

  operator Prefs::Values() const { return values; }

 private:
  template <class Record>
  Save& Edit(Record fresh, const auto& change);
  Save& EditGame(const auto& change);
  Save& EditTower(const auto& change);

  Prefs::Values values;
};

// A record as the running game's store has it, whatever is in memory. Faults if it is missing or damaged.
void ReadStored(AnyRecord record);

template <class Record>
Record Stored(Record fresh = {}) {
  ReadStored(&fresh);
  return fresh;
}

// All that is stored: `Saved().gem`, `Saved().towerFloor`, `Saved().dailyGift.day`.
struct SavedGame : Struct_Json::GameData {
  int easyLevel = 0, towerFloor = 0, stamina = 0, tickets = 0;

  Struct_Json::TutData tutorial;
  Struct_Json::StoryModeInfo story;
  Struct_Json::Quest quests;
  Struct_Json::DailyGift_Json dailyGift;
  Struct_Json::TowerModeData tower;

  int Stars(ModeState difficulty, int level) const;
  int DailyCount(int row) const { return quests.dailyQuests_Parent.at(row).curNumber; }
  int AchievementCount(int row) const { return quests.achievements_Parent.at(row).curNumber; }
};

SavedGame Saved();

}  // namespace astrion
