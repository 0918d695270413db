#include "templates/kit/Avatars.h"

#include "meta/story/AvatarStrip.h"

namespace astrion::kit {
namespace {

// The share of a ring's width that its opening takes, and a little more to tuck the portrait under it.
constexpr float kOpening = 0.86f;

Label& Tag(Node& medallion, HeroType side) {
  const float height = std::clamp(medallion.size.x * 0.27f, 38.f, 52.f);
  Node& tag = Group(medallion, {0, height * 0.2f, height * 1.7f, height, kBottom});
  Image& plate = tag.Add<Image>(Sprite::Load(side == HeroType::player ? "ui/bar_blue" : "ui/bar_red"));
  plate.borderScale = height / 44;
  auto& label = tag.Add<Label>();
  label.fontSize = std::round(height * 0.66f);
  label.outline = kSmall.outline;
  label.outlineColor = kInk;
  return label;
}

}  // namespace

Medallion AvatarMedallion(Node& parent, HeroType side, Place place) {
  const bool isPlayer = side == HeroType::player;
  place.h = place.w;
  Node& node = Group(parent, place);
  Backing(node, "hud/portrait_waiting");
  // A faint bust keeps an empty seat from reading as a hole; the disc covers it whenever someone sits there.
  Picture(node, "ui/elip_avt", {.y = -place.w * 0.05f, .w = place.w * 0.7f}).color = kWhite.WithAlpha(0.16f);

  Node& lock = Cover(node);
  Picture(lock, "icons/lock", {.w = place.w * 0.46f});
  lock.SetActive(false);

  // The coloured disc shares the avatar's node, so that it goes dark when nobody is there.
  Image& disc =
      Picture(node, isPlayer ? "hud/portrait_player" : "hud/portrait_enemy", {.w = place.w * kOpening});
  auto& avatar = disc.node.Add<Image>(Sprite::Load(isPlayer ? "ui/elip_avt" : "ui/unknown_avt"));
  avatar.fit = Image::Fit::disc;
  if (!isPlayer) avatar.node.scale.x = -1;  // to face the party

  Backing(node, isPlayer ? "ui/portrait_ring" : "ui/portrait_ring_silver");
  return {node, avatar, Tag(node, side), lock};
}

Image& OpponentPortrait(Node& parent, Place place) {
  const Medallion medallion = AvatarMedallion(parent, HeroType::enemy, place);
  medallion.tag.node.SetActive(false);
  return medallion.avatar;
}

Node& ChosenRing(Node& parent, Place place) {
  place.h = place.w;
  Node& ring = Group(parent, place);
  Glow(ring, kEnergy, {.w = place.w * 1.7f}).additive = true;
  Picture(ring, "ui/circle", {.w = place.w * 1.1f}).color = kEnergy;
  Pulse(ring, 0.04f, 1.2f);
  ring.SetActive(false);
  return ring;
}

void AddAvatarCell(AvatarStrip& strip, HeroType side, Place place) {
  const Medallion cell = AvatarMedallion(strip.node, side, place);
  strip.imgAvatars.emplace_back(cell.avatar);
  strip.txtIDs.emplace_back(cell.tag);
  strip.objLock.emplace_back(cell.lock);
}

void AddAvatarCells(AvatarStrip& strip, HeroType side) {
  const Vec2 size = strip.node.size;
  for (const float along : {-0.5f, 0.f, 0.5f})
    AddAvatarCell(strip, side, {.x = along * (size.x - size.y), .w = size.y});
}

}  // namespace astrion::kit
