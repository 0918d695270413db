/*
 * Builds the screen that lays the story's levels along one sideways-scrolling trail, and the popup
 * that shows the star rewards. The builders make nodes from back to front and store references to
 * the parts that change later in the fields of the screen or popup they are given. Labels whose
 * text varies are made empty, and the tabs' locks start hidden. Ribbons, bosses, level buttons and
 * the scroll width all take their places from the same stop formula, so a change of spacing moves
 * them together.
 */
#include "core/looks/Looks.h"
#include "core/tables/Chapters.h"
#include "core/tables/DataRows.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "meta/story/PopupStarReward.h"
#include "meta/story/UISelectLevel.h"
#include "templates/Templates.h"
#include "templates/kit/CurrencyBar.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"
#include "templates/kit/RewardCell.h"
#include "templates/screens/LevelTrail.h"

namespace astrion {
namespace {

using namespace kit;

constexpr float kLevelPitch = 236;
constexpr float kChapterGap = 240;  // where its boss hovers
constexpr float kEndMargin = 220;
// The trail keeps to the room between the difficulty tabs and the star rewards, and grows in a taller window.
constexpr float kChrome = 446, kMostGrown = 1.35f;

// Sizes the window onto the levels to the screen's height, keeping it as wide as the screen, and whatever was
// in its middle there.
struct FillTheHeight : Component {
  explicit FillTheHeight(ScrollView& list) : list(list) {}

  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }

  // Called on every late update, but does nothing until the parent's size changes. The scale is 1
  // up to the reference height, then grows with the room that is left once kChrome is taken off,
  // and stops at 1.35.
  void Fit() {
    const Vec2 room = node.Parent()->RectSize();
    if (room == fitted) return;
    fitted = room;
    const float grown = std::clamp((room.y - kChrome) / (Canvas::kReference.y - kChrome), 1.f, kMostGrown);
    const float widthWas = node.RectSize().x;
    node.SetScale(grown);
    // The window's anchors span its parent, so size.x is an addition to the parent's width. In a
    // room 1920 wide at a scale of 1.2 it is 1600 - 1920 = -320: the rect is 1600 wide, and the
    // scale brings it back to 1920.
    node.size.x = room.x / grown - room.x;
    // Narrowing the rect from 1920 to 1600 moves the offset on by 160, half the difference, which
    // keeps the same level in the middle. widthWas has to be read before size.x is set.
    list.SetOffset(list.Offset() + (widthWas - node.RectSize().x) / 2);
  }

