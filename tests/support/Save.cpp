/*
 * Builds the stored values that a game starts from, and reads back what a running game has stored.
 * Each setter loads its record from `values`, or takes a fresh one, changes it and writes it back
 * as JSON, so chained calls add up. `Saved` goes the other way, through `Prefs`, and so needs a
 * game whose store is open.
 */
#include "support/Save.h"

#include "core/glue/Config.h"
#include "core/tables/CSVReader.h"
#include "engine/base/Fault.h"

namespace astrion {

using namespace Struct_Json;

template <class Record>
Save& Save::Edit(Record fresh, const auto& change) {
  // What an earlier call wrote is read over the fresh record, so `Gold(500).Gems(20)` keeps the
  // gold. Without this the second call would reset the first.
  if (values.contains(Record::key)) FromJson(std::get<std::string>(values.at(Record::key)), &fresh);
  change(fresh);
  return With(fresh);
}

Save& Save::EditGame(const auto& change) {
  // A new game's hero list is made from the hero table, which is why `Hero` and `Party` can index
  // it by id.
  return Edit(GameData::New(CSVReader{}.Load_HeroData_CSV()), change);
}
Save& Save::EditTower(const auto& change) {
  return Edit(TowerModeData{.timeBuffStamina = Now().Ticks()}, change);
}

Save& Save::Set(const std::string& key, Prefs::Value value) {
  values[key] = std::move(value);
  return *this;
}

Save& Save::PastTutorial() { return Tutorial(TutState::outTut).Set(Config::TUT_FIRST, 1); }
Save& Save::Tutorial(TutState stage, int step) { return With(TutData{step, stage, stage}); }
Save& Save::GiftClaimedToday() {
  return With(NextDay{Now().Ticks()}).With(DailyGift_Json{.isReceived = true});
}

Save& Save::Gold(int amount) {
  return EditGame([=](GameData& game) { game.gold = amount; });
}

Save& Save::Gems(int amount) {
  return EditGame([=](GameData& game) { game.gem = amount; });
}

Save& Save::Items(int hpPotions, int manaPotions, int beans) {
  return EditGame([=](GameData& game) {
    game.hpItem = hpPotions;
    game.manaItem = manaPotions;
    game.beanItem = beans;
  });
}

Save& Save::Hero(int id, int level) {
  return EditGame([=](GameData& game) {
    game.lstHero.at(id).unlocked = true;
    game.lstHero.at(id).level = level;
  });
}

Save& Save::Party(int first, int second, int third) {
  return EditGame([=](GameData& game) {
    game.lstHerosSelected = {first, second, third};
    for (const int id : game.lstHerosSelected) {
      // A negative id stands for a slot without a hero, so there is nothing to unlock. An id past
      // the end of the list throws from `at`.
      if (id >= 0) game.lstHero.at(id).unlocked = true;
    }
  });
}

Save& Save::StoryLevel(ModeState difficulty, int frontier, int stars) {
  Edit(StoryModeInfo::New(CSVReader{}.Load_StoryMode_CSV()), [=](StoryModeInfo& story) {
    // A frontier of 5 with 3 stars fills indexes 0 to 3 and makes a total of 12 below. A frontier
    // of 1 fills none.
    for (int won = 0; won < frontier - 1; ++won) story.lstLevelStoryModeInfo.at(won)[difficulty].star = stars;
  });
  // The frontier and the star total are kept in the game record, apart from the stars of each
  // level, so both records must be written to agree.
  return EditGame([=](GameData& game) {
    game.levelMode.levelGames[difficulty] = frontier;
    game.levelMode.numberStars[difficulty] = stars * (frontier - 1);
  });
}

Save& Save::TowerFloor(int floor) {
  return EditTower([=](TowerModeData& tower) { tower.level = floor; });
}

Save& Save::Stamina(int points, int secondsWaited) {
  return EditTower([=](TowerModeData& tower) {
    tower.stamina = points;
    // The wait is made by dating the stamina clock back from the save's own moment, not from the
    // machine's time.
    tower.timeBuffStamina = Now().AddSeconds(-secondsWaited).Ticks();
  });
}

Save& Save::Tickets(int count) { return With(EndlessModeData{count}); }
Save& Save::OnlineSeconds(int seconds) { return With(TimeReward{._time = seconds}); }

void ReadStored(AnyRecord record) {
  if (FromJson(Prefs::GetString(KeyOf(record)), record) != Reading::damaged) return;
  throw Fault(std::string(KeyOf(record)) + " is not soundly stored");
}

int SavedGame::Stars(ModeState difficulty, int level) const {
  // Levels count from 1 and the list from 0.
  return story.lstLevelStoryModeInfo.at(level - 1)[difficulty].star;
}

SavedGame Saved() {
  // The game record fills the base part, so its fields can be read straight from the result.
  SavedGame saved{Stored<GameData>()};
  saved.tutorial = Stored<TutData>();
  saved.story = Stored<StoryModeInfo>();
  saved.quests = Stored<Quest>();
  saved.dailyGift = Stored<DailyGift_Json>();
  saved.tower = Stored<TowerModeData>();

  // These are copies for short reading in tests; they don't follow later changes to the records.
  saved.easyLevel = saved.levelMode.levelGames[ModeState::easy];
  saved.towerFloor = saved.tower.level;
  saved.stamina = saved.tower.stamina;
  saved.tickets = Stored<EndlessModeData>().ticket;
  return saved;
}

}  // namespace astrion
