/*
 * Shows the gold and gem balances side by side, gold on the left, with or without buttons. Purse
 * draws one balance, PurseButton wraps it in a tappable area, and the public functions differ in
 * who handles the taps: a CoinManager, the caller's handlers, or nobody.
 */
#include "templates/kit/CurrencyBar.h"

#include "templates/kit/Indicators.h"
#include "templates/kit/Plaques.h"

namespace astrion::kit {
namespace {

constexpr Vec2 kPurse{320, 72};
// Measured from the middle of the bar to the middle of a purse, which leaves 40 between the two.
constexpr float kPurseOffset = 180;

// Room for a button is taken from the right alone. With 54 the text narrows from 226 to 172 and
// its centre moves from 20 to -7, so its left edge stays at -93.
Node& Purse(Node& bar, float x, std::string_view icon, BalanceType type, float roomForButton) {
  Node& purse = Pill(bar, icon, {x, 0, kPurse.x, kPurse.y});
  Balance(purse, type, kValue, {.x = 20 - roomForButton / 2, .y = 1, .w = 226 - roomForButton});
  return purse;
}

// The whole purse is the button, for it is small enough.
void PurseButton(Node& bar, float x, std::string_view icon, BalanceType type, RedPointType dot,
                 Handler more) {
  Node& button = Tappable(bar, std::move(more), {x, 0, kPurse.x, Control::kSmallestTouchArea}).node;
  // At 0, because the button around it already stands at x.
  Node& purse = Purse(button, 0, icon, type, 54);
  Image& plus = Picture(purse, "ui/button_green", {-32, -2, 76, 82, kRight});
  plus.borderScale = 0.7f;
  Picture(plus.node, "icons/plus", {.y = 5, .w = 52});
  Dot(plus.node, dot, {-4, -4, 38, 38, kTopRight});
}

void AddPurseButtons(Node& bar, Handler moreGold, Handler moreGems) {
  PurseButton(bar, -kPurseOffset, "icons/gold", BalanceType::gold, RedPointType::gold_free,
              std::move(moreGold));
  PurseButton(bar, kPurseOffset, "icons/gem", BalanceType::gem, RedPointType::gem_free, std::move(moreGems));
}

}  // namespace

CoinManager& CurrencyBar(Node& parent, Place place) {
  auto& coins = Group(parent, place).Add<CoinManager>();
  AddPurseButtons(coins.node, HANDLER(coins, ButtonShop_Gold), HANDLER(coins, ButtonShop_Gem));
  return coins;
}

// Spans -488 to -392, clear of the gold purse, which starts at -340.
void AddItemsButton(CoinManager& bar) {
  RoundButton(bar.node, "icons/hp_potion", Tone::neutral, HANDLER(bar, ButtonShop_Energy),
              {.x = -440, .w = 96});
}

Node& CurrencyBar(Node& parent, Place place, Handler moreGold, Handler moreGems) {
  Node& bar = Group(parent, place);
  AddPurseButtons(bar, std::move(moreGold), std::move(moreGems));
  return bar;
}

// An offset under 160 would make the purses overlap.
Node& Balances(Node& parent, Place place, float offset) {
  Node& bar = Group(parent, place);
  Purse(bar, -offset, "icons/gold", BalanceType::gold, 0);
  Purse(bar, offset, "icons/gem", BalanceType::gem, 0);
  return bar;
}

}  // namespace astrion::kit
