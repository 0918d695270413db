/*
 * On enabling, one reward is chosen, gold ahead of gems, and a press then asks for a video whose
 * callback grants it. The kind stays as chosen, but the amount is asked for again at the grant.
 */
#include "core/ui/GoldVideo.h"

#include "core/glue/AdsManager.h"
#include "core/progress/DataManager.h"
#include "core/ui/ColorText.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace astrion {

void GoldVideo::OnEnable() {
  constexpr int kUsualGold = 500, kUsualGems = 5;
  // The usual amount itself does not count: 500 gold moves on to the gems, while 501 is offered
  // and the gems are not looked at.
  if (const int gold = DataManager::instance->GetGoldReward(); gold > kUsualGold) {
    type = TYPE_REWARD::GOLD;
    txtGold->text = ColorText::ChangeColor(std::to_string(gold), ColorState::yellow);
  } else if (const int gems = DataManager::instance->GetGemReward(); gems > kUsualGems) {
    type = TYPE_REWARD::GEM;
    txtGold->text = "<color=magenta>" + std::to_string(gems) + ColorText::endColor;
  } else {
    type = TYPE_REWARD::NONE;
    node.SetActive(false);
  }
}

void GoldVideo::BtnRewardVideo() {
  AdsManager::Instance->ShowVideoInGame({this, [this] { Grant(); }});
}

void GoldVideo::Grant() const {
  DataManager& data = *DataManager::instance;
  if (type == TYPE_REWARD::GOLD) data.AddGold(data.GetGoldReward());
  if (type == TYPE_REWARD::GEM) data.AddGem(data.GetGemReward());
}

}  // namespace astrion
