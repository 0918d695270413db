/*
 * Builds two popups: the question whether to unlock something at a price, and the line-up of both
 * parties before a fight. Icon, price, level and avatar strips are stored in the popup components,
 * which give them their content, and the buttons call back into the same components.
 */
#include "meta/heroes/PopupBuy.h"
#include "meta/story/PopupFighting.h"
#include "templates/Templates.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using namespace kit;

void BuildPopupBuy(Node& root, PopupBuy& popup) {
  Node& dialog = Dialog(root, popup, "Unlock", {980, 720});
  popup.txtContent = Body(dialog, "", {.y = 180, .h = 70});

  Node& well = Alcove(dialog, {0, 0, 820, 260}, Rgb(0x9a7aff));
  // Made without a sprite; the popup must set one along with the price and the text.
  popup.imgIcon = Picture(well, "", {-120, 4, 190, 190});
  Bob(popup.imgIcon->node, 6, 2.4f);
  popup.txtPrice = Text(well, "", kTitle.Sized(104), {.x = 110, .w = 270});
  YesNo(dialog, HANDLER(popup, ButtonYes), HANDLER(popup, ButtonNo));
}

// The first to fight stands large and nearest the middle, with the other two behind.
ItemAvatarFighting& AddSide(Node& dialog, HeroType side) {
  const bool isPlayer = side == HeroType::player;
  // Every x on the card is multiplied by this, so one layout serves both sides as mirror images:
  // the player's card sits at -335 with its large cell at +50, the opponents' at +335 with theirs
  // at -50.
  const float outward = isPlayer ? -1 : 1;
  Node& card = Picture(dialog, isPlayer ? "ui/card_blue" : "ui/card_red", {outward * 335, 50, 650, 470}).node;
  CardHeader(card, card.size.x, Rgb(isPlayer ? 0x2f7cf0 : 0xea2f4c));
  Text(card, isPlayer ? "Your party" : "Opponents", kValue.Sized(36), {.y = -33, .anchor = kTop});
  Rays(card, kWhite.WithAlpha(0.7f), {outward * -50, -26, 420});

  auto& strip = Group(card, {.y = -26}).Add<ItemAvatarFighting>();
  // The order of these calls is the order of the cells in the strip, so the large one has to be
  // added first.
  AddAvatarCell(strip, side, {outward * -50, 0, 310});
  AddAvatarCell(strip, side, {outward * 205, 94, 170});
  AddAvatarCell(strip, side, {outward * 205, -90, 170});
  return strip;
}

void BuildPopupFighting(Node& root, PopupFighting& popup) {
  popup.isShowBanner = true;
  Node& dialog = Dialog(root, popup, "", {1460, 840});
  // Picks up the title that Dialog made from the empty string. It has to happen before AddSide and
  // the buttons bring in labels of their own, among which the search could find a wrong one.
  popup.txtLevel = dialog.GetInChildren<Label>();
  popup.itemAvatarFighting_Players = AddSide(dialog, HeroType::player);
  popup.itemAvatarFighting_Enemies = AddSide(dialog, HeroType::enemy);
  Pulse(Picture(dialog, "hud/vs", {.y = 30, .w = 270}).node, 0.06f, 1.6f);

  TextButton(dialog, "+20% Attack", Tone::purple, HANDLER(popup, ButtonVideo), {-335, 140, 540, 140, kBottom},
             "icons/video")
      .label.fontSize = 50;
  popup.objButtonFight = TextButton(dialog, "FIGHT", Tone::gold, HANDLER(popup, ButtonFight),
                                    {335, 140, 540, 140, kBottom}, "icons/swords")
                             .node;
  CloseButton(dialog, HANDLER(popup, ButtonClose));
}

}  // namespace

void RegisterPartyPopups() {
  RegisterPopup(BuildPopupBuy);
  RegisterPopup(BuildPopupFighting);
}

}  // namespace astrion
