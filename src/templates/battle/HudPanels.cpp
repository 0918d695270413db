#include "battle/hud/GameOutput.h"
#include "battle/hud/HeroGameUI.h"
#include "core/tables/Strings.h"
#include "templates/battle/Hud.h"
#include "templates/kit/Kit.h"

namespace astrion::hud {
namespace {

// A panel is laid out for the player's side and mirrored whole for the other; its text is mirrored back.
struct Side {
  float mirror;
  const char* disc;
  const char* health;

  Label& Text(Node& parent, std::string text, const kit::TextStyle& style, kit::Place place) const {
    Label& label = kit::Text(parent, std::move(text), style, place);
    label.node.scale.x = mirror;
    if (mirror < 0 && label.align == Align::left) label.align = Align::right;
    return label;
  }
};

// It grows from its left edge, and starts empty.
Image& Fill(Node& frame, std::string_view sprite) {
  Image& fill = kit::Picture(frame, sprite);
  fill.node.pivot.x = 0;
  fill.node.position.x = -fill.node.size.x / 2;
  fill.node.scale.x = 0;
  return fill;
}

void AddBars(HeroGameUI& panel, const Side& side) {
  Node& mana = kit::Picture(panel.node, "hud/mana_frame", {420, -110}).node;
  panel.imgManaBar = Fill(mana, "hud/mana_fill");

  Node& health = kit::Picture(panel.node, "hud/health_frame", {488, -62}).node;
  panel.imgHpFake = Fill(health, "hud/health_ghost");
  panel.imgHpBar = Fill(health, side.health);
  panel.txtName = side.Text(health, "", kit::kCaption.Sized(30).Left(), {-90, 0, 400, 40});
}

std::string SlotName(int number) { return strs::strPlayerID + std::to_string(number); }

void AddLargePortrait(HeroGameUI& panel, const Side& side) {
  Node& disc = kit::Picture(panel.node, side.disc, {104, -100, 168}).node;
  kit::Picture(disc, "ui/portrait_ring", {.w = 168});
  panel.imgAvatarHeroPlaying = kit::Picture(disc, "", {0, 10, 156, 156});
  Image& tag = kit::Picture(disc, "ui/plate", {0, -72, 92, 44});
  tag.borderScale = 0.6f;
  side.Text(tag.node, SlotName(1), kit::kSmall, {.w = 70});
}

HeroGameUI::Seat AddSeat(Node& panel, const Side& side, int index) {
  Node& disc = kit::Picture(panel, "hud/portrait_waiting", {236 + 88.f * index, -176, 82}).node;
  kit::Picture(disc, "ui/portrait_ring_silver", {.w = 82});
  Image& face = kit::Picture(disc, "", {0, 5, 76, 76});
  Node& dead = kit::Picture(disc, "hud/dead", {20, -6, 50}).node;
  side.Text(disc, SlotName(index + 2), kit::kSmall.Sized(22), {0, -38, 60});
  disc.SetActive(false);
  return {disc, dead, face};
}

HeroGameUI& StatusPanel(Node& root, const Side& side) {
  auto& panel =
      kit::Group(root, {.anchor = side.mirror > 0 ? kit::kTopLeft : kit::kTopRight}).Add<HeroGameUI>();
  panel.node.scale.x = side.mirror;
  AddBars(panel, side);
  AddLargePortrait(panel, side);
  panel.seats = {AddSeat(panel.node, side, 0), AddSeat(panel.node, side, 1)};
  return panel;
}

}  // namespace

void AddStatusPanels(Node& root, GameOutput& output) {
  output._HPBar_Player = StatusPanel(root, {1, "hud/portrait_player", "hud/health_fill"});
  output._HPBar_Enemy = StatusPanel(root, {-1, "hud/portrait_enemy", "hud/health_fill_enemy"});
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
    banner.position.x = -kRestX;
    TweenAnchoredX(banner, kRestX, 0.12f);
  });
}

}  // namespace astrion::hud
