/*
 * Shows one row of the quest popup, which is either a daily quest or an achievement. Init chooses
 * by the popup's questState, each branch gathers its table entry and saved progress into a Tier,
 * and Show alone writes that to the widgets. Show also keeps the reward, which ButtonClaim hands
 * to the popup with the row's index, so a claim names the reward last shown.
 */
#include "meta/quests/ItemQuest.h"

#include <fmt/core.h>

#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/tables/Strings.h"
#include "core/ui/ColorText.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/quests/PopupQuest.h"
#include "meta/rewards/ItemReward.h"

namespace astrion {
namespace {

std::string Colored(int number, ColorState color) {
  return ColorText::ChangeColor(std::to_string(number), color);
}

}  // namespace

// What a daily quest and an achievement have in common, as they stand.
struct ItemQuest::Tier {
  // These refer into the quest tables without copying; a Tier lives only for the call to Show.
  const std::string &name, &description;
  bool isShowButtonGo;
  Struct_Json::Quest_Parent progress;
  int need;
  // The number put into the description, which for an achievement can differ from need.
  int describedNumber;
  Reward reward;
};

void ItemQuest::Init(PopupQuest& popup, int row) {
  _PopupQuest = popup;
  id = row;
  popup.questState == QuestState::dailyQuest ? UpdateUI_DailyQuest() : UpdateUI_Achievement();
}

void ItemQuest::UpdateUI_DailyQuest() {
  const auto& [name, description, isShowButtonGo, tiers] = Data::quest_DailyQuest.at(id);
  const auto& progress = DataManager::instance->questData.dailyQuests_Parent.at(id);
  // countTimes picks the tier the player is on, and at() throws if it runs past the last one.
  const auto& [idProduct, need, number] = tiers.at(progress.countTimes);
  Show({name, description, isShowButtonGo, progress, need, need, {idProduct, number}});
}

void ItemQuest::UpdateUI_Achievement() {
  const auto& [idAchievement, name, description, isShowButtonGo] = Data::quest_Achievements.at(id);
  const auto& progress = DataManager::instance->questData.achievements_Parent.at(id);
  const auto info = Calculator::ReturnAchievementInfo(idAchievement, progress.countTimes);
  // A positive numberNeed_2 replaces the number in the text only. With numberNeed 3 and
  // numberNeed_2 50, the description says 50 while the progress still counts to 3.
  const int described = info.numberNeed_2 > 0 ? info.numberNeed_2 : info.numberNeed;
  const Reward prize{info.idProduct, info.numberReward};
  Show({name, description, isShowButtonGo, progress, info.numberNeed, described, prize});
}

void ItemQuest::Show(const Tier& tier) {
  const bool isReceived = tier.progress.isComplete;
  // A received quest counts as met whatever its counter says.
  const bool isMet = isReceived || tier.progress.curNumber >= tier.need;
  // Capped at the need: 7 of 5 shows as 5/5 with a full bar, while 2 of 5 fills it to 0.4.
  const int done = isMet ? tier.need : tier.progress.curNumber;
  reward = tier.reward;

  txtName->text = tier.name;
  txtDes->text = fmt::format(fmt::runtime(tier.description), Colored(tier.describedNumber, ColorState::red));
  txtTimes->text =
      fmt::format("[{}/{}]", Colored(done, isMet ? ColorState::yellow : ColorState::red), tier.need);
  imgProgress->fillAmount = static_cast<float>(done) / static_cast<float>(tier.need);
  txtNumReward->text = AmountText(reward.number);
  imgIconProduct->sprite = ProductPicture(reward.idProduct);

  // The flag serves as the index: 0 is the picture before the reward is received, 1 the one after.
  imgIcon->sprite = spriteList[isReceived];
  objReceived->SetActive(isReceived);
  objClaim->SetActive(isMet && !isReceived);
  objGo->SetActive(!isMet);
  btnGo->OnSetButtonColor(tier.isShowButtonGo);
  // Claimable rows rise to the top and received ones sink to the bottom; a row still in progress
  // is not moved.
  if (isReceived) {
    node.SetAsLastSibling();
  } else if (isMet) {
    node.SetAsFirstSibling();
  }
}

void ItemQuest::ButtonClaim() { _PopupQuest->OnClaim(id, reward); }
void ItemQuest::ButtonGo() { _PopupQuest->OnGo(id); }

}  // namespace astrion
