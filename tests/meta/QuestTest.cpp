/*
 * Drives the quest popup: the order of its rows, the prizes claimed from them and the places its
 * Go buttons lead to. A test changes the counts in progress first, because Open puts them into the
 * save that the game starts with. It then taps rows by quest id and compares the popup with the
 * save.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/quests/PopupQuest.h"
#include "meta/rewards/ItemReward.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

class Quests : public MetaTest {
 protected:
  void Open() {
    Start(Settled().With(progress));
    Tap("UIMainMenu.ButtonQuest");
    Step(0.5);
  }

  static std::string Claim(int id) { return "ItemQuest.ButtonClaim#" + std::to_string(id); }
  static std::string Go(int id) { return "ItemQuest.ButtonGo#" + std::to_string(id); }
  static std::vector<int> DailyOrder() {
    std::vector<int> ids;
    for (const ItemQuest* row : PopupQuest::instance->node.GetAllInChildren<ItemQuest>())
      ids.push_back(row->id);
    // Keeps as many rows as there are daily quests and drops those later in the tree. Too few rows
    // would be padded with zeros and fail the comparison.
    ids.resize(Data::quest_DailyQuest.size());
    return ids;
  }

  Struct_Json::Quest progress = Struct_Json::Quest::New();
};

TEST_F(Quests, RowsToClaimRiseAndFinishedOnesSink) {
  progress.dailyQuests_Parent[DailyQuestId::passEasy].curNumber = 2;
  progress.dailyQuests_Parent[DailyQuestId::watchVideo].curNumber = 6;
  progress.dailyQuests_Parent[DailyQuestId::spin].curNumber = 4;
  Open();
  // Quests 4 and 2 are ready to claim and lead the list; the others keep the order of their ids.
  EXPECT_EQ(DailyOrder(), (std::vector{4, 2, 0, 1, 3, 5, 6, 7}));
  // A stored count above its goal is shown as just full, as in [1/1].
  for (const char* text :
       {"Pass <color=red>3</color> Level Easy", "[<color=red>2</color>/3]", "[<color=yellow>1</color>/1]"})
    EXPECT_TRUE(Shows(text)) << text;

  Tap(Claim(DailyQuestId::spin));
  TakeReward();
  Tap(Claim(DailyQuestId::watchVideo));
  MultiplyReward();
  // The spin quest pays 500 and the video quest 500 times five, 3000 in all.
  EXPECT_EQ(Saved().gold, 500 + 5 * 500);
  // Quest 4 is finished and sinks, while quest 2 has a next goal of ten and stays in the list's
  // upper part.
  EXPECT_EQ(DailyOrder(), (std::vector{2, 0, 1, 3, 5, 6, 7, 4}));
  EXPECT_TRUE(Shows("[<color=red>6</color>/10]"));
  EXPECT_FALSE(CanTap(Go(DailyQuestId::watchVideo)));
  // The video that multiplied the prize counts as well, so the save holds 7 while the row still
  // reads 6.
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::watchVideo), 7);
  EXPECT_EQ(Saved().DailyCount(DailyQuestId::completeQuests), 2);
}

TEST_F(Quests, AnAchievementPaysThePrizeThatItsRowShows) {
  progress.achievements_Parent[AchievementId::summonHero].curNumber = 9;
  Open();
  Tap("PopupQuest.ButtonAchievement");
  EXPECT_EQ(PopupQuest::instance->achievements.rows[AchievementId::twoHeroesLevel]->txtDes->text,
            "2 Hero level <color=red>5</color>");

  const ItemQuest& row = *PopupQuest::instance->achievements.rows[AchievementId::summonHero];
  int hpPotions = 0;
  for (int tier = 0; tier < 8; ++tier) {
    // The picture is read before the claim, because claiming moves the row on to its next tier,
    // whose prize may be the other potion.
    if (row.imgIconProduct->sprite == ProductPicture(ProductId::hpPotion)) hpPotions += 2;
    Tap(Claim(row.id));
    TakeReward();
    EXPECT_EQ(Saved().hpItem, hpPotions);
  }
  // Eight tiers of two potions make 16, so whatever was not hp must be mana.
  EXPECT_EQ(Saved().manaItem, 16 - hpPotions);
  EXPECT_FALSE(HasControl(Claim(row.id)));

  Tap("PopupQuest.ButtonClose");
  Tap("UIMainMenu.ButtonQuest");
  EXPECT_EQ(PopupQuest::instance->questState, QuestState::dailyQuest);
}

TEST_F(Quests, GoLeadsToWhereTheGoalIsAdvanced) {
  const struct {
    bool isAchievement;
    std::vector<int> rows;
    std::string place;
  } kCases[] = {
      {false, {0, 1}, "UISelectLevel"},      {false, {3}, "UIHero"},         {false, {4}, "PopupSpin"},
      {false, {5}, "UIEndlessMode"},         {false, {6}, "UITowerMode"},    {false, {7}, "UIMainMenu"},
      {true, {0, 1, 7, 8}, "UISelectLevel"}, {true, {3, 4, 5, 6}, "UIHero"}, {true, {9, 10}, "PopupSetting"},
      {true, {11}, "UIEndlessMode"},         {true, {12}, "UITowerMode"},
  };
  for (const auto& [isAchievement, rows, place] : kCases) {
    for (const int row : rows) {
      Open();
      if (isAchievement) Tap("PopupQuest.ButtonAchievement");
      Tap(Go(row));
      Step(1);
      const View view = Look();
      // A popup counts before the screen beneath it, since some goals lead to a popup and others
      // to a screen.
      EXPECT_EQ(view.popups.empty() ? view.screen : view.popups.front(), place) << row;
    }
  }
}

}  // namespace
}  // namespace astrion
