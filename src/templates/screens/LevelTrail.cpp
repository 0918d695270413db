/*
 * Makes the trail that the level screens share: a button on each stop, dashes along a smooth curve
 * between them, and a marker past the last level. Each button keeps the dashes that lead to it, so
 * that they can be changed along with its state. The sprites for those states are lent to the
 * screen separately.
 */
#include "templates/screens/LevelTrail.h"

#include "core/progress/DataManager.h"
#include "core/tables/Chapters.h"
#include "core/tables/Roster.h"
#include "meta/story/LevelScreen.h"
#include "meta/story/LevelStoryMode.h"

namespace astrion::kit {
namespace {

constexpr float kMedalSize = 270;
constexpr float kDashPitch = 46;
constexpr float kHiddenUnderMedal = 40;

// The Catmull-Rom curve from stop `to - 1`, at 0, to stop `to`, at 1.
Vec2 OnCurve(std::span<const Vec2> stops, int to, float t) {
  // Beyond either end the nearest stop is repeated, so the first and last stretches have the four
  // points that the curve needs.
  const auto stop = [&](int i) { return stops[std::clamp<int>(i, 0, stops.size() - 1)]; };
  const Vec2 a = stop(to - 2), b = stop(to - 1), c = stop(to), d = stop(to + 1);
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

// Walks the curve in 120 short steps and drops a dash whenever 46 units have been covered, the
// first after 40 + 23 = 63. On a straight run of 236 they would fall near 63, 109 and 155; the
// next, near 201, is within 40 of the end and is left out. `to` must be at least 1.
std::vector<Ref<Image>> Dashes(Node& layer, std::span<const Vec2> stops, int to) {
  constexpr int kSteps = 120;
  std::vector<Ref<Image>> dashes;
  Vec2 previous = stops[to - 1];
  float untilDash = kHiddenUnderMedal + kDashPitch / 2;
  for (int step = 1; step <= kSteps; ++step) {
    const Vec2 at = OnCurve(stops, to, static_cast<float>(step) / kSteps);
    const Vec2 way = at - std::exchange(previous, at);
    untilDash -= Length(way);
    if (untilDash > 0 || Distance(at, stops[to]) < kHiddenUnderMedal) continue;
    // Added rather than assigned, so that the overshoot of one step is taken off the next interval
    // and the error doesn't build up.
    untilDash += kDashPitch;
    Image& dash = Picture(layer, "map/trail_dim", {at.x, at.y, 40, 26});
    dash.node.rotation = AngleOf(way);
    dashes.emplace_back(dash);
  }
  return dashes;
}

// A locked level has no stars to show, and the map is calmer without their sockets.
struct StarsOnceOpen : Component {
  StarsOnceOpen(const UIButton& button, Node& stars) : button(button), stars(stars) {}
  // Follows the button on every late update, so whoever locks or opens a level has only to set
  // `interactable`.
  void LateUpdate() override { stars.SetActive(button.interactable); }

  const UIButton& button;
  Node& stars;
};

LevelStoryMode& LevelButton(Node& parent, Vec2 at) {
  auto& level = Group(parent, {at.x, at.y, 170, 170}).Add<LevelStoryMode>();
  UIButton& button =
      Tappable(level.node, HANDLER(level, ButtonSelectLevel).NumberedBy(level.levelSelect), {0, 0, 170, 170});
  level.btnSelectLevel = button;

  // The picture, number, stars and arrow all hang from the medal, so hiding it hides them too.
  Node& medal = Group(button.node, {});
  level.objMedal = medal;
  level.imgLevel = Picture(medal, "map/node_locked", {.w = kMedalSize});
  level.txtLevel = Text(medal, "", kValue.Sized(56), {.w = 110});
  Node& stars = Group(medal, {});
  medal.Add<StarsOnceOpen>(button, stars);
  for (const Vec2& star : {Vec2{-54, -104}, Vec2{0, -120}, Vec2{54, -104}})
    level.imgStars.emplace_back(Picture(stars, "icons/star_empty", {star.x, star.y, 64}));

  Node& arrow = Group(medal, {});
  Bob(Picture(arrow, "ui/pointer", {.y = 124, .w = 100}).node, 10, 1);
  level.objArrowSelectLv = arrow;
  return level;
}

void ToBeContinued(Node& parent, Vec2 at) {
  Node& marker = Group(parent, {at.x, at.y});
  Picture(marker, "map/node_continued", {.w = 200});
  Text(marker, "To be continued", kCaption.Sized(28), {.y = -72, .w = 240});
  Bob(marker, 6, 3.5f);
}

}  // namespace

void LendLevelSprites(LevelScreen& screen) {
  const auto face = [](const char* name) { return Sprite::Load(std::string("map/node_") + name); };
  // Both lists run cleared, current, locked and must keep that order. An open boss level has one
  // face, whether cleared or current.
  screen.sprLevels = {face("cleared"), face("current"), face("locked")};
  screen.sprBossLevels = {face("boss"), face("boss"), face("boss_locked")};
  screen.sprStarLight = Sprite::Load("icons/star");
  screen.sprStarDark = Sprite::Load("icons/star_empty");
  screen.lineMaterials = {Sprite::Load("map/trail_dim"), Sprite::Load("map/trail_lit")};
}

std::vector<Ref<LevelStoryMode>> LevelTrail(Node& parent, std::span<const Vec2> stops, int firstLevel) {
  // Made before any button, so that the dashes lie under the medals.
  Node& underneath = Group(parent, {});
  std::vector<Ref<LevelStoryMode>> buttons;
  for (int i = 0; i < std::ssize(stops); ++i) {
    auto dashes = i > 0 ? Dashes(underneath, stops, i) : std::vector<Ref<Image>>{};
    if (firstLevel + i > Chapters::lastLevel) {
      // The marker adds no button, so the result can be shorter than `stops`. The dashes leading
      // to it stay on the map, but no level holds them.
      ToBeContinued(parent, stops[i]);
    } else {
      buttons.emplace_back(LevelButton(parent, stops[i]))->Line = std::move(dashes);
    }
  }
  return buttons;
}

const char* ChapterBoss(int chapter) {
  // The level before the next chapter's first: 11 - 1 = 10 for chapter 0, with ten levels to a
  // chapter. DataManager must exist by now, and the level's row must list at least one enemy.
  const int lastLevel = Chapters::FirstLevel(chapter + 1) - 1;
  return Roster::enemies.at(DataManager::instance->LevelRow(lastLevel).lstEnemies.back());
}

}  // namespace astrion::kit
