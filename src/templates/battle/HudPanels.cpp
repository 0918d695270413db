/*
 * Builds the status panels in the two top corners of a battle, with their bars, portraits and
 * seats, and the combo counter below them. One layout serves both sides: it is measured from the
 * panel's corner, and a negative x scale flips it for the enemy. The parts are stored in
 * HeroGameUI and GameOutput, through which they are changed during the match.
 */
#include "battle/hud/GameOutput.h"
#include "battle/hud/HeroGameUI.h"
#include "core/tables/Strings.h"
#include "templates/battle/Hud.h"
#include "templates/kit/Avatars.h"

namespace astrion::hud {
namespace {

// A panel is laid out for the player's side and mirrored whole for the other; its text is mirrored back.
struct Side {
  HeroType type;
  // 1 for the player and -1 for the enemy. Text inside a flipped panel takes it a second time, and
  // -1 * -1 = 1 makes it readable again.
  float mirror;
  const char* health;
};

// It grows from its left edge, and starts empty.
Image& Fill(Node& frame, std::string_view sprite) {
  Image& fill = kit::Picture(frame, sprite);
  // Moving the pivot to the left edge would shift the picture by half its width, so the position
  // makes up for it. From then on scale.x is the share that is filled: a bar 400 wide starts at
  // -200, and at 0.25 it reaches to -100.
  fill.node.pivot.x = 0;
  fill.node.position.x = -fill.node.size.x / 2;
  fill.node.scale.x = 0;
  return fill;
}

void AddBars(HeroGameUI& panel, const Side& side) {
  Node& mana = kit::Picture(panel.node, "hud/mana_frame", {420, -110}).node;
  panel.imgManaBar = Fill(mana, "hud/mana_fill");
  for (const float mark : {-0.3f, -0.1f, 0.1f, 0.3f}) {  // fifths, to judge a skill's cost by
    // Hung on the frame and not on the fill, whose scale would squeeze the notches. The fill must
    // exist first, since its width spaces them: -0.3 from the middle is 0.2 from the left end.
    Node& notch = kit::Group(mana, {mark * panel.imgManaBar->node.size.x, 0, 3, 22});
    notch.rotation = -20;
    notch.Add<Image>().color = kit::kInk.WithAlpha(0.55f);
  }

  Node& health = kit::Picture(panel.node, "hud/health_frame", {488, -62}).node;
  // The ghost is made before the bar, so that the bar lies over it and just the part beyond the
  // bar's end is seen.
  panel.imgHpFake = Fill(health, "hud/health_ghost");
  panel.imgHpBar = Fill(health, side.health);
  panel.txtName = kit::Text(health, "", kit::kCaption.Sized(30), {-84, 0, 400, 40});
  // Turning the text back leaves its sides swapped relative to the panel, so the alignment is
  // swapped too, and both names lie against the outer end of their bar.
  panel.txtName->align = side.mirror > 0 ? Align::left : Align::right;
  panel.txtName->node.scale.x = side.mirror;
}

kit::Medallion Portrait(Node& panel, const Side& side, int number, kit::Place place) {
  const kit::Medallion medallion = kit::AvatarMedallion(panel, side.type, place);
  // The picture is left to flip with the panel, so the two sides' portraits look opposite ways.
  // The tag is turned back to stay readable.
  medallion.avatar.node.scale.x = 1;
  medallion.tag.node.scale.x = side.mirror;
  medallion.tag.text = strs::strPlayerID + std::to_string(number);
  return medallion;
}

HeroGameUI::Seat AddSeat(Node& panel, const Side& side, int index) {
  // The playing hero's portrait has number 1, so seats 0 and 1 are numbered 2 and 3. They stand at
  // 244 and 348.
  const kit::Medallion seat = Portrait(panel, side, index + 2, {244 + 104.f * index, -182, 98});
  seat.node.SetActive(false);
  return {seat.node, kit::Picture(seat.node, "hud/dead", {28, 22, 50}).node, seat.avatar};
}

HeroGameUI& StatusPanel(Node& root, const Side& side) {
  auto& panel =
      kit::Group(root, {.anchor = side.mirror > 0 ? kit::kTopLeft : kit::kTopRight}).Add<HeroGameUI>();
  // This flips the offsets about the corner too: a portrait 104 in from the left becomes one 104
  // in from the right.
  panel.node.scale.x = side.mirror;
  AddBars(panel, side);
  panel.imgAvatarHeroPlaying = Portrait(panel.node, side, 1, {104, -98, 180}).avatar;
  panel.seats = {AddSeat(panel.node, side, 0), AddSeat(panel.node, side, 1)};
  return panel;
}

Label& FiguresList(Node& root, float x) {
  Label& list = kit::Text(root, "", kit::kCaption.Sized(30).Left(), {x, 60, 300, 340});
  list.node.SetActive(false);
  return list;
}

}  // namespace

void AddStatusPanels(Node& root, GameOutput& output) {
  output._HPBar_Player = StatusPanel(root, {HeroType::player, 1, "hud/health_fill"});
  output._HPBar_Enemy = StatusPanel(root, {HeroType::enemy, -1, "hud/health_fill_enemy"});
  // Both panels point to the same two lists, so what is written through one shows for the other as
  // well.
  output._HPBar_Player->txtTestP = output._HPBar_Enemy->txtTestP = FiguresList(root, -700);
  output._HPBar_Player->txtTestE = output._HPBar_Enemy->txtTestE = FiguresList(root, 760);
}

void AddComboCounter(Node& root, GameOutput& output) {
  constexpr float kRestX = 196;
  Node& banner =
      kit::Picture(root, "hud/combo_banner", {.x = kRestX, .y = -330, .anchor = kit::kTopLeft}).node;
  output.objHit = banner;
  output.txtHit = kit::Text(banner, "", kit::kHeading.Sized(112).Right(), {-112, 10, 160, 130});
  kit::Text(banner, "HITS", kit::kValue.Sized(46).Left(), {60, 22, 150});
  kit::Text(banner, "COMBO", kit::kHeading.Sized(28).Left(), {60, -16, 150});
  kit::OnShown(banner, [&banner] {
    // It starts as far beyond the screen's left edge as it rests inside it, and slides from -196
    // to 196 on each showing.
    banner.position.x = -kRestX;
    TweenAnchoredX(banner, kRestX, 0.12f);
  });
}

}  // namespace astrion::hud
