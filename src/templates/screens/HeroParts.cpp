/*
 * Builds the scrolling list of heroes that more than one screen uses. HeroList makes a panel down
 * the left edge and a cell for each hero in the DataManager's data, and the caller supplies a
 * function that turns a cell into its tap handler. The cell's look is chosen here, but its name,
 * level and avatar are left empty to be filled in later.
 */
#include "templates/screens/HeroParts.h"

#include "core/progress/DataManager.h"
#include "engine/ui/ScrollView.h"

namespace astrion::kit {
namespace {

constexpr Vec2 kCellSize{172, 214};

// A stronger hero has a grander card.
const char* CardFor(const Struct_Json::Hero_Base& hero) {
  // Tested from the strongest down, so the first match wins: an attack of 50 is purple and 49 is
  // green. Putting a lower limit first would hide the ones above it.
  if (hero.atk >= 62) return "ui/card_gold";
  if (hero.atk >= 50) return "ui/card_purple";
  return hero.atk >= 40 ? "ui/card_green" : "ui/card_blue";
}

ItemHero& HeroCell(Node& list, const Struct_Json::Hero_Base& hero, Handler (*tap)(ItemHero&)) {
  // Made with an empty handler, because the cell that the handler needs sits on this button's own
  // node and does not exist yet.
  UIButton& button = Tappable(list, {}, {.w = kCellSize.x, .h = kCellSize.y});
  Node& card = button.node;
  auto& cell = card.Add<ItemHero>();
  button.onClick = tap(cell).NumberedBy(cell.id);

  Image& face = Backing(card, CardFor(hero));
  cell.imgAvatar = Picture(card, "", {0, -84, 150, 150, kTop});
  Image& foot = Picture(card, "ui/card_header", {0, 39, kCellSize.x, 70, kBottom});
  foot.color = Rgb(0x2b2572);
  // Turns the header picture upside down to serve as the card's foot.
  foot.node.scale.y = -1;
  cell.txtName = Text(card, "", kSmall, {0, 56, kCellSize.x - 18, 0, kBottom});
  cell.txtLevel = Text(card, "", kSmall.Sized(22).Colored(kGold), {.y = 29, .anchor = kBottom});

  cell.objLockDark = Picture(card, "icons/lock", {-30, -32, 52, 52, kTopRight}).node;
  // Remembers the card's own sprite before any change, so that unlocking can restore it. The
  // references are checked first, since the callback may run when the card's images are already
  // gone.
  WhileShown(*cell.objLockDark, [face = Ref<Image>(face), avatar = cell.imgAvatar, own = face.sprite,
                                 dark = Sprite::Load("ui/card_dark")](bool isLocked) {
    if (!face || !avatar) return;
    face->sprite = isLocked ? dark : own;
    avatar->color = isLocked ? Rgb(0x9890d0) : kWhite;
  });

  // Added last, so it is drawn over the card, and stretched past its edges to show as a rim around
  // it.
  Image& frame = Backing(card, "ui/frame");
  frame.node.Stretch(-8, -8, -8, -5);
  frame.color = kEnergy;
  cell.objSelected = frame.node;
  return cell;
}

}  // namespace

std::vector<Ref<ItemHero>> HeroList(Node& root, Handler (*tap)(ItemHero&)) {
  Node& panel = Backing(root, "ui/glass").node.Stretch(0, 142, 0, 20);
  // With both anchors on the left edge the width no longer follows the parent and has to be given:
  // 580 centred on 312 covers 22 to 602.
  panel.anchorMax.x = 0;
  panel.position.x = 312;
  panel.size.x = 580;
  ScrollView& list = List(panel, Axis::vertical, {}, 8, 3);
  list.node.Stretch(10, 12, 10, 14);

  std::vector<Ref<ItemHero>> cells;
  // The DataManager must exist and have its heroes loaded by now. The cells keep the order of that
  // list.
  for (const Struct_Json::Hero_Base& hero : DataManager::instance->heroData.lstHero)
    cells.emplace_back(HeroCell(list.content, hero, tap));
  return cells;
}

}  // namespace astrion::kit
