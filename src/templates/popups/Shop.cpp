/*
 * Builds the shop: one dialog with a row of tab buttons and, for each, a page laid over the same
 * spot. AddTab makes button and page and enters them in shop.tabs; AddGoods, AddCurrency and
 * AddPacks then fill the page with cards. Each card for sale is an ItemIAP made by AddCell, which
 * numbers it within its page, and that number goes along with the buy button's handler. Prices,
 * amounts and names are labels left for the shop's components to fill.
 */
#include "core/tables/Data.h"
#include "engine/ui/Canvas.h"
#include "meta/shop/Offers.h"
#include "meta/shop/ShopTabs.h"
#include "templates/Templates.h"
#include "templates/kit/CurrencyBar.h"
#include "templates/kit/Indicators.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"
#include "templates/kit/RewardCell.h"
#include "templates/popups/PackArt.h"

namespace astrion {
namespace {

using namespace kit;

// The tab buttons span the page exactly: 4 * 383 + 3 * 16 = 1580.
constexpr Vec2 kPage{1580, 640};
constexpr float kGap = 16, kGiftWidth = 340;
constexpr float kBeat = 0.035f;  // seconds between two pictures' entrances

struct Colours {
  const char* card;
  Color header;
};

// A card with its name across the top.
Label& Card(Node& cell, const Colours& colours, std::string name) {
  // The header takes its width from cell.size, so the cell needs its final size before this call.
  Backing(cell, colours.card);
  return Text(CardHeader(cell, cell.size.x, colours.header), std::move(name), kCaption, {.y = -3});
}

ItemIAP& AddCell(ShopIAP_Base& tab, Node& parent, Place place) {
  auto& cell = Group(parent, place).Add<ItemIAP>();
  cell._IAPShop_Base = tab;
  // The id is the cell's index in iAPItems, so it has to be read before the cell is appended.
  cell.id = static_cast<int>(tab.iAPItems.size());
  tab.iAPItems.emplace_back(cell);
  return cell;
}

// To be called after AddCell, as the handler is numbered by the cell's id. The button's lower edge
// stands 18 above that of the card.
void AddBuyButton(ItemIAP& cell, float x, float width) {
  constexpr float kHeight = Control::kSmallestTouchArea;
  cell.txtPrice = TextButton(cell.node, "", Tone::green, HANDLER(cell, ButtonBuy).NumberedBy(cell.id),
                             {x, kHeight / 2 + 18, width, kHeight, kBottom})
                      .label;
}

// Six cards in two rows, over the right of the page.
void AddGoods(ShopIAP_Goods& tab, const std::string& pictures, const Colours& colours, float width) {
  // Three columns with two gaps, two rows with one. Beside the gift, width is 1580 - 340 - 16 =
  // 1224, which makes cards of about 397 by 312; on the items page, at full width, they are 516
  // wide.
  const Vec2 size{(width - 2 * kGap) / 3, (kPage.y - kGap) / 2};
  for (int id = 0; id < 6; ++id) {
    // The items come in pairs, a few and a chest of them, which stand one above the other.
    const bool paired = tab.shopIAPState == ShopIAPState::item;
    // Unpaired goods fill the rows, so id 3 starts the second row; paired ones fill the columns,
    // so id 3 stands under id 2. The state is read from the tab here and must be set by the time
    // AddGoods runs.
    const auto column = static_cast<float>(paired ? id / 2 : id % 3),
               row = static_cast<float>(paired ? id % 2 : id / 3);
    // Measured from the right edge of the page: column 0 begins at -width and column 2 ends flush
    // with the edge. Rows lie 164 above and below the middle.
    ItemIAP& cell = AddCell(tab, tab.node,
                            {size.x / 2 - width + column * (size.x + kGap), (0.5f - row) * (size.y + kGap),
                             size.x, size.y, kRight});
    cell.txtName = Card(cell.node, colours, "");

    // The picture has the left of the card to itself; the terms stand in a column beside it.
    const float termsWidth = size.x * 0.45f, termsX = (size.x - termsWidth) / 2 - 18;
    // Half the card's width, but at most 230: a 397 card gets a picture of about 199, a 516 card
    // is held to 230.
    const Place spot{.x = -size.x * 0.235f, .y = -24, .w = std::min(size.x * 0.5f, 230.f)};
    Glow(cell.node, kWhite.WithAlpha(0.8f), spot);
    // The files are numbered from 1, the ids from 0.
    Arrive(Picture(cell.node, pictures + std::to_string(id + 1), spot).node,
           kBeat * static_cast<float>(id + 1));
    cell.txtNum = Text(cell.node, "", kValue.Sized(48), {.x = termsX, .y = -8, .w = termsWidth});
    AddBuyButton(cell, termsX, termsWidth);

    Image& tag = Picture(cell.node, "ui/button_red", {termsX, 56, 172, 50});
    tag.borderScale = 0.4f;
    Text(tag.node, "First buy x2", kSmall, {.y = 3, .w = 150});
    // Kept so that the tag can be taken away once the first purchase has been made.
    cell.objDoubled = tag.node;
  }
}

void AddCurrency(ShopIAP_Currency& tab, const std::string& currency, const Colours& colours, Handler watch) {
  // The goods leave free just the strip that the gift panel takes on the left, plus one gap.
  AddGoods(tab, "products/" + currency + "_", colours, kPage.x - kGiftWidth - kGap);

  Node& gift = Group(tab.node, {kGiftWidth / 2, 0, kGiftWidth, kPage.y, kLeft});
  Card(gift, {"ui/card_dark", Rgb(0xf0405a)}, "Daily Free");
  Glow(gift, colours.header, {0, 80, 330, 400});
  Rays(gift, kWhite.WithAlpha(0.55f), {.y = 80, .w = 330});
  Bob(Picture(gift, "products/" + currency, {.y = 80, .w = 230}).node, 8, 2.6f);
  tab.txtFreeAmount = Text(gift, "", kHeading.Sized(68), {.y = -100});

  const LabelledButton video =
      TextButton(gift, "", Tone::purple, std::move(watch), {0, 80, 304, 110, kBottom}, "icons/video");
  tab.btnWatchVideo = video.button;
  tab.imgWatchVideo = video.face;
  tab.txtWatchVideo = video.label;
  // Index 0 is the face the button starts with, index 1 the grey one for when no video is to be
  // had.
  tab.spriteList = {video.face.sprite, Sprite::Load("ui/button_neutral")};
}

// What comes with the starter pack's hero: the three items over the two currencies.
void ListSupplies(Node& cell, float y) {
  Node& items = Row(cell, {.y = y + 24}, 0);
  Node& currencies = Row(cell, {.y = y - 24}, 0);
  for (const Reward& reward : Data::starterDatas) {
    // The hero already stands on the card, so the list leaves him out.
    if (reward.idProduct == ProductId::OfHero(kStarterHeroes[0])) continue;
    const std::string amount = AmountText(reward.number);
    // An estimate of 16 per character, not a measurement: "100" gets 48, and its entry 106. The
    // text begins at 52, where the picture ends.
    const float width = 16.f * static_cast<float>(amount.size());
    // Relies on the order of the product ids: those above gem count as items, gem and those below
    // as currencies.
    Node& entry = Group(reward.idProduct > ProductId::gem ? items : currencies, {.w = width + 58});
    Picture(entry, "", {26, 0, 52, 52, kLeft}).sprite = ProductPicture(reward.idProduct);
    Text(entry, amount, kSmall.Left(), {.x = 23, .w = width});
  }
}

void AddPacks(ShopIAP_Packs& tab) {
  constexpr Colours kColours[] = {{"ui/card_gold", Rgb(0xff8a24)},
                                  {"ui/card_blue", Rgb(0x3a84f4)},
                                  {"ui/card_red", Rgb(0xe0304c)},
                                  {"ui/card_purple", Rgb(0x7a3ad8)}};
  Node& row = Row(tab.node, {}, kGap);
  // Runs on through all the cards instead of starting afresh. The first card comes at 0 and its
  // star at 0.035 s; the second card comes along with that star, and its own star and faces follow
  // one beat apart.
  float delay = 0;
  for (const PackArt& pack : kPackArt) {
    ItemIAP& cell = AddCell(tab, row, {.w = (kPage.x - 3 * kGap) / 4, .h = kPage.y});
    // The id doubles as the index into kColours, so a pack added to kPackArt needs a colour here
    // too.
    Card(cell.node, kColours[cell.id], pack.name);
    Arrive(cell.node, delay);
    // The rays are 520 wide and the card only 383, so without the clip they would spill over the
    // neighbours.
    Node& window = Cover(cell.node).Stretch(9, 61, 9, 200).Add<Clip>().node;
    Rays(window, kWhite.WithAlpha(0.8f), {.y = 10, .w = 520});
    Skeleton& star = HeroFigure(window, {.y = -100, .h = 226});
    ShowHero(star, pack.heroes.back());
    Arrive(star.node, delay += kBeat);
    Picture(cell.node, "ui/glass", {0, -128, cell.node.size.x - 20, 170}).borderScale = 0.7f;
    Text(cell.node, pack.caption, kHeading.Sized(30), {.y = -72});
    // The supplies are always those of the starter pack; another pack with a single hero would
    // show the same list.
    if (pack.heroes.size() == 1) {
      ListSupplies(cell.node, -146);
    } else {
      Node& faces = Row(cell.node, {.y = -146}, 8);
      for (const int idHero : pack.heroes)
        Arrive(PortraitCard(faces, idHero, {.w = 104}, kColours[cell.id].card), delay += kBeat);
    }
    AddBuyButton(cell, 0, 300);
  }

  Node& soldOut = Group(tab.node, {});
  Rays(soldOut, kGold.WithAlpha(0.7f), {.y = 70, .w = 520});
  Picture(soldOut, "products/pack_all_heroes", {.y = 70, .w = 360});
  Text(soldOut, "Every pack is yours!", kBody.Sized(56), {.y = -200, .w = 900});
  // Lies over the same page as the cards, for the tab to show in their stead when nothing is left
  // to buy.
  tab.objSoldOut = soldOut;
}

template <class Page>
Page& AddTab(PopupShopIAP& shop, Node& buttons, std::string name, std::string_view icon, Handler open) {
  const LabelledButton button =
      TextButton(buttons, std::move(name), Tone::gold, std::move(open), {.w = 383, .h = 104}, icon);
  // Hangs the page on shop.bgScale, so Dialog must have been given the shop first. The pages
  // overlap and the shop shows one at a time. Its lower edge is 60 above the dialog's.
  auto& page = Group(*shop.bgScale, {0, 60 + kPage.y / 2, kPage.x, kPage.y, kBottom}).template Add<Page>();
  shop.tabs.push_back({page, button.face});
  return page;
}

void BuildShop(Node& root, PopupShopIAP& shop) {
  Veil(root, kNight.WithAlpha(0.5f));
  // The shop shows the balances on its own frame; the screen's bar above it would read as a second one.
  for (int layer = 0; layer < 2; ++layer) {  // twice, for one is not dark enough where the bar stands
    Image& shade = Backing(root, "ui/shade");
    shade.color = kNight;
    // Raises the lower edge to the middle, so that only the upper half of the screen gets darker.
    shade.node.anchorMin.y = 0.5f;
  }
  Node& dialog = Dialog(root, shop, "Shop", {1710, 940}, 680);
  dialog.position.y = -56;
  CloseButton(dialog, HANDLER(shop, ButtonClose));
  shop.sprButtonLight = Sprite::Load("ui/button_gold");
  shop.sprButtonDark = Sprite::Load("ui/button_neutral");

  Node& buttons = Row(dialog, {.y = -174, .anchor = kTop}, kGap);
  auto& gold = AddTab<ShopIAP_Golds>(shop, buttons, "Gold", "icons/gold", HANDLER(shop, ButtonGoldShop));
  AddCurrency(gold, "gold", {"ui/card_gold", Rgb(0xff8a24)}, HANDLER(gold, BtnRewardGold));
  auto& gems = AddTab<ShopIAP_Gems>(shop, buttons, "Gems", "icons/gem", HANDLER(shop, ButtonGemShop));
  AddCurrency(gems, "gem", {"ui/card_purple", Rgb(0x7a3ad8)}, HANDLER(gems, BtnRewardGem));
  auto& items =
      AddTab<ShopIAP_Items>(shop, buttons, "Items", "icons/hp_potion", HANDLER(shop, ButtonItemShop));
  AddGoods(items, "products/item_", {"ui/card_blue", Rgb(0x3a84f4)}, kPage.x);
  AddPacks(AddTab<ShopIAP_Packs>(shop, buttons, "Packs", "icons/crown", HANDLER(shop, ButtonPackShop)));

  // Children 0 and 1 are the Gold and Gems buttons because those tabs are added first; a change of
  // the tab order must be followed here.
  Dot(buttons.Child(0), RedPointType::gold_free);
  Dot(buttons.Child(1), RedPointType::gem_free);
  Balances(dialog, {.y = -20, .anchor = kTop}, 570);
}

}  // namespace

void RegisterShop() { RegisterPopup(BuildShop); }

}  // namespace astrion
