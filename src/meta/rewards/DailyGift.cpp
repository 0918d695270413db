/*
 * Works out what a row of the gift ladder gives at this moment. A row in `kHeroDays` gives its
 * first locked hero, or a fallback once all three are owned; other rows take their prize from the
 * daily gift table. Nothing is kept between calls, so the same row can answer differently after an
 * unlock.
 */
#include "meta/rewards/DailyGift.h"

#include <algorithm>

#include "core/progress/DataManager.h"
#include "core/rules/Saturate.h"
#include "engine/store/Prefs.h"

namespace astrion {
namespace {

struct HeroDay {
  int row;
  std::array<int, 3> heroes;  // the first that is still locked is given
  Reward whenAllAreOwned;
};

constexpr HeroDay kHeroDays[] = {
    {2, {1, 2, 4}, {ProductId::gold, 20000}},
    {5, {3, 7, 11}, {ProductId::gem, 200}},
};

const HeroDay* FindHeroDay(int row) {
  const auto* found = std::ranges::find(kHeroDays, row, &HeroDay::row);
  return found == std::end(kHeroDays) ? nullptr : found;
}

std::optional<int> CheckHeroDaily(const HeroDay& day) {
  // On row 2, with hero 1 unlocked and hero 2 locked, this gives 2 whatever the state of hero 4.
  for (const int hero : day.heroes) {
    if (!DataManager::instance->CheckHeroUnlocked(hero)) return hero;
  }
  return std::nullopt;
}

DailyGift ForThisLadder(Reward first) {
  // Until a ladder number is stored, the 1 leaves the amounts as they are. With 2 stored, the
  // fallback of 20000 gold becomes 40000.
  const int ladder = Prefs::GetInt(KeyDatas::key_reset_dailyreward, 1);
  return {{first.idProduct, SaturatedProduct(first.number, ladder)}};
}

}  // namespace

bool IsHeroDay(int row) { return FindHeroDay(row) != nullptr; }

DailyGift GiftOfDay(int row) {
  const HeroDay* heroDay = FindHeroDay(row);
  if (!heroDay)
    return ForThisLadder({Data::dailyGiftDatas.at(row).idProduct, Data::dailyGiftDatas[row].number});

  if (const auto hero = CheckHeroDaily(*heroDay)) return {{ProductId::OfHero(*hero), 1}, hero};
  return ForThisLadder(heroDay->whenAllAreOwned);
}

}  // namespace astrion
