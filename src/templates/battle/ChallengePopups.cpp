#include <fmt/core.h>

#include "battle/match/EndlessMode.h"
#include "battle/popups/ChallengeResults.h"
#include "battle/popups/PopupKeepLevel.h"
#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"
#include "templates/Templates.h"
#include "templates/battle/ResultParts.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using kit::Tone;
using result::Mood;

int Level() { return Controller::instance->levelGameSelected; }

int Kills() {
  const auto* run = dynamic_cast<const EndlessMode*>(GameManager::instance.Get());
  return run ? run->killNumber : 0;
}

// A plate with an icon and a line that is written each time it is shown.
void Record(Node& parent, std::string_view icon, std::string (*line)(), kit::Place place) {
  place.h = 100;
  Node& plate = kit::Picture(parent, "ui/plate", place).node;
  kit::Picture(plate, icon, {30, 6, 130, 0, kit::kLeft});
  Label& label = kit::Text(plate, "", kit::kHeading, {.x = 36, .w = place.w - 150});
  kit::OnShown(plate, [&label, line] { label.text = line(); });
}

// Titles come to rest at the same height in every popup, but each is moved to a figure of its own.
Node& TitleRestingAt(float y, Node& sheet, std::string text, Mood mood) {
  constexpr float kBelowTop = 240;
  Node& title =
      result::Title(kit::Group(sheet, {.y = -kBelowTop - y, .anchor = kit::kTop}), std::move(text), mood);
  title.position.y += kBelowTop + y;
  return title;
}

Node& HomeButton(Node& sheet, std::string text, std::string_view icon, Handler home) {
  Node& row = result::ButtonRow(sheet);
  result::WayOut(row, std::move(text), Tone::gold, std::move(home), 400, icon, result::kOnwardKey);
  return row;
}

void BuildPopupKeepLevel(Node& root, PopupKeepLevel& popup) {
  Node& dialog = kit::Dialog(root, popup, "Keep floor?", {980, 720});
  kit::Rays(dialog, kit::kGold.WithAlpha(0.6f), {-230, 90, 400, 400});
  kit::Picture(dialog, "icons/tower", {-230, 90, 260});
  Record(dialog, "icons/flag", [] { return fmt::format("Floor {}", Level()); }, {150, 90, 420});
  kit::Body(dialog, "Hold your ground, or drop a floor.", {.y = -106, .h = 60});

  const auto byGem = result::GemsOrVideo(dialog, HANDLER(popup, ButtonKeepByGem),
                                         HANDLER(popup, ButtonKeepByVideo), HANDLER(popup, ButtonClose));
  popup.btnGem = byGem.button;
  popup.txtGem = byGem.label;
}

void BuildPopupWin_Tower(Node& root, PopupWin_Tower& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::win);
  popup.title = TitleRestingAt(300, sheet, strs::strYouWin, Mood::win);
  result::Hero(sheet, Mood::win);
  popup.objReward = result::Rewards(sheet, popup.rewardRows, 2, {.y = -210});
  Record(*popup.objReward, "icons/tower", [] { return fmt::format("Floor {} cleared", Level()); },
         {0, 210, 620});
  popup.objX2Reward =
      result::VideoOffer(sheet, "products/chest_open", strs::strDoubleReward, HANDLER(popup, ButtonX2)).node;
  popup.objHome = HomeButton(sheet, "Tower", "icons/tower", HANDLER(popup, ButtonHome));
}

void BuildPopupLose_Tower(Node& root, PopupLose_Tower& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::lose);
  popup.title = TitleRestingAt(-400, sheet, strs::strYouLose, Mood::lose);
  result::Hero(sheet, Mood::lose);
  Record(sheet, "icons/tower",
         [] { return fmt::format("Now on floor {}", DataManager::instance->towerModeData.level); },
         {0, -40, 620});
  kit::Text(sheet, "Upgrade your heroes, and climb again.", kit::kNote.Sized(36), {0, -170, 900, 100});
  popup.objHome = HomeButton(sheet, "Tower", "icons/tower", HANDLER(popup, ButtonHome));
}

void BuildPopupGameOverEndless(Node& root, PopupGameOverEndless& popup) {
  Node& sheet = result::Sheet(root, popup, Mood::win);
  popup.title = TitleRestingAt(-150, sheet, "GAME OVER", Mood::win);
  result::Hero(sheet, Mood::win);

  Node& summary = *(popup.objReward = result::Rewards(sheet, popup.rewardRows, 5, {.y = -210}));
  Record(summary, "icons/endless", [] { return fmt::format("Wave {}", Level()); }, {-220, 210, 380});
  Record(summary, "icons/skull", [] { return fmt::format("Kill: {}", Kills()); }, {240, 210, 380});
  popup.objTextNotReward =
      kit::Text(summary, "Defeat an opponent to earn rewards.", kit::kNote.Sized(38), {.w = 900}).node;

  popup.objX2Reward =
      result::VideoOffer(sheet, "products/chest_open", strs::strDoubleReward, HANDLER(popup, ButtonX2Video))
          .node;
  popup.objHome = HomeButton(sheet, "Home", "icons/home", HANDLER(popup, ButtonHome));
}

}  // namespace

void RegisterChallengePopups() {
  kit::RegisterPopup(BuildPopupKeepLevel);
  kit::RegisterPopup(BuildPopupWin_Tower);
  kit::RegisterPopup(BuildPopupLose_Tower);
  kit::RegisterPopup(BuildPopupGameOverEndless);
}

}  // namespace astrion
