// Starts the player's progress on any store, and uses it. The input is lines of "key=value".

#include <charconv>
#include <sstream>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "engine/Engine.h"
#include "engine/base/Fault.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Prefs.h"
#include "engine/time/DateTime.h"

namespace astrion {
namespace {

// Splits each entry at its first '=', and a repeated key keeps its last value. Text that is a
// whole number in full is stored as one: "12" becomes a number, while "12x", an empty text or a
// number too big for 64 bits stays text.
Prefs::Values ReadStore(const std::string& input) {
  Prefs::Values values;
  std::istringstream lines(input);
  for (std::string key, text; std::getline(lines, key, '=') && std::getline(lines, text);) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A std::string has a '\0' after its last character, so end can be read even when the number
    // fills the text.
    values[key] = error == std::errc{} && *end == '\0' ? Prefs::Value(number) : text;
  }
  return values;
}

// The operations that index or count by what was stored.
void Use(DataManager& progress) {
  progress.OnNextDay();
  progress.ShowRedPoint_QuestAll();
  progress.ShowRedPoint_UpgradeHero();
  progress.AddGold(progress.GetGoldReward());
  progress.AddGem(progress.GetGemReward());
  progress.AddStamina(1);
  progress.SubStamina(1);
  progress.CheckShowPopupAstrionPassActive();
  progress.IsTowerRewardReceived(progress.towerModeData.level);
  progress.SetQuest_KillEnemy();
  progress.SetClaimDailyQuest(0);
  progress.SetClaimAchievement(0);

  const int leader = progress.ReturnIDHeroInSlotDefault()[0];
  progress.SetHeroLevelUp(leader);
  progress.SetTempUpgradeHero_Gold_Gem_UpdatePrice(leader);
  progress.SetTempUpgradeHero_UpdateStats(leader);

  // The level is chosen here because the win below is told only the mode and a 3.
  Controller::instance->levelGameSelected = progress.Frontier(ModeState::hard);
  progress.SetStoryMode_Win(ModeState::hard, 3);
}

// Returns the store that the run leaves behind.
Prefs::Values Run(const Prefs::Values& store) {
  // The time stands at the same moment in every run, so two runs can differ only by their stores.
  const ManualClock clock{DateTime::Of(2026, 3, 10, 12)};
  Engine engine({.clock = &clock});
  // The store is filled before the managers exist, so that they start from it.
  for (const auto& [key, value] : store) Prefs::Set(key, value);

  auto managers = std::make_unique<Node>("Managers");
  managers->AddChild().Add<DataManager>();
  managers->AddChild().Add<Controller>();
  // The managers are put together apart from the scene and join it as one tree, before the step
  // that precedes their use.
  Scenes::Root().Adopt(std::move(managers));
  engine.Step();
  Use(*DataManager::instance);
  engine.Quit();
  return Prefs::All();
}

// Tells by its key's ending whether an entry is one that was set aside as damaged.
bool IsSetAside(const Prefs::Values::value_type& entry) { return entry.first.ends_with(".corrupt"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // The first run may set entries aside, as its input can be anything. Those are removed, and the
  // second run starts on what the first one left. It must set nothing aside.
  Prefs::Values repaired = Run(ReadStore({data, size}));
  std::erase_if(repaired, IsSetAside);
  if (std::ranges::any_of(Run(repaired), IsSetAside))
    throw Fault("what one start stored, the next found damaged");
  return 0;
}

}  // namespace astrion
