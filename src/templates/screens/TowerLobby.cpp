/*
 * Builds the tower mode's lobby and the popup that sells stamina. The lobby is three columns:
 * party and purify panels on the left, the scrolling tower in the middle, the opponent, stamina
 * and play buttons on the right. Each helper adds its part under the root and stores the labels,
 * images and buttons that change later in UITowerMode or ItemTowerMode, so most texts start out
 * empty. The tower is built first and the header and currency bar last, which keeps the scrolling
 * floors beneath them.
 */
#include <fmt/format.h>

#include "core/progress/Stamina.h"
#include "core/tables/Data.h"
#include "core/ui/BalanceText.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollView.h"
#include "meta/challenge/ItemTowerMode.h"
#include "meta/challenge/PopupBuyStamina.h"
#include "meta/challenge/UITowerMode.h"
#include "meta/rewards/ItemReward.h"
#include "meta/shop/Offers.h"
#include "templates/Templates.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/CurrencyBar.h"
#include "templates/kit/Indicators.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"
#include "templates/kit/RewardCell.h"
#include "templates/screens/LobbyParts.h"

namespace astrion {
namespace {

using namespace kit;

// Side panels reach from 650 - 270 = 380 to 920, so they begin exactly where the tower's window,
// 760 wide around zero, ends.
constexpr float kSideX = 650;
constexpr float kSideWidth = 540;

// The icons for a floor's three states share this one spot, so they would cover each other if more
// than one were active.
Node& Doorway(Node& floor, std::string_view icon, float size) {
  return Picture(floor, icon, {.y = 10, .w = size}).node;
}

// Builds one storey with the pictures for each of its states. The number and texts are not set
// here: the labels start empty, and the locked background is just the starting picture.
ItemTowerMode& Floor(Node& column) {
  auto& floor = Group(column, {.w = 560, .h = 180}).Add<ItemTowerMode>();
  Node& storey = floor.node;
  storey.Add<UIButton_NotAnim>().onClick = HANDLER(floor, ButtonClick).NumberedBy(floor.id);
  floor.sprConquered = Sprite::Load("tower/floor");
  floor.sprAvailable = Sprite::Load("tower/floor_current");
  floor.sprCannotProceed = Sprite::Load("tower/floor_locked");
  floor.imgBG = Backing(storey, "tower/floor_locked");

  floor.objConquered = Doorway(storey, "icons/check", 84);
  floor.objCannotProceed = Doorway(storey, "icons/lock", 72);
  floor.objAvailable = Doorway(storey, "icons/swords", 104);
  Pulse(*floor.objAvailable, 0.1f, 1.1f);

  // The frame is 576 wide on a floor of 560, so it stands out by 8 on each side. The pointer hangs
  // under the same node and therefore shows and hides with the frame.
  floor.objOutline = Group(storey, {});
  Picture(*floor.objOutline, "ui/frame", {.w = 576, .h = 180}).color = kEnergy;
  Node& pointer = Group(*floor.objOutline, {.x = -322});
  // The group is turned rather than the picture, so the bobbing happens along the turned axes and
  // the pointer keeps its angle.
  pointer.rotation = 90;
  Bob(Picture(pointer, "ui/pointer", {.w = 76}).node, 8, 1);

  floor.txtLevel = Text(Picture(storey, "ui/plate", {0, -62, 200, 54}).node, "", kCaption.Sized(30));
  // At x = 312 the flag stands beyond the floor's right edge at 280, opposite the pointer on the
  // left.
  floor.objFlag = Picture(storey, "tower/flag", {.x = 312, .y = 4}).node;
  floor.txtFlag = Text(*floor.objFlag, "", kCaption, {.x = -4, .y = 32, .w = 60});
  return floor;
}

void Tower(Node& root, UITowerMode& lobby) {
  Node& window = Group(root, {.w = 760});
  // Anchoring the lower edge to 0 and the upper to 1 stretches the window over the full height of
  // the root, whatever the window size; only the width is fixed.
  window.anchorMin.y = 0;
  window.anchorMax.y = 1;
  auto& list = window.Add<ScrollView>(Axis::vertical);
  list.content.Add<ListLayout>(Axis::vertical, 0).padding = 40;
  lobby.list = list;

  Picture(list.content, "tower/roof");
  // The vector gets its full size first, because the loop below fills it from the last index down.
  lobby.itemTowerModes.resize(Data::towerTopFloor);
  // The list runs from top to bottom, so the highest floor is added first. With three floors the
  // order is roof, 2, 1, 0, base, while itemTowerModes still has the lowest floor at index 0.
  for (int id = Data::towerTopFloor - 1; id >= 0; --id) lobby.itemTowerModes[id] = Floor(list.content);
  Picture(list.content, "tower/base");

  // The floors fade as they pass behind the header.
  Image& shade = Backing(root, "ui/shade");
  shade.color = kNight.WithAlpha(0.9f);
  // Starting at 0.74 of the height, the shade covers the upper 26 percent of the root.
  shade.node.anchorMin.y = 0.74f;
}

// A pill with a currency's icon; returns its amount.
Label& Amount(Node& parent, std::string_view icon, Place place) {
  Node& pill = Pill(parent, icon, {place.x, place.y, 210, 64, place.anchor});
  return Text(pill, "", kValue.Sized(36), {.x = 22, .w = 136});
}

void Guardian(Node& root, UITowerMode& lobby) {
  Node& panel = Picture(root, "ui/glass", {kSideX, 76, kSideWidth, 650}).node;
  Glow(panel, Rgb(0xff5a6c, 0.55f), {0, 0, 520, 480});
  // The figure is kept in the lobby without a hero chosen here; only its place, height and
  // direction are settled.
  lobby.enemyPuppet = HeroFigure(panel, {.y = -176, .h = 330});
  lobby.enemyPuppet->node.scale.x = 1;  // facing the tower

  lobby.imgAvatarEnemy = OpponentPortrait(panel, {84, -82, 128, 128, kTopLeft});
  // Name and level start at 70 - 175 = -105 from the panel's middle, just right of the portrait,
  // whose edge lies at -270 + 84 + 64 = -122.
  lobby.txtLevelName = Text(panel, "", kHeading.Left(), {.x = 70, .y = -56, .w = 350, .anchor = kTop});
  lobby.txtEnemyName =
      Text(panel, "", kCaption.Sized(36).Left(), {.x = 70, .y = -108, .w = 350, .anchor = kTop});

  Text(panel, "Rewards", kHeading.Sized(34), {.y = 118, .anchor = kBottom});
  lobby.txtGoldReward = Amount(panel, "icons/gold", {.x = -116, .y = 58, .anchor = kBottom});
  lobby.txtGemReward = Amount(panel, "icons/gem", {.x = 132, .y = 58, .anchor = kBottom});
}

void StaminaMeter(Node& root, UITowerMode& lobby) {
  auto& stamina = Pill(root, "icons/stamina", {kSideX + 10, -300, kSideWidth - 30, 72}).Add<Stamina>();
  Text(stamina.node, "Stamina", kNote.Left(), {.x = -110, .w = 140});
  Balance(stamina.node, BalanceType::stamina, kValue.Left(), {.x = 10, .w = 90});
  stamina.txtTime = Text(stamina.node, "", kValue.Sized(36).Colored(kEnergy), {.x = 174, .w = 120});
  // The hourglass is a child of the time label, so it moves and disappears together with it.
  Picture(stamina.txtTime->node, "icons/hourglass", {.x = -22, .w = 48, .anchor = kLeft});
  lobby.stamina = stamina;
}

void Purify(Node& root, UITowerMode& lobby) {
  Node& panel = Picture(root, "ui/glass", {-kSideX, -242, kSideWidth, 544}).node;
  Rays(panel, kEnergy.WithAlpha(0.5f), {.y = 158, .w = 280});
  Picture(panel, "icons/purify", {.y = 164, .w = 170});
  // The floor number comes from the constant, so the sentence follows a change to it; "once a day"
  // is fixed wording and has to be edited by hand.
  Text(panel,
       fmt::format("Take this floor's rewards without a fight. Once a day, from floor {}.",
                   UITowerMode::kFirstPurifyFloor),
       kNote.Sized(30), {0, 18, 480, 110});
  lobby.txtGold_Purify = Amount(panel, "icons/gold", {-116, -80});
  lobby.txtGem_Purify = Amount(panel, "icons/gem", {132, -80});
  // TextButton returns more than the button; the lobby keeps just the button part, through which
  // purifying can be switched on or off.
  lobby.btnPurify =
      TextButton(panel, "Purify", Tone::teal, HANDLER(lobby, ButtonPurify), {0, 82, 380, 120, kBottom})
          .button;
}

// Order matters here: what is added later lies over what came before, so the tower with its shade
// goes in ahead of the header.
void BuildTowerLobby(Node& root, UITowerMode& lobby) {
  Backdrop(root, "backdrops/tower");
  Tower(root, lobby);
  PartyPanel(root, lobby, {-kSideX, 236});
  Purify(root, lobby);
  Guardian(root, lobby);
  StaminaMeter(root, lobby);
  PlayButtons(root, lobby, "icons/stamina", HANDLER(lobby, ButtonPlay), {kSideX, -434, kSideWidth, 170});
  ScreenHeader(root, "Tower", HANDLER(lobby, ButtonBack));
  CurrencyBar(root);
}

void BuildBuyStamina(Node& root, PopupBuyStamina& popup) {
  Node& dialog = Dialog(root, popup, "Stamina", {1080, 660});
  Node& card = Picture(dialog, "ui/card_dark", {0, 44, 920, 290}).node;
  popup.txtContent = Text(card, "", kValue.Sized(48).Wrapped(), {150, 0, 560, 200});
  Rays(card, kGold, {150, 0, 280, 280, kLeft});
  // The cell is created empty and filled by Init, so the number of points shown comes from
  // PopupBuyStamina::kPoints rather than from a figure typed in here.
  ItemReward& points = RewardCell(card, {150, 0, 240, 240, kLeft}, {});
  points.Init({ProductId::stamina, PopupBuyStamina::kPoints});
  // The price badge is attached to the reward cell, not to the card, so it stays on the cell's
  // corner if the cell is moved.
  Node& price = Picture(points.node, "ui/badge", {-14, -24, 130, 130, kTopRight}).node;
  price.rotation = -12;
  Text(price, Offers::kPrice, kCaption.Sized(36), {.w = 100});
  YesNo(dialog, HANDLER(popup, ButtonYes), HANDLER(popup, ButtonNo));
}

}  // namespace

// The builders are only handed over here; which screen or popup each one serves follows from the
// type of its second parameter.
void RegisterTowerLobby() {
  RegisterScreen(BuildTowerLobby);
  RegisterPopup(BuildBuyStamina);
}

}  // namespace astrion
