/*
 * Loads the game's tables and the player's records at the start, and gives access to table rows by
 * id. `Awake` runs `LoadData` once for the persistent instance; each record then goes through
 * `Load`, which supplies a new player's values and, for some, a repair step. Later loaders lean on
 * what earlier ones filled, so their order matters. The repairs bring saved numbers back within
 * what the current tables hold.
 */
#include "core/progress/DataManager.h"

#include <algorithm>

#include "core/flow/Persistent.h"
#include "core/progress/RecordStore.h"
#include "core/progress/Reminders.h"
#include "core/rules/Calculator.h"
#include "core/tables/CSVReader.h"
#include "core/tables/Chapters.h"
#include "core/tables/Roster.h"
#include "engine/base/Fault.h"
#include "engine/time/DateTime.h"

namespace astrion {

using namespace Struct_Json;
using RecordStore::Store;

namespace {

// The new player's values go in before the store is read. `mend` checks the record and returns
// true if it changed anything.
template <class Record>
void Load(Record& record, Record fresh = {}, const std::function<bool()>& mend = {}) {
  record = std::move(fresh);
  RecordStore::Load(&record, mend);
}

// The game looks rows up by id without asking, so a table that stops short is refused at the start.
void RequireRows(const std::string& file, const auto& rows, int needed) {
  if (std::ssize(rows) < needed) throw Fault(file + " needs " + std::to_string(needed) + " rows");
}

// Remembers whether any value had to be put right.
struct Mender {
  bool mended = false;

