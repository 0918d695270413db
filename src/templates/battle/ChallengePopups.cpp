/*
 * Builds the popups of the tower and endless modes: the offer to keep a floor, the tower's win and
 * loss, and the end of an endless run. Each builder lays out nodes under the root it is given and
 * stores in the popup the handles to the parts that change later. Floors, waves and kills are read
 * when their label is shown, not when it is built, so a popup may be built before its figures are
 * settled. RegisterChallengePopups hands the builders over.
 */
#include <fmt/core.h>

#include "battle/match/EndlessMode.h"
#include "battle/popups/ChallengeResults.h"
#include "battle/popups/PopupKeepLevel.h"
#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/tables/Data.h"
#include "core/tables/Strings.h"
#include "templates/Templates.h"
#include "templates/battle/ResultParts.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using kit::Tone;
using result::Mood;

// The level selected for the match. The tower's win and keep popups show it as a floor, the
// endless one as a wave.
int Level() { return Controller::instance->levelGameSelected; }

// The floor in the saved tower progress. The loss popup shows this and not Level(), so it follows
// what the save holds at the time.
int StoredFloor() { return DataManager::instance->towerModeData.level; }

// The cast gives null both without a match and in a match of another mode, and the count is then
// 0.
int Kills() {
  const auto* run = dynamic_cast<const EndlessMode*>(GameManager::instance.Get());
  return run ? run->killNumber : 0;
}

// A label whose text is written each time it is shown.
void Line(Node& parent, std::string (*line)(), const kit::TextStyle& style, kit::Place place) {
  // The handler keeps a reference to the label, which lives in the same node. A lambda passed as
  // line can capture nothing, because it has to turn into a plain function pointer.
  Label& label = kit::Text(parent, "", style, place);
  kit::OnShown(label.node, [&label, line] { label.text = line(); });
}

// The plate's left edge is at -185. The icon, 120 wide and centred 36 in from there, ends at -89,
// and the text box, 250 wide about 40, starts at -85, so the two do not meet.
void Score(Node& board, float x, std::string_view icon, std::string (*line)()) {
  Node& plate = kit::Picture(board, "ui/plate", {x, 124, 370, 104}).node;
  kit::Picture(plate, icon, {36, 4, 120, 0, kit::kLeft});
  Line(plate, line, kit::kTitle.Sized(60), {.x = 40, .w = 250});
}

// The floor is a function and not a number, because it is called when the wall is shown.
struct Storey {
  const char *wall, *mark;
  int (*floor)();
};

// A piece of the tower, two storeys high.
void Storeys(Node& parent, kit::Place place, const Storey& upper, const Storey& lower) {
  constexpr float kWidth = 420, kHeight = 135;
  Node& tower = kit::Group(parent, place);
  // The two walls meet in the middle of the group, with their centres at 67.5 and -67.5.
  float y = kHeight / 2;
  for (const Storey& storey : {upper, lower}) {
    Node& wall = kit::Picture(tower, storey.wall, {0, y, kWidth, kHeight}).node;
    Image& mark = kit::Picture(wall, storey.mark, {.y = 14, .w = 68});
    Image& plate = kit::Picture(wall, "ui/plate", {0, -44, 170, 48});
    plate.borderScale = 0.7f;
    Label& name = kit::Text(plate.node, "", kit::kSmall.Sized(28));
    // The storey is copied into the handler, since the list it comes from is gone after the loop.
    // The mark and the name are parts of the wall and can be held by reference.
    kit::OnShown(wall, [&mark, &name, storey] {
      // A floor past the last one is shown as the summit, with a trophy. The win popup gets there
      // when the top floor itself is cleared, as its upper storey is Level() + 1.
      const bool isAboveAll = storey.floor() > Data::towerTopFloor;
      name.text = isAboveAll ? "Summit" : fmt::format("Floor {}", storey.floor());
      mark.sprite = Sprite::Load(isAboveAll ? "icons/trophy" : storey.mark);
    });
    y -= kHeight;
  }
}

// Titles come to rest at the same height in every popup, but each is moved to a figure of its own.
Node& TitleRestingAt(float y, Node& sheet, std::string text, Mood mood, std::string_view emblem = {}) {
  constexpr float kBelowTop = 240;
  // The group hangs 240 + y below the sheet's top, so a title moved to y within it lands 240 below
  // the top whatever y is. With y = 300 that is -540 + 300 = -240, and with y = -400 it is 160 -
  // 400 = -240.
  Node& title = result::Title(kit::Group(sheet, {.y = -kBelowTop - y, .anchor = kit::kTop}), std::move(text),
                              mood, emblem);
  // Makes up for the group's shift, so that the title still starts 480 above the sheet's top. With
  // y = 300 it stands at 480 + 540 = 1020 in a group at -540.
  title.position.y += kBelowTop + y;
  return title;
}

// Returns the row and not the button, because the row is what ButtonRow hides and what must be
// switched on to reveal the button.
Node& HomeButton(Node& sheet, std::string text, std::string_view icon, Handler home) {
  Node& row = result::ButtonRow(sheet);
  result::WayOut(row, std::move(text), Tone::gold, std::move(home), 400, icon, result::kOnwardKey);
  return row;
}

