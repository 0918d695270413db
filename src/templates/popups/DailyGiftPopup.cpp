/*
 * Builds the daily gift popup: a dialog with a grid of day cells, a crown behind its ribbon and a
 * close button. Each cell holds the layers for all its states at once, and their nodes are stored
 * in its `ItemDailyGift`, which can then switch them without building anything. Layers are added
 * from back to front, so the order of the calls in `DayCell` decides what covers what.
 */
#include "core/looks/Looks.h"
#include "core/tables/Data.h"
#include "engine/ui/Canvas.h"
#include "meta/rewards/PopupDailyGift.h"
#include "templates/Templates.h"
#include "templates/kit/Kit.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using namespace kit;

// The pitch leaves 32 units between columns and 30 between rows.
constexpr Vec2 kCellSize{336, 300}, kCellPitch{368, 330};
constexpr int kColumns = 3;
// One picture for each day, indexed by row; a day without an entry would pass a null string on as
// the sprite's path.
constexpr const char* kDayPictures[Data::dailyGiftDays] = {"products/gold_1", "products/gold_2",
                                                           "products/gold_6", "products/gold_4",
                                                           "products/gold_5", "products/gem_2"};

void DayCard(Node& parent, std::string_view card, Color header) {
  Backing(parent, card);
  CardHeader(parent, kCellSize.x, header);
}

void Twinkle(Node& parent, Place place, float period) {
  Pulse(Picture(parent, "ui/sparkle", place).node, 0.45f, period);
}

Node& TodaysCard(Node& cell) {
  Node& today = Cover(cell);
  Pulse(Glow(today, Rgb(0xffa51c), {0, 0, 620, 570}).node, 0.06f, 1.4f);
  Picture(today, "ui/frame", {0, 2, kCellSize.x + 14, kCellSize.y + 10}).color = kPaleGold;
  DayCard(today, "ui/card_gold", Rgb(0xff8f24));
  // The rays are wider than the card, so they go into a clipped window; the twinkles are added to
  // the card itself and are not cut off.
  Node& window = Cover(today).Stretch(8, 62, 8, 14);
  window.Add<Clip>();
  Rays(window, kWhite.WithAlpha(0.8f), {.y = 20, .w = 420});
  // The periods differ so that the three sparkles do not pulse in step.
  Twinkle(today, {36, 62, 36}, 1.1f);
  Twinkle(today, {134, 56, 24}, 0.8f);
  Twinkle(today, {130, -38, 30}, 1.3f);
  return today;
}

// The hero rises out of the card, from the waist up.
void HeroOnCard(Node& cell, ItemDailyGift& item) {
  item.objHero = Cover(cell);
  Node& window = Cover(*item.objHero).Stretch(6, 60, 6, 44);
  window.Add<Clip>();
  item.objPowerup = Group(window, {.y = 10});
  Glow(*item.objPowerup, kWhite.WithAlpha(0.7f), {.w = 320});
  item.power_up = Group(*item.objPowerup, {});
  Spin(Group(*item.power_up, {}), 120);
  // Child 0 is the spinning group made just above, so nothing may be added to `power_up` before
  // it. The spin is on the inner node and the pulse on the outer one.
  Rays(item.power_up->Child(0), kEnergy, {.w = 400});
  Pulse(*item.power_up, 0.15f, 0.3f);

  Node& stand = Group(window, {-6, -80});
  // Only the stand is mirrored; the name plate and the amount hang from `objHero`, so their text
  // still reads the right way.
  stand.scale.x = -1;
  item.skeleton = Looks::AddPuppet(stand, {}, 290);

  Node& plate = Picture(*item.objHero, "ui/plate", {0, 48, 300, 64, kBottom}).node;
  item.valueByHero = Group(*item.objHero, {.x = -48, .y = -32, .anchor = kTopRight});
  item.valueByHero->SetScale(0.8f);
  item.txtHeroName = Text(plate, "", kCaption, {.y = 1});
}

