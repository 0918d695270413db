/*
 * Builds the story map: a full-screen panel for each chapter with its trail and boss, a row of
 * chapter tabs, and an info panel with the start button. Chapter panels start hidden, and panels
 * and tabs are appended in chapter order, so one index serves both lists. The info panel holds two
 * alternative contents, the opponents of an open chapter and the notice for a locked one. What
 * varies is left empty here and reached through the fields of UIMapLevel.
 */
#include <fmt/format.h>

#include "core/looks/Looks.h"
#include "core/tables/Chapters.h"
#include "meta/story/Chapter.h"
#include "meta/story/UIMapLevel.h"
#include "templates/Templates.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/CurrencyBar.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"
#include "templates/kit/RewardCell.h"
#include "templates/kit/WinStreak.h"
#include "templates/screens/LevelTrail.h"

namespace astrion {
namespace {

using namespace kit;

// The middle of the room that the info panel leaves.
constexpr float kMapX = -262;
// Measured from the right edge to the panel's centre: at 500 wide it spans 524 to 24 from that
// edge. Half of 524 is the 262 by which kMapX moves the map left, so the three numbers must change
// together.
constexpr float kPanelX = -274;
constexpr float kPanelWidth = 500;

// Stops are offsets from the middle of the map, one for each level in order. A chapter other than
// the last must not have an extra stop, or LevelTrail would put the next chapter's first level on
// it.
struct ChapterArt {
  Tone tone;
  std::vector<Vec2> stops;  // the last chapter has one more, for the marker that closes the story
};

// Every trail keeps clear of its backdrop's great island, and ends under the hovering boss.
// clang-format off
const ChapterArt kChapterArt[Chapters::count] = {
    {Tone::blue, {{-540, -20}, {-470, -240}, {-240, -230}, {-40, -130}, {-40, 90},
                  {110, 230}, {250, 50}, {190, -190}, {410, -250}, {520, -40}}},
    {Tone::green, {{-540, 210}, {-555, -20}, {-460, -230}, {-220, -240}, {20, -230},
                   {-10, 0}, {90, 210}, {270, 50}, {300, -200}, {520, -60}}},
    {Tone::gold, {{-555, -240}, {-540, -10}, {-350, -180}, {-120, -240}, {-30, -20},
                  {20, 210}, {250, 180}, {210, -50}, {320, -250}, {520, -70}}},
    {Tone::teal, {{260, 220}, {20, 210}, {-60, 0}, {-290, -90}, {-540, -50},
                  {-440, -260}, {-170, -260}, {90, -220}, {280, -70}, {520, -110}}},
    {Tone::red, {{-555, 160}, {-550, -80}, {-390, -250}, {-160, -150}, {60, -250},
                 {250, -130}, {40, 10}, {50, 230}, {290, 160}, {510, -50}}},
    {Tone::purple, {{-555, -10}, {-520, -240}, {-290, -210}, {-60, -250}, {-50, -30},
                    {-20, 200}, {200, 200}, {170, -40}, {260, -240}, {450, -60}, {580, -250}}},
};
// clang-format on

Chapter& ChapterPanel(Node& root, int id) {
  auto& chapter = Cover(root).Add<Chapter>();
  chapter.node.SetActive(false);
  Backdrop(chapter.node, fmt::format("backdrops/map_{}", id + 1));

  Node& land = Group(chapter.node, {kMapX, 10});
  const std::vector<Vec2>& stops = kChapterArt[id].stops;
  // Indexed by the number of levels and not taken with back(), because the last chapter ends with
  // the marker's stop. There the boss belongs at {450, -60}, not at {580, -250}.
  const Vec2 lair = stops[Chapters::levelsEach - 1];
  // High enough that the pointer over the last level passes under his islet; he hovers in a hostile light.
  Node& boss = Group(land, {lair.x + 20, lair.y + 330});
  Glow(boss, Rgb(0xff5a7a, 0.4f), {.y = -20, .w = 420});
  Picture(boss, "map/lair", {.y = -98, .w = 230});
  Bob(Looks::AddPuppet(Group(boss, {}), ChapterBoss(id), 176).node, 8, 3);
  chapter.listLevel = LevelTrail(land, stops, Chapters::FirstLevel(id));
  return chapter;
}

ItemChapter& ChapterTab(Node& row, UIMapLevel& map, int id) {
  constexpr Place kTab{0, 0, 212, 140};
  auto& tab = Group(row, kTab).Add<ItemChapter>();
  tab.mapLevel = map;
  tab.id_chapter = id;
  // Holds the number of the chapter's first level, not a count: 21 for id 2, with ten levels to a
  // chapter.
  tab.countChapter = Chapters::FirstLevel(id);
  tab.name = Chapters::names[id];

  tab.objSelect = ChosenFrame(tab.node, {kTab.w, kTab.h});

  const auto [button, node, face, caption, icon] =
      TextButton(tab.node, "", kChapterArt[id].tone, HANDLER_N(tab, BtnItemClick, id), kTab);
  // Added before the number and the name, so that its grey backing hides the coloured face but
  // leaves both readable.
  tab.objLock = Cover(node);
  Backing(*tab.objLock, "ui/button_neutral");
  Picture(*tab.objLock, "icons/lock", {-36, -36, 48, 48, kTopRight});
  Text(node, std::to_string(id + 1), kTitle.Sized(60), {.y = 30, .w = 80});
  Text(node, tab.name, kSmall, {.y = -22, .w = kTab.w - 34});
  return tab;
}

void Opponents(Node& panel, UIMapLevel& map) {
  // Covers the same panel as the lock notice, so the map should show one or the other.
  Node& info = Cover(panel);
  map.objChapterActived = info;
  Node& faces = Row(info, {.y = -172, .anchor = kTop}, 4);
  for (int slot = 0; slot < 3; ++slot) map.imgAvatars.emplace_back(OpponentPortrait(faces, {.w = 148}));
  map.txtDamage = StatRow(info, Stat::attack, {2, -292, 420, 60, kTop});
  map.txtHp = StatRow(info, Stat::health, {2, -364, 420, 60, kTop});
  map.txtMp = StatRow(info, Stat::mana, {2, -436, 420, 60, kTop});
  Text(info, "Rewards", kHeading.Sized(38), {.y = 204, .anchor = kBottom});
  map.rewardList = RewardRow(info, {.y = 102, .anchor = kBottom}, 3, 138, "ui/card_gold");
  // Loaded here for the map to use later; no portrait has it yet.
  map.iconHide = Sprite::Load("icons/mystery");
}

void LockNotice(Node& panel, UIMapLevel& map) {
  Node& notice = Cover(panel);
  map.objChapterLock = notice;
  Rays(notice, kWhite.WithAlpha(0.25f), {.y = 80, .w = 440});
  Picture(notice, "icons/lock", {.y = 80, .w = 220});
  map.txtChapterLock = Text(notice, "", kValue.Sized(38).Wrapped(), {0, -190, 430, 220});
}

void StartButton(Node& root, UIMapLevel& map) {
  const auto start = TextButton(root, "START", Tone::gold, HANDLER(map, BtnStartGame),
                                {kPanelX, 108, kPanelWidth, 176, kBottomRight}, "icons/swords");
  start.button.key = ' ';
  // Raised to leave room for the line below it that names the chosen level.
  start.label.node.position.y += 20;
  map.txtLevelSelected = Text(start.node, "", kCaption, {.x = 54, .y = -32, .w = 260});
}

void BuildStoryMap(Node& root, UIMapLevel& map) {
  LendLevelSprites(map);
  // The chapters go in first because each covers the whole screen; added later, they would lie
  // over the tabs and the panel.
  for (int id = 0; id < Chapters::count; ++id) map.chapterList.emplace_back(ChapterPanel(root, id));

  // The tabs, the panel and the start button keep to the foot of the screen, as the header keeps to its top.
  Node& tabs = Row(root, {.x = kMapX, .y = 92, .anchor = kBottom}, 12);
  for (int id = 0; id < Chapters::count; ++id) map.itemChapterList.emplace_back(ChapterTab(tabs, map, id));

  // Spans 211 to 941 above the screen's foot, while the start button reaches up to 196, which
  // leaves 15 between them.
  Node& panel = Picture(root, "ui/glass", {kPanelX, 576, kPanelWidth, 730, kBottomRight}).node;
  map.txtTitleInfo = Text(panel, "", kHeading, {.y = -56, .anchor = kTop});
  Opponents(panel, map);
  LockNotice(panel, map);
  StartButton(root, map);

  ScreenHeader(root, "Story", HANDLER(map, BtnBackClick));
  WinStreak(root, map.winSteakList, {-206, -98, 760, 136, kTop});
  CurrencyBar(root);
}

}  // namespace

void RegisterStoryMap() { RegisterScreen(BuildStoryMap); }

}  // namespace astrion
