/*
 * Builds the quest popup with its two tabs, daily quests and achievements. Each tab has a button,
 * whose face is stored for recolouring, and a scrolling list with one row per emblem. A row is
 * built with its claim, go and received states all present, and ItemQuest holds the pieces so that
 * it can show the right one and fill in texts, progress and reward.
 */
#include <span>

#include "core/progress/DataManager.h"
#include "engine/ui/ScrollView.h"
#include "meta/quests/PopupQuest.h"
#include "templates/Templates.h"
#include "templates/kit/Indicators.h"
#include "templates/kit/Kit.h"
#include "templates/kit/Register.h"

namespace astrion {
namespace {

using namespace kit;

// Position in these arrays is the position of the row, and their length sets the number of rows,
// so they must keep step with the quests the popup shows. A picture may repeat, as hero_level
// does.
constexpr const char* kDailyEmblems[] = {"easy", "normal",  "video", "upgrade",
                                         "spin", "endless", "tower", "complete"};
constexpr const char* kAchievementEmblems[] = {"kill",       "easy",    "video",  "hero_level", "hero_level",
                                               "hero_level", "summon",  "normal", "hard",       "like",
                                               "group",      "endless", "tower"};

constexpr TextStyle kRowText{.color = Rgb(0x221c6c), .outline = 0, .align = Align::left};

ItemQuest& QuestRow(Node& list, const std::string& emblem) {
  Node& row = Group(list, {.w = 1300, .h = 144});
  auto& item = row.Add<ItemQuest>();
  // The order matters to whoever indexes the list: 0 is the blue card, which the row also starts
  // with, and 1 the tan one.
  item.spriteList = {Sprite::Load("ui/card_blue"), Sprite::Load("ui/card_tan")};
  item.imgIcon = Backing(row, "ui/card_blue");
  // One place for the Claim button, the Go button and the check mark, which stand for different
  // states of the same quest.
  const Place button{-134, 0, 224, 104, kRight};

  // Gilds the whole row, not just the button. It is made before the emblem and the texts so that
  // they are drawn over its gold card.
  item.objClaim = Cover(row);
  Backing(*item.objClaim, "ui/card_gold");
  TextButton(*item.objClaim, "Claim", Tone::green, HANDLER(item, ButtonClaim).NumberedBy(item.id), button);
  item.objGo = Group(row, button);
  // The group already stands at the button's place, so the button itself needs only the size and
  // sits at its centre.
  item.btnGo = TextButton(*item.objGo, "Go", Tone::blue, HANDLER(item, ButtonGo).NumberedBy(item.id),
                          {0, 0, button.w, button.h})
                   .button;
  item.objReceived = Picture(row, "icons/check", button).node;

  Picture(row, "quests/" + emblem, {80, 2, 116, 116, kLeft});
  item.txtName = Text(row, "", kRowText.Sized(44), {376, 26, 440, 54, kLeft});
  item.txtDes = Text(row, "", kRowText.Sized(32).Colored(Rgb(0x3c4a9c)), {376, -24, 440, 44, kLeft});
  item.imgProgress = Bar(row, Tone::green, {80, 2, 240, 56});
  // Hung on the parent of the progress image, so the count is placed by the bar as a whole and not
  // by its moving part.
  item.txtTimes = Text(*item.imgProgress->node.Parent(), "", kCaption.Sized(34), {.y = 1});

  Picture(row, "ui/card_dark", {304, 2, 156, 120}).borderScale = 0.6f;
  item.imgIconProduct = Picture(row, "", {304, 16, 84, 84});
  item.txtNumReward = Text(row, "", kCaption, {304, -30, 140});
  return item;
}

void FillTab(PopupQuest::Tab& tab, Node& dialog, std::span<const char* const> emblems) {
  // Both tabs put their list at the same place, so the popup has to hide one while it shows the
  // other.
  tab.list = List(dialog, Axis::vertical, {0, -92, 1320, 584}, 6);
  for (const char* emblem : emblems) tab.rows.emplace_back(QuestRow(tab.list->content, emblem));
}

Image& TabButton(Node& dialog, std::string text, std::string_view icon, Handler handler, float x,
                 RedPointType dot) {
  const LabelledButton tab =
      TextButton(dialog, std::move(text), Tone::gold, std::move(handler), {x, 268, 460, 100}, icon);
  Dot(tab.node, dot);
  return tab.face;
}

void BuildPopupQuest(Node& root, PopupQuest& popup) {
  Node& dialog = Dialog(root, popup, "Quests", {1460, 900});
  CloseButton(dialog, HANDLER(popup, ButtonClose));
  // The faces for an open and a closed tab. TabButton makes both buttons gold, so the popup has to
  // set the closed one itself.
  popup.sprButtons = {Sprite::Load("ui/button_gold"), Sprite::Load("ui/button_neutral")};
  popup.dailyQuests.imgButton = TabButton(dialog, "Daily Quest", "icons/quest",
                                          HANDLER(popup, ButtonDailyQuest), -245, RedPointType::quest);
  popup.achievements.imgButton = TabButton(dialog, "Achievement", "icons/trophy",
                                           HANDLER(popup, ButtonAchievement), 245, RedPointType::achievement);

  // Made before the lists so that it lies behind them, with a rim of 8 on each side: 1336 by 600
  // around 1320 by 584.
  Picture(dialog, "ui/inset", {0, -92, 1336, 600});
  FillTab(popup.dailyQuests, dialog, kDailyEmblems);
  FillTab(popup.achievements, dialog, kAchievementEmblems);
}

}  // namespace

void RegisterQuestPopup() { RegisterPopup(BuildPopupQuest); }

}  // namespace astrion
