/*
 * Lists the fixed content of quests, achievements, the wheel, gifts, star rewards and the shop.
 * The rows are plain data that pair a product id with an amount and, where needed, a goal or a
 * day. Array sizes are fixed in the declarations, and a row left out would be filled with zeros
 * and empty strings without a compile error, so sizes and rows have to change together.
 */
#include "core/tables/Data.h"

namespace astrion::Data {

using namespace ProductId;
using namespace Struct_Data;

// A row's position is its DailyQuestId, so the order matters. Each tier reads product, goal,
// amount: watching 5 videos pays 500 gold, 10 pays 1500 and 15 pays 3000. The last quest's goal of
// 7 equals the number of quests above it.
const std::array<DailyQuest, 8> quest_DailyQuest{{
    {"Pass Level Easy", "Pass {0} Level Easy", true, {{hpPotion, 3, 1}}},
    {"Pass Level Normal", "Pass {0} Level Normal", true, {{bean, 1, 1}}},
    {"Watch Video", "Watch {0} Video", false, {{gold, 5, 500}, {gold, 10, 1500}, {gold, 15, 3000}}},
    {"Upgrade Hero", "Upgrade Hero {0} times", true, {{manaPotion, 1, 1}}},
    {"Spin", "Spin {0} times", true, {{gold, 1, 500}}},
    {"Play Mode", "Play endless mode {0} times", true, {{gem, 1, 2}}},
    {"Claim Mode", "Claim tower mode {0} times", true, {{gem, 1, 2}}},
    {"Complete Quest", "Complete quest {0} times", true, {{gem, 7, 5}}},
}};

// Ids must match both the row's position and AchievementId. Only the texts are here;
// ReturnAchievementInfo supplies goals and payouts. For rows 3 to 5 the number of heroes is
// written into the text, and the level to reach comes from numberNeed_2.
const std::array<Achievement, 13> quest_Achievements{{
    {0, "Kill Enemy", "Kill {0} enemy", true},
    {1, "Pass Level Easy", "Pass {0} level easy", true},
    {2, "Watch Video", "Watch {0} video", false},
    {3, "Hero Level Up", "1 Hero level {0}", true},
    {4, "Hero Level Up", "2 Hero level {0}", true},
    {5, "Hero Level Up", "5 Hero level {0}", true},
    {6, "Summon Hero", "Summon {0} hero", true},
    {7, "Pass Level Normal", "Pass {0} level normal", true},
    {8, "Pass Level Hard", "Pass {0} level hard", true},
    {9, "Like Fanpage", "Like fanpage {0} times", true},
    {10, "Join Group", "Join group {0} times", true},
    {11, "Play Endless Mode", "Play endless mode {0} times", true},
    {12, "Pass Tower", "Pass tower level {0}", true},
}};

// The last number is a running total, not a sector's own chance. A draw of 0 to 149 wins the first
// sector (15%), 150 to 449 the second (30%), and 450 to 459 the third (1%). Totals must rise, and
// the last must be 1000 so that a draw of 999 still wins.
const std::array<SpinData_Data, 8> spinDatas{{
    {"Gold", gold, 500, 150},
    {"Mana", manaPotion, 1, 450},
    {"Bean", bean, 3, 460},
    {"HP", hpPotion, 1, 760},
    {"HP", gold, 1000, 800},
    {"Bean", bean, 1, 900},
    {"Mana", manaPotion, 3, 950},
    {"HP", hpPotion, 3, 1000},
}};

// Days count from 1, so day 3 is at index 2. An amount of 1 on days 3 and 6 stands for the hero
// itself.
const std::array<DailyGiftData, dailyGiftDays> dailyGiftDatas{{
    {1, gold, 500},
    {2, gold, 2000},
    {3, OfHero(1), 1},
    {4, gold, 5000},
    {5, gold, 10000},
    {6, OfHero(2), 1},
}};

// Each tier reads stars needed, product, amount, and the goals rise by 15 up to 150. Only the
// first two sets contain a hero, and Data.h holds the gold that replaces one already owned.
const PerMode<StarRewardData> starRewardData{{
    StarRewardData{{{{15, gold, 150},
                     {30, hpPotion, 5},
                     {45, OfHero(1), 1},
                     {60, bean, 5},
                     {75, gem, 10},
                     {90, gold, 2000},
                     {105, manaPotion, 10},
                     {120, gem, 20},
                     {135, gold, 5000},
                     {150, gem, 30}}}},
    StarRewardData{{{{15, gold, 2000},
                     {30, hpPotion, 10},
                     {45, gem, 15},
                     {60, manaPotion, 10},
                     {75, gold, 5000},
                     {90, bean, 5},
                     {105, gem, 30},
                     {120, gold, 10000},
                     {135, gem, 50},
                     {150, OfHero(3), 1}}}},
    StarRewardData{{{{15, gold, 3000},
                     {30, gem, 20},
                     {45, hpPotion, 15},
                     {60, gold, 5000},
                     {75, manaPotion, 15},
                     {90, gold, 7000},
                     {105, gem, 50},
                     {120, gold, 1000},
                     {135, bean, 10},
                     {150, gem, 100}}}},
}};

// The largest pack, 150000, stays below largestGoldGrant, above which a grant is dropped. Even
// doubled it is 300000, just under the limit of 300001.
const std::array<ItemIAPData, 6> iap_ShopGold{{
    {"Shiny Gold", firstGoldPack, 5000},
    {"Lost of Gold", firstGoldPack + 1, 12000},
    {"Pot of Gold", firstGoldPack + 2, 30000},
    {"Pot of Gold", firstGoldPack + 3, 40000},
    {"Chest of Gold", firstGoldPack + 4, 70000},
    {"Chest of Gold", lastGoldPack, 150000},
}};

// The same holds for gems: 1200 doubled is 2400, just under largestGemGrant at 2401.
const std::array<ItemIAPData, 6> iap_ShopGem{{
    {"Shiny Gem", firstGemPack, 20},
    {"Lost of Gem", firstGemPack + 1, 50},
    {"Pot of Gem", firstGemPack + 2, 100},
    {"Pot of Gem", firstGemPack + 3, 200},
    {"Chest of Gem", firstGemPack + 4, 500},
    {"Chest of Gem", lastGemPack, 1200},
}};

const std::array<ItemIAPData, 6> iap_ShopItem{{
    {"Potion", hpPotion, 20},
    {"Chest of Potion", hpChest, 150},
    {"Mana", manaPotion, 20},
    {"Chest of  Mana", manaChest, 150},
    {"Magic Bean", bean, 20},
    {"Chest of Magic Bean", beanChest, 65},
}};

const std::array<StarterData, 6> starterDatas{
    {{manaPotion, 20}, {hpPotion, 20}, {bean, 20}, {gold, 50000}, {gem, 20}, {OfHero(5), 1}}};

// With the pass length of 30 days, claiming every day comes to 30000 gold and 600 gems, on top of
// the 5000 and 50 paid once.
const std::array<ProductReward, 2> astrionPass_OneTimes{{{gold, 5000}, {gem, 50}}};
const std::array<ProductReward, 2> astrionPass_DailyReward{{{gold, 1000}, {gem, 20}}};

}  // namespace astrion::Data