ItemDailyGift& DayCell(Node& dialog, int row) {
  // Days fill the grid from the top left, three to a line: row 0 lands at (-368, 112), and row 4
  // in the middle of the second line at (0, -218).
  const Vec2 place = Vec2{row % kColumns - 1, -(row / kColumns)} * kCellPitch + Vec2{0, 112};
  Node& cell = Group(dialog, {place.x, place.y, kCellSize.x, kCellSize.y});
  auto& item = cell.Add<ItemDailyGift>();
  const bool isHeroDay = IsHeroDay(row);

  item.imgBG = cell.Add<Image>(Sprite::Load(isHeroDay ? "ui/card_purple" : "ui/card_blue"));
  CardHeader(cell, kCellSize.x, Rgb(isHeroDay ? 0x7038dc : 0x3f88f6));
  // Today's card and then the claimed card cover the plain one, while the icon and texts added
  // later stay visible on either of them.
  item.highlight = TodaysCard(cell);
  item.objBGClaimed = Cover(cell);
  DayCard(*item.objBGClaimed, "ui/card_tan", Rgb(0xc49e84));

  item.imgIcon = Picture(cell, kDayPictures[row], {.y = 10, .w = 170});
  // The claim button takes the amount's place, so the picture makes room for the amount beside it.
  WhileShown(*item.highlight, [picture = Ref<Node>(item.imgIcon->node)](bool isToday) {
    if (picture) picture->position = isToday ? Vec2{-72, 20} : Vec2{0, 10};
  });
  if (isHeroDay) HeroOnCard(cell, item);
  // The amount has alternative homes: at the foot, beside the claim button and, on hero days only,
  // by the hero. `valueByHero` is not set for other days. The text is created at the foot.
  item.valueAtFoot = Group(cell, {.y = 46, .anchor = kBottom});
  item.valueOnButton = Group(cell, {82, 10});
  item.txtValue = Text(*item.valueAtFoot, "", kValue.Sized(44), {.w = 156});

  // Half transparent and added after the icon, so it fades the gift under the check mark, while
  // the day's name and the claim button come later and stay clear of it.
  item.objBGDark = Cover(cell);
  Picture(*item.objBGDark, "ui/rounded", {0, -28, kCellSize.x - 16, kCellSize.y - 80}).color =
      Rgb(0xe6cda6).WithAlpha(0.5f);
  Picture(*item.objBGDark, "icons/check", {78, -14, 124});

  item.txtDay = Text(cell, "", kCaption.Sized(34), {.y = -33, .anchor = kTop});
  item.objClaim = TextButton(cell, "Claim", Tone::green, HANDLER(item, ButtonClaim).NumberedBy(item.id),
                             {0, 42, 304, 92, kBottom})
                      .node;
  return item;
}

void BuildPopupDailyGift(Node& root, PopupDailyGift& popup) {
  Node& dialog = Dialog(root, popup, "Daily Gift", {1240, 860});
  // Replaces the height that `Dialog` chose, lowering this tall popup to leave room above for the
  // ribbon and the crown.
  dialog.position.y = -52;
  Node& crown = Picture(dialog, "products/gift", {.y = 88, .w = 140, .anchor = kTop}).node;
  // The ribbon was the last child that `Dialog` added and the crown now follows it, so taking the
  // last index but one swaps the two. This holds only while the crown is the first thing added
  // after `Dialog`.
  crown.SetSiblingIndex(dialog.ChildCount() - 2);  // behind the ribbon
  Text(dialog, "Come back every day for a greater gift!", kBody.Sized(32),
       {.y = -126, .w = 900, .anchor = kTop});

  for (int row = 0; row < Data::dailyGiftDays; ++row) popup.itemDailyGifts.emplace_back(DayCell(dialog, row));
  // Taken from the first cell, so the loop must have run and there must be at least one day.
  popup.objButtonDay1 = popup.itemDailyGifts.front()->objClaim;
  popup.objButtonClose = CloseButton(dialog, HANDLER(popup, ButtonClose)).node;
}

}  // namespace

void RegisterDailyGiftPopup() { RegisterPopup(BuildPopupDailyGift); }

}  // namespace astrion