  // `exchange` writes the usable value and returns the old one, so only a real change counts, and
  // `|=` keeps an earlier one. `Cap` of 12 at 10 writes 10 and sets `mended`; of 7 at 10 it does
  // neither.
  void Set(int& value, int usable) { mended |= std::exchange(value, usable) != usable; }
  void Cap(int& value, int most) { Set(value, std::min(value, most)); }
};

// A tutorial record that has lost its stage reads as this lesson, whose only way on is the first day's gift.
void SkipLessonWithoutGift(DataManager& progress) {
  // The gift is still there only on day 0 and while not received.
  const bool hasGift = progress.dailyGift_Json.day == 0 && !progress.dailyGift_Json.isReceived;
  if (progress.tutData.curState != TutState::tut_1_DailyGift || hasGift) return;
  if (progress.tutData.saveState == TutState::tut_1_DailyGift) progress.ChangeSaveTutState(TutState::outTut);
  progress.ChangeCurTutState();
}

}  // namespace

void DataManager::Awake() {
  if (!BecomePersistentInstance(*this)) return;
  LoadData();
  Reminders::Schedule();
}

// The tables come first, since the records are checked against them.
void DataManager::LoadData() {
  GetHeroData();
  GetEnemyData();
  GetStoryModeData();
  GetProductData();

  GetTutData();
  GetNextDay();
  GetGameData();
  GetStoryModeInfo();
  GetQuestData();
  GetDailyGiftData();
  // Needs both the tutorial and the daily gift records, so it cannot move above either loader.
  SkipLessonWithoutGift(*this);
  GetSpinData();
  GetX2PackAfterBuy();
  GetPackBuyOneTimes();
  GetAstrionPass();
  GetAudioData();
  GetEndlessMode();
  GetTowerModeData();
  GetTowerModeInfo();
  GetTimeReward();
  GetTempUpgradeHero();

  // Repeated at every start, so the first hero is open whatever the record says. The party repair
  // falls back on this same hero.
  gameData.lstHero.front().unlocked = true;
  Store(&gameData);
}

void DataManager::GetHeroData() {
  const CSVReader tables;
  heroData = tables.Load_HeroData_CSV();
  RequireRows(tables.csvHero, heroData.lstHero, Roster::heroes.size());
}

void DataManager::GetEnemyData() {
  const CSVReader tables;
  enemyData = tables.Load_EnemyData_CSV();
  RequireRows(tables.csvEnemy, enemyData.lstEnemy, Roster::enemies.size());
}

void DataManager::GetStoryModeData() {
  const CSVReader tables;
  storyModeData = tables.Load_StoryMode_CSV();
  // Asks for one row more than there are levels; `GetGameData` likewise caps the frontier at one
  // less than the row count.
  RequireRows(tables.csvStoryMode, storyModeData.lstLevel, Chapters::lastLevel + 1);
}

void DataManager::GetProductData() {
  const CSVReader tables;
  productData = tables.Load_Product_CSV();
  // Products are looked up by id, so the rows must reach the last enemy's product; the id just
  // past it serves as the count.
  RequireRows(tables.csvProduct, productData.lstProduct, ProductId::OfEnemy(Roster::enemies.size()));
}

// So that the first start is a new day.
void DataManager::GetNextDay() { Load(nextDay, {.time = DateTime::Now().AddDays(-1).Ticks()}); }

void DataManager::GetStoryModeInfo() { Load(storyModeInfo, StoryModeInfo::New(storyModeData)); }
void DataManager::GetDailyGiftData() { Load(dailyGift_Json); }
void DataManager::GetSpinData() { Load(spinData); }
void DataManager::GetX2PackAfterBuy() { Load(x2PackAfterBuy, X2PackAfterBuy::New()); }
void DataManager::GetPackBuyOneTimes() { Load(packsBuyOneTimes); }
void DataManager::GetAudioData() { Load(audioData); }
void DataManager::GetEndlessMode() { Load(endlessModeData); }
// A new player's wait for stamina is dated from now.
void DataManager::GetTowerModeData() { Load(towerModeData, {.timeBuffStamina = DateTime::Now().Ticks()}); }
void DataManager::GetTowerModeInfo() { Load(towerModeInfo, TowerModeInfo::New(enemyData)); }

// Runs before the game record is made: a store that already has one belongs to a player past the tutorial.
void DataManager::GetTutData() {
  const TutState stage = RecordStore::Has(GameData::key) ? TutState::outTut : TutState::tut_3_GamePlay;
  Load(tutData, {.curState = stage, .saveState = stage});
}

void DataManager::GetGameData() {
  Load(gameData, GameData::New(heroData), [this] {
    Mender mender;
    // A table of 181 rows caps each frontier at 180. The lower bound of 1 keeps the cap from
    // falling to 0 or below.
    const int lastLevel = std::max<int>(storyModeData.lstLevel.size() - 1, 1);
    for (int& frontier : gameData.levelMode.levelGames) mender.Cap(frontier, lastLevel);
    for (const Hero_Base& row : heroData.lstHero) mender.Set(gameData.lstHero[row.id].id, row.id);

    auto& party = gameData.lstHerosSelected;
    for (int& slot : party) {
      // Hero ids run from 0, so an id equal to the number of heroes is already out of range.
      // Negative slots count as empty and stay as they are.
      if (slot >= std::ssize(heroData.lstHero)) mender.Set(slot, kEmptySlot);
    }
    // Comes after the sweep, which may have emptied the last filled slot. With 6 heroes, a party
    // holding only hero 9 is emptied above and then gets hero 0 in front, so it is never left
    // without a hero.
    if (std::ranges::max(party) < 0) mender.Set(party.front(), 0);
    return mender.mended;
  });
}

void DataManager::GetQuestData() {
  Load(questData, Quest::New(), [this] {
    Mender mender;
    for (std::size_t row = 0; row < Data::quest_DailyQuest.size(); ++row) {
      // `countTimes` is held to the last tier's index: a quest with 3 tiers allows 2 at most.
      const int tiers = std::ssize(Data::quest_DailyQuest[row].quest_Datas);
      mender.Cap(questData.dailyQuests_Parent[row].countTimes, tiers - 1);
    }
    return mender.mended;
  });
}

void DataManager::GetAstrionPass() {
  Load(astrionPass);
  // A `second` of 0 means there is no pass to check. A pass that is no longer active is cleared
  // and stored at once, so the next start does not find it again.
  if (astrionPass.second == 0 || CheckShowPopupAstrionPassActive()) return;
  astrionPass = {};
  Store(&astrionPass);
}

void DataManager::GetTempUpgradeHero() {
  using namespace Calculator;
  // Entries are appended in table order but read by id in `StatsOf`, so rows must lie in id order.
  // A second call would append a second set, and `StatsOf` would go on reading the first.
  for (const Hero_Base& row : heroData.lstHero) {
    const auto [gold, gems] = ReturnPriceUpgradeHero_Gold_Gem_First(row.id);
    tempUpgradeHero.lstTempHeroStats.push_back({.priceGold = gold,
                                                .priceGem = gems,
                                                .atk = ReturnHeroStats_Atk_First(row.id),
                                                .mana = ReturnHeroStats_Mana_First(row.id),
                                                .hp = ReturnHeroStats_HP_First(row.id)});
  }
}

const Hero_Base& DataManager::HeroRow(int idHero) const { return heroData.lstHero.at(idHero); }
const Enemy_Base& DataManager::EnemyRow(int idEnemy) const { return enemyData.lstEnemy.at(idEnemy); }
// Level 1 is row 0. Level 0 or a level past the table makes `at` throw.
const Level& DataManager::LevelRow(int level) const { return storyModeData.lstLevel.at(level - 1); }
const Product& DataManager::ProductRow(int idProduct) const { return productData.lstProduct.at(idProduct); }
const TempHeroStats& DataManager::StatsOf(int idHero) const {
  return tempUpgradeHero.lstTempHeroStats.at(idHero);
}

void DataManager::Broadcast(std::initializer_list<RedPointType> dots) {
  for (const RedPointType dot : dots) actRedPoint.Emit(dot);
}

// Clamps before storing, so 1.4 is kept as 1. Any state but `music` changes the sound.
void DataManager::SetAudioData(AudioState state, float value) {
  (state == AudioState::music ? audioData.music : audioData.sound) = Clamp01(value);
  Store(&audioData);
}

}  // namespace astrion