void BuildPopupKeepLevel(Node& root, PopupKeepLevel& popup) {
  Node& dialog = kit::Dialog(root, popup, "Keep floor?", {980, 720});
  Node& alcove = kit::Alcove(dialog, {0, 94, 820, 300}, Rgb(0x5cc8ff));
  // The floor held now stands above the one below it, level with the lines for Keep and Drop at 70
  // and -68.
  Storeys(alcove, {.x = -170}, {"tower/floor_current", "icons/flag", Level},
          {"tower/floor_locked", "icons/skull", [] { return Level() - 1; }});
  kit::Picture(alcove, "icons/check", {104, 70, 84});
  kit::Text(alcove, "Keep", kit::kHeading.Sized(60).Left(), {270, 68, 210});
  kit::Bob(kit::Picture(alcove, "ui/pointer", {104, -68, 76}).node, 6, 1);
  kit::Text(alcove, "Drop", kit::kValue.Sized(60).Left().Colored(Rgb(0xff8a70)), {270, -68, 210});
  kit::Body(dialog, "Hold your ground, or drop a floor.", {.y = -106, .h = 60});

  const auto byGem = result::GemsOrVideo(dialog, HANDLER(popup, ButtonKeepByGem),
                                         HANDLER(popup, ButtonKeepByVideo), HANDLER(popup, ButtonClose));
  // The gem button comes back with an empty caption, so the popup needs the label as well as the
  // button.
  popup.btnGem = byGem.button;
  popup.txtGem = byGem.label;
}

void BuildPopupWin_Tower(Node& root, PopupWin_Tower& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::win);
  popup.title = TitleRestingAt(300, sheet, strs::strYouWin, Mood::win);
  result::Hero(sheet, Mood::win);
  // The assignment stores the handle and yields it for use here. The board is hidden at first, and
  // the texts in it are written when it comes into view.
  Node& board = *(popup.objReward = result::Board(sheet, -130, 400));
  board.SetActive(false);
  Storeys(board, {.x = -212}, {"tower/floor_current", "icons/swords", [] { return Level() + 1; }},
          {"tower/floor", "icons/check", Level});
  Line(board, [] { return fmt::format("Floor {} cleared", Level()); }, kit::kHeading, {216, 110, 410});
  result::Rewards(board, popup.rewardRows, 2, {216, -44, 186});
  popup.objX2Reward =
      result::VideoOffer(sheet, "products/gold_6", strs::strDoubleReward, HANDLER(popup, ButtonX2)).node;
  popup.objHome = HomeButton(sheet, "Tower", "icons/tower", HANDLER(popup, ButtonHome));
}

void BuildPopupLose_Tower(Node& root, PopupLose_Tower& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::lose);
  popup.title = TitleRestingAt(-400, sheet, strs::strYouLose, Mood::lose);
  result::Hero(sheet, Mood::lose);
  result::Victor(sheet);
  Node& board = result::Board(sheet, -130, 400);
  // The next floor is drawn locked above the one the player stands on. Both numbers come from the
  // save, as does the line beside them, so the three agree.
  Storeys(board, {.x = -212}, {"tower/floor_locked", "icons/lock", [] { return StoredFloor() + 1; }},
          {"tower/floor_current", "icons/swords", StoredFloor});
  Line(board, [] { return fmt::format("Now on floor {}", StoredFloor()); }, kit::kHeading, {216, 70, 410});
  kit::Text(board, "Upgrade your heroes, and climb again.", kit::kNote.Sized(38), {216, -50, 400, 130});
  popup.objHome = HomeButton(sheet, "Tower", "icons/tower", HANDLER(popup, ButtonHome));
}

void BuildPopupGameOverEndless(Node& root, PopupGameOverEndless& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::win);
  // The end of a run has the looks of a win, with gold rays and the winner's sky, but carries the
  // mode's own emblem.
  popup.title = TitleRestingAt(-150, sheet, "GAME OVER", Mood::win, "hud/endless_emblem");
  result::Hero(sheet, Mood::win);

  Node& board = *(popup.objReward = result::Board(sheet, -130, 420));
  board.SetActive(false);
  Score(board, -210, "icons/swords", [] { return fmt::format("Wave {}", Level()); });
  Score(board, 226, "icons/skull", [] { return fmt::format("Kill: {}", Kills()); });
  kit::Glow(board, Rgb(0x8a6aff), {0, -90, 880, 220});
  kit::Text(board, "Rewards", kit::kHeading.Sized(38), {.y = 22});
  result::Rewards(board, popup.rewardRows, 5, {.y = -94, .w = 156});
  // Lies where the reward cells go, at -90 against their -94, so the two are not meant to be seen
  // together.
  popup.objTextNotReward =
      kit::Text(board, "Defeat an opponent to earn rewards.", kit::kNote.Sized(38), {.y = -90}).node;

  popup.objX2Reward =
      result::VideoOffer(sheet, "products/gold_6", strs::strDoubleReward, HANDLER(popup, ButtonX2Video)).node;
  popup.objHome = HomeButton(sheet, "Home", "icons/home", HANDLER(popup, ButtonHome));
}

}  // namespace

// The builders are local to their namespace, so the rest of the program gets at them through this
// call. A popup added above needs a line here too.
void RegisterChallengePopups() {
  kit::RegisterPopup(BuildPopupKeepLevel);
  kit::RegisterPopup(BuildPopupWin_Tower);
  kit::RegisterPopup(BuildPopupLose_Tower);
  kit::RegisterPopup(BuildPopupGameOverEndless);
}

}  // namespace astrion