  ScrollView& list;
  Vec2 fitted;
};

// Levels count from 1 and alternate between two heights, and each finished chapter adds one gap.
// With ten levels to a chapter, level 10 stands at 220 + 9 * 236 = 2344 and level 11 at 220 + 10 *
// 236 + 240 = 2820.
Vec2 StopOf(int level) {
  const int index = level - 1, chapter = index / Chapters::levelsEach;
  return {kEndMargin + index * kLevelPitch + chapter * kChapterGap, index % 2 == 0 ? 10 : -140};
}

void Levels(Node& root, UISelectLevel& screen) {
  Node& window = Group(root, {.y = -30, .h = 620});
  window.anchorMin.x = 0;
  window.anchorMax.x = 1;
  auto& list = window.Add<ScrollView>(Axis::horizontal);
  window.Add<FillTheHeight>(list);
  screen.list = list;

  std::vector<Vec2> stops;
  // One stop more than there are levels: LevelTrail puts the closing marker on it, and the
  // content's width is measured from it.
  for (int level = 1; level <= Chapters::lastLevel + 1; ++level) stops.push_back(StopOf(level));
  list.content.size.x = stops.back().x + kEndMargin;

  // Anchored to the left edge, so that a stop's x is its distance from the start of the content.
  Node& land = Group(list.content, {.anchor = kLeft});
  for (int chapter = 0; chapter < Chapters::count; ++chapter) {
    const int first = Chapters::FirstLevel(chapter);
    // Half a pitch past the chapter's fifth level, which is the middle of ten. The scale goes on
    // the parent of the node that comes back, not on that node alone.
    Ribbon(land, Chapters::names[chapter], {.x = StopOf(first + 4).x + kLevelPitch / 2, .y = 226, .w = 760},
           "ui/ribbon_blue")
        .node.Parent()
        ->SetScale(0.66f);
    // He hovers over his islet in the gap after his chapter, high enough that the trail passes beneath it.
    const Vec2 lair = StopOf(first + Chapters::levelsEach - 1);
    Node& boss = Group(land, {lair.x + 190, 155});
    Picture(boss, "map/lair", {.y = -110, .w = 250});
    Looks::AddPuppet(Group(boss, {}), ChapterBoss(chapter), 200);
  }
  screen.levelStoryModes = LevelTrail(land, stops, 1);
}

// Tabs stand 390 apart, 30 more than their width, and the mode whose value is 1 is in the centre.
// The result carries the face's present sprite too, so that the coloured look is still at hand
// after the face has been given another.
UISelectLevel::LockableTab DifficultyTab(Node& root, UISelectLevel& screen, ModeState difficulty,
                                         std::string name, std::string_view icon, Tone tone,
                                         Handler handler) {
  constexpr Place kTab{0, 0, 360, 124};
  Node& slot = Group(root, {.x = 390.f * (static_cast<int>(difficulty) - 1), .y = -206, .anchor = kTop});
  screen.objSelected[difficulty] = ChosenFrame(slot, {kTab.w, kTab.h});

  const auto tab = TextButton(slot, std::move(name), tone, std::move(handler), kTab, icon);
  Node& lock = Picture(tab.node, "icons/lock", {-16, -14, 72, 72, kTopRight}).node;
  lock.SetActive(false);
  return {tab.button, tab.face, lock, tab.face.sprite};
}

// Makes two entries in the same place: the progress bar that opens the popup, and over it the
// green one that claims a reward. Neither is switched off here, so the screen has to show one at a
// time through the two fields. The chest has the same place in both and seems to open where it
// stands.
void StarRewardEntry(Node& root, UISelectLevel& screen) {
  constexpr Place kEntry{0, 108, 620, 140, kBottom};
  constexpr Place kChest{84, 22, 190, 190, kLeft};

  Node& progress = Tappable(root, HANDLER(screen, ButtonShowPopupStarReward), kEntry).node;
  Backing(progress, "ui/button_neutral");
  Picture(progress, "products/star_chest_closed", kChest);
  Text(progress, "Star Rewards", kHeading.Sized(38), {.x = 80, .y = 36, .w = 380});
  screen.imgStarProgress = Bar(progress, Tone::gold, {92, -14, 360, 46});
  Picture(progress, "icons/star", {-88, -12, 68});
  screen.txtNumberShowStarReward = Text(progress, "", kCaption, {.x = 92, .y = -14, .w = 240});
  screen.objButtonShowStarReward = progress;

  Node& ready = Group(root, kEntry);
  Node& claim = Tappable(ready, HANDLER(screen, ButtonClaimStarReward), {0, 0, kEntry.w, kEntry.h}).node;
  Backing(claim, "ui/button_green");
  Rays(claim, kPaleGold, {kChest.x, kChest.y, 320, 320, kLeft});
  Picture(claim, "products/star_chest_open", kChest);
  Text(claim, "Claim", kButtonText.Sized(56), {.x = -16, .y = 8, .w = 180});
  Picture(claim, "icons/star", {112, 10, 60});
  screen.txtNumberReceiveStarReward = Text(claim, "", kValue.Left(), {.x = 218, .y = 8, .w = 140});
  Pulse(ready, 0.04f, 1.2f);
  screen.objButtonReceiveStarReward = ready;
}

void BuildLevelList(Node& root, UISelectLevel& screen) {
  LendLevelSprites(screen);
  screen.sprBackdrops = {
      {Sprite::Load("backdrops/team"), Sprite::Load("backdrops/map_4"), Sprite::Load("backdrops/map_5")}};
  screen.imgBackdrop = Backdrop(root, "backdrops/team");
  Levels(root, screen);

  screen.sprGray = Sprite::Load("ui/button_neutral");
  // The result is dropped: only the normal and hard tabs are handed to the screen as lockable, and
  // the lock on this one stays hidden.
  DifficultyTab(root, screen, ModeState::easy, "Easy", "icons/mode_easy", Tone::green,
                HANDLER(screen, ButtonEasy));
  screen.tabNormal = DifficultyTab(root, screen, ModeState::normal, "Normal", "icons/mode_normal", Tone::blue,
                                   HANDLER(screen, ButtonNormal));
  screen.tabHard = DifficultyTab(root, screen, ModeState::hard, "Hard", "icons/mode_hard", Tone::red,
                                 HANDLER(screen, ButtonHard));

  StarRewardEntry(root, screen);
  ScreenHeader(root, "Select Level", HANDLER(screen, ButtonBack));
  AddItemsButton(CurrencyBar(root));
}

// The layers depend on the order of the calls. The golden objNext goes in before the star count
// and the prize and lies beneath them; objFill goes in last, so its dark veil and check mark cover
// them.
ItemStarReward& StarRewardCard(Node& grid) {
  auto& row = Group(grid, {.w = 240, .h = 300}).Add<ItemStarReward>();
  Node& card = row.node;
  Backing(card, "ui/card_blue");
  row.objNext = Cover(card);
  Glow(*row.objNext, kGold, {.w = 420, .h = 480});
  Backing(*row.objNext, "ui/card_gold");
  Rays(*row.objNext, kWhite, {.y = -6, .w = 230});

  CardHeader(card, card.size.x, Rgb(0x3f7cf0));
  Picture(card, "icons/star", {-46, -32, 56, 56, kTop});
  row.txtNumberNeed = Text(card, "", kValue.Left(), {.x = 40, .y = -34, .w = 100, .anchor = kTop});
  row.prize = RewardCell(card, {.y = -28, .w = 220}, {});

  row.objFill = Cover(card);
  Backing(*row.objFill, "ui/card_dark").color.a = 0.6f;
  Picture(*row.objFill, "icons/check", {50, -30, 120});
  return row;
}

void BuildStarRewards(Node& root, PopupStarReward& popup) {
  Node& dialog = Dialog(root, popup, "Star Rewards", {1440, 870});
  Body(dialog, "Win stars in this difficulty to earn each reward in turn",
       {.y = -142, .h = 50, .anchor = kTop})
      .fontSize = 34;
  // Half of the tiers go in each row, so their number must be even, or the last would get no card.
  // Cards are appended from the upper row to the lower one, which makes a card's index its tier.
  for (const float y : {104.f, -214.f}) {
    Node& line = Row(dialog, {.y = y}, 20);
    for (int i = 0; i < Struct_Data::StarRewardData::tiers / 2; ++i)
      popup.itemStarRewards.emplace_back(StarRewardCard(line));
  }
  CloseButton(dialog, HANDLER(popup, ButtonClose));
}

}  // namespace

// The way into this file from outside, since the builders sit in an unnamed namespace.
void RegisterLevelList() {
  RegisterScreen(BuildLevelList);
  RegisterPopup(BuildStarRewards);
}

}  // namespace astrion
