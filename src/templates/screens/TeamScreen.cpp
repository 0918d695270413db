/*
 * Builds the screen on which a party of three is put together: a hero list, three slots on
 * pedestals, and a bar with base stats and the fight button. BuildTeamScreen creates the nodes and
 * stores them in the fields of the screen, the slot bar and the slots, so that those components
 * can reach them. The party object has to exist before the slots, because AddSlot writes each
 * pedestal's hero into it.
 */
#include "meta/heroes/AnimHeroInSlot_ShopHero.h"
#include "meta/story/ItemAvatarFighting.h"
#include "meta/story/UISelectHero.h"
#include "templates/Templates.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"
#include "templates/screens/HeroParts.h"

namespace astrion {
namespace {

using namespace kit;

// The middle of what the list leaves free.
constexpr float kStageX = 300;
// A slot is 20 narrower than the pitch, so three of them span 3 * 420 - 20 = 1240, just inside the
// 1270 of the stat bar.
constexpr float kSlotPitch = 420;

// A pedestal with its hero above and its medallion in front; a tap anywhere on them chooses the slot.
ItemSelectHero& AddSlot(ItemAvatarFighting& bar, AnimHeroInSlot_ShopHero& party, int slot) {
  // Slots 0, 1 and 2 land at x = -420, 0 and 420, which puts slot 1 in the middle of the bar.
  Node& node = Group(bar.node, {kSlotPitch * static_cast<float>(slot - 1), 0, kSlotPitch - 20, 680});
  auto& icon = node.Add<ItemSelectHero>();
  icon.item = bar;
  icon.id = slot;
  node.Add<UIButton_NotAnim>().onClick = HANDLER(icon, OnClick).NumberedBy(icon.id);

  const HeroStand stand = Pedestal(node, {0, -116, 340, 325});
  party.animHeroBought[slot] = stand.hero;
  icon.objSelect = stand.light;
  Rays(stand.light, kWhite.WithAlpha(0.55f), {.y = 190, .w = 720});
  // Ring and rays both hang under the light, so objSelect alone covers the whole chosen look.
  ChosenRing(stand.light, {.y = -140, .w = 150}).SetActive(true);

  // One shadow per slot; a slot number above 2 would read past the end.
  constexpr int kShadows[] = {0, 2, 19};
  icon.objVacant = Group(node, {.y = 50});
  AddShadow(*icon.objVacant, kShadows[slot], 280, Rgb(0x33409c));

  const Medallion medallion = AvatarMedallion(node, HeroType::player, {.y = -250, .w = 150});
  icon.imgIcon = medallion.avatar;
  icon.txtID = medallion.tag;
  icon.objLock = medallion.lock;
  return icon;
}

void BuildTeamScreen(Node& root, UISelectHero& screen) {
  Backdrop(root, "backdrops/team");
  auto& bar = Group(root, {kStageX, 70}).Add<ItemAvatarFighting>();
  bar.uiSelectHero = screen;
  screen.animHeroOnSlot = bar.node.Add<AnimHeroInSlot_ShopHero>();
  // Slots are appended in order, so an index into itemList equals the slot's id.
  for (int slot = 0; slot < 3; ++slot) bar.itemList.emplace_back(AddSlot(bar, *screen.animHeroOnSlot, slot));

  screen.itemHeroes = HeroList(root, [](ItemHero& cell) { return HANDLER(cell, ButtonClickInUiSelectHero); });

  Node& foot = Picture(root, "ui/glass", {kStageX, 130, 1270, 220, kBottom}).node;
  // The title takes one cell of a two by two grid, and the three stats fill the others.
  Text(foot, "Base stats", kHeading.Sized(44), {216, 44, 340, 0, kLeft});
  screen.txtDamage = StatRow(foot, Stat::attack, {588, 44, 340, 76, kLeft});
  screen.txtHp = StatRow(foot, Stat::health, {216, -44, 340, 76, kLeft});
  screen.txtMp = StatRow(foot, Stat::mana, {588, -44, 340, 76, kLeft});
  TextButton(foot, "FIGHT", Tone::gold, HANDLER(screen, BtnFightClick), {-250, 0, 440, 164, kRight},
             "icons/swords");

  ScreenHeader(root, "Your party", HANDLER(screen, BtnBackClick));
  Text(Picture(root, "ui/pill", {kStageX, -72, 700, 72, kTop}).node, "Tap a slot, then the hero to fill it",
       kNote);
}

}  // namespace

void RegisterTeamScreen() { RegisterScreen(BuildTeamScreen); }

}  // namespace astrion
