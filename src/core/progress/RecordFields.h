/*
 * Describes the stored records to a visitor, which is called once per field with its name, a
 * reference to it and, where needed, a Rule. The overload of Of is chosen by the record's type,
 * and nested records such as Hero inside GameData have lists of their own. A new member is stored
 * only once it is listed here. The ranges mirror those that the DataManager methods keep, so the
 * two have to change together.
 */
#pragma once

#include "core/progress/Records.h"
#include "core/progress/TimeReward.h"
#include "core/rules/Saturate.h"

// Each record's stored fields, in order, with the values that are usable. Reading and writing both
// go by these lists, and saved games depend on the names.
namespace astrion::RecordFields {

using namespace Struct_Json;

// A list is held against the one in a new player's record.
enum class ShortList {
  isDamage,
  grows,  // its table has gained rows since it was stored
  stays,
};

// For a number, or for the numbers of a list.
struct Rule {
  // Negative numbers are outside the default range, so a rule that sets only most still starts at
  // 0.
  int least = 0, most = kIntMax;
  ShortList shortList = ShortList::isDamage;
};

// Expands to two arguments, the member's name as text and the member itself. Renaming a member
// therefore renames its stored field too.
#define FIELD(name) #name, record.name

void Of(TutData& record, auto& visit) {
  // The stages are checked as numbers up to outTut, so a stage added after it in the enum would
  // fall outside the range.
  constexpr Rule stage{.most = static_cast<int>(TutState::outTut)};
  visit(FIELD(curTut));
  visit(FIELD(curState), stage);
  visit(FIELD(saveState), stage);
  visit(FIELD(isPassTut_7_Enless));
  visit(FIELD(isPassTut_8_Tower));
}

void Of(NextDay& record, auto& visit) { visit(FIELD(time)); }

void Of(Hero& record, auto& visit) {
  visit(FIELD(id));
  visit(FIELD(name));
  visit(FIELD(unlocked));
  visit(FIELD(level), {1, Data::maxHeroLevel});
  visit(FIELD(numberVideoWatchedForUnlockHero));
}

void Of(LevelMode& record, auto& visit) {
  // Story levels count from 1, so 0 is not a usable frontier.
  visit(FIELD(levelGames), {.least = 1});
  visit(FIELD(numberStars));
  // The upper end is included: a value equal to tiers is what SetClaimStarReward reaches after the
  // last reward.
  visit(FIELD(curPosStarRewards), {.most = Struct_Data::StarRewardData::tiers});
}

void Of(GameData& record, auto& visit) {
  visit(FIELD(levelMode));
  visit(FIELD(gold));
  visit(FIELD(gem));
  visit(FIELD(hpItem));
  visit(FIELD(manaItem));
  visit(FIELD(beanItem));
  // The marks for empty and locked slots are negative, so the default minimum of 0 would reject an
  // ordinary party.
  visit(FIELD(lstHerosSelected), {.least = kLockedSlot});
  visit(FIELD(lstHero), {.shortList = ShortList::grows});
}

void Of(TypeModeInfo& record, auto& visit) { visit(FIELD(star), {.most = 3}); }

void Of(LevelStoryModeInfo& record, auto& visit) {
  visit(FIELD(easy));
  visit(FIELD(normal));
  visit(FIELD(hard));
}

void Of(StoryModeInfo& record, auto& visit) {
  visit(FIELD(lstLevelStoryModeInfo), {.shortList = ShortList::grows});
}

void Of(Quest_Parent& record, auto& visit) {
  visit(FIELD(isComplete));
  visit(FIELD(countTimes));
  visit(FIELD(curNumber));
}

void Of(Quest& record, auto& visit) {
  visit(FIELD(dailyQuests_Parent));
  visit(FIELD(achievements_Parent));
}

void Of(SpinData& record, auto& visit) { visit(FIELD(isFree)); }

void Of(DailyGift_Json& record, auto& visit) {
  // Days count from 0, so the last usable one is one less than the number of gifts.
  visit(FIELD(day), {.most = Data::dailyGiftDays - 1});
  visit(FIELD(isReceived));
  visit(FIELD(isResetDailyWhenTickFullDay));
}

void Of(X2PackAfterBuy& record, auto& visit) {
  visit(FIELD(gold));
  visit(FIELD(item));
  visit(FIELD(gem));
}

void Of(PacksBuyOneTimes& record, auto& visit) { visit(FIELD(starter)); }

void Of(AstrionPass& record, auto& visit) {
  visit(FIELD(second));
  visit(FIELD(time));
}

void Of(AudioData& record, auto& visit) {
  constexpr Rule volume{0, 1};
  visit(FIELD(sound), volume);
  visit(FIELD(music), volume);
  visit(FIELD(defaultValue), volume);
}

void Of(EndlessModeData& record, auto& visit) { visit(FIELD(ticket)); }

void Of(TowerModeData& record, auto& visit) {
  // The same range that SetTowerFloor clamps to.
  visit(FIELD(level), {1, Data::towerTopFloor});
  visit(FIELD(stamina));
  visit(FIELD(timeBuffStamina));
  visit(FIELD(purify));
}

void Of(LevelTowerMode& record, auto& visit) {
  visit(FIELD(level), {.least = 1});
  visit(FIELD(isReceivedReward));
}

void Of(TowerModeInfo& record, auto& visit) {
  // The stored length need not match a new player's, which is why the tower reward methods compare
  // the floor with the size of this list.
  visit(FIELD(lstLevelTowerMode), {.shortList = ShortList::stays});
}

void Of(TimeReward& record, auto& visit) {
  visit(FIELD(gold));
  visit(FIELD(gem));
  visit(FIELD(_time), {.most = Data::fullTime});
}

#undef FIELD

}  // namespace astrion::RecordFields
