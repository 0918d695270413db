/*
 * Tells what each rung of a star ladder needs and gives, and how far the player has climbed. The
 * rungs come from the tables, while progress keeps one position per difficulty, which is enough
 * because rungs are claimed in order.
 */
#include "meta/story/StarRewards.h"

#include "core/progress/DataManager.h"
#include "core/tables/Data.h"

namespace astrion::StarRewards {
namespace {

struct StandIn {
  int idHero;
  Reward reward;
};

constexpr StandIn kStandIns[] = {{1, Data::starRewardDassoHero}, {3, Data::starRewardTrivokHero}};

const Struct_Data::StarRewardOfMode& RowOf(ModeState difficulty, int row) {
  return Data::starRewardData[difficulty].starRewardOfModes.at(row);
}

const Struct_Json::LevelMode& Progress() { return DataManager::instance->gameData.levelMode; }

}  // namespace

int Needed(ModeState difficulty, int row) { return RowOf(difficulty, row).numberNeed; }

Reward RewardAt(ModeState difficulty, int row) {
  const auto& listed = RowOf(difficulty, row);
  for (const auto& [idHero, reward] : kStandIns) {
    // Checked at every call, so a rung's prize changes as soon as its hero is unlocked elsewhere.
    if (listed.idProduct == ProductId::OfHero(idHero) && DataManager::instance->CheckHeroUnlocked(idHero))
      return reward;
  }
  return {listed.idProduct, listed.numberReward};
}

// At position 2, rows 0 and 1 are claimed and row 2 is next.
bool IsClaimed(ModeState difficulty, int row) { return row < Progress().curPosStarRewards[difficulty]; }

std::optional<int> NextRow(ModeState difficulty) {
  const int row = Progress().curPosStarRewards[difficulty];
  return row < Struct_Data::StarRewardData::tiers ? std::optional(row) : std::nullopt;
}

bool CanClaim(ModeState difficulty) {
  const auto row = NextRow(difficulty);
  // The row is tested first, since an empty one must not be dereferenced.
  return row && Progress().numberStars[difficulty] >= Needed(difficulty, *row);
}

}  // namespace astrion::StarRewards
