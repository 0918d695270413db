/*
 * Draws the win streak from one table of steps, both as a panel of pips joined by a bar and as a
 * row of badges. Each pip's place in the table becomes its `id`, and its pictures and caption are
 * stored in its `ItemWinSteak` for that class to switch on.
 */
#include "templates/kit/WinStreak.h"

#include <span>

#include "meta/story/ItemWinSteak.h"

namespace astrion::kit {
namespace {

struct Step {
  const char* icon;
  const char* info;
};

// Indexed by pip id, from 0. If the longest streak grows, add entries too, or the new ones are
// left with null strings.
constexpr Step kSteps[ItemWinSteak::kLongestStreak + 1] = {
    {"icons/flame", "Ready"},     {"icons/flame", "Warm"},    {"icons/power", "Skills +20%"},
    {"icons/star", "Easy stars"}, {"icons/flame", "Blazing"}, {"icons/mana", "Full mana"},
};
constexpr int kFirstBoostedStep = 2;

ItemWinSteak& Pip(Node& panel, int id, Place place) {
  auto& pip = Group(panel, place).Add<ItemWinSteak>();
  pip.id = id;
  const float size = place.h;
  Picture(pip.node, "hud/portrait_waiting", {.w = size});
  Picture(pip.node, "ui/portrait_ring_silver", {.w = size});

  // The grey icon stays underneath; the coloured one of the same size is laid over it and can fill
  // from the bottom, so it starts disabled.
  Image& unlit = Picture(pip.node, kSteps[id].icon, {.w = size * 0.72f});
  unlit.form = Form::grey;
  unlit.color = Rgb(0x8884d8);
  pip.imgIcon = Picture(pip.node, kSteps[id].icon, {.w = size * 0.72f});
  pip.imgIcon->fill = Image::Fill::fromBottom;
  pip.imgIcon->SetEnabled(false);

  pip.objInfo = Text(pip.node, kSteps[id].info, kSmall.Sized(24), {0, -size * 0.62f, place.w, 34}).node;
  pip.objInfo->SetActive(false);
  return pip;
}

}  // namespace

Node& WinStreak(Node& parent, std::vector<Ref<ItemWinSteak>>& pips, Place place) {
  if (place.w == 0) place.w = 900;
  if (place.h == 0) place.h = 170;
  Node& panel = Picture(parent, "ui/glass", place).node;
  Image& plate = Picture(panel, "ui/plate", {0, 4, 250, 54, kTop});
  plate.borderScale = 0.75f;
  Text(plate.node, "Win Streak", kHeading.Sized(30));

  constexpr int count = std::size(kSteps);
  // With six steps and a width of 900, the pitch is 860 / 6, about 143, and the pips are centred
  // from about -358 to 358.
  const float pitch = (place.w - 40) / count;
  const float size = std::min(place.h * 0.53f, pitch * 0.8f);
  // Spans from the first pip's centre to the last one's, and is added before them so that it runs
  // behind.
  Picture(panel, "ui/bar_back", {0, 2, pitch * (count - 1), 26}).borderScale = 0.6f;
  for (int id = 0; id < count; ++id)
    pips.push_back(Pip(panel, id, {pitch * (static_cast<float>(id) - (count - 1) / 2.f), 2, pitch, size}));
  return panel;
}

std::vector<Ref<Node>> StreakBoosters(Node& parent, Place first) {
  std::vector<Ref<Node>> boosters;
  for (const Step& step : std::span(kSteps).subspan(kFirstBoostedStep)) {
    Node& badge = Picture(parent, "ui/round_neutral", first).node;
    Picture(badge, step.icon, {.y = 1, .w = first.w * 0.66f});
    boosters.push_back(badge);
    // `first` is a copy, moved along by its own width for each badge, so the badges stand edge to
    // edge.
    first.x += first.w;
  }
  return boosters;
}

}  // namespace astrion::kit
