/*
 * A dot asks the data manager for its state when enabled, then again whenever its own kind is
 * announced. It listens only while enabled, and the question on enabling makes up for
 * announcements it missed.
 */
#include "core/ui/RedPoint.h"

#include "engine/ui/Image.h"

namespace astrion {
namespace {

bool IsLit(RedPointType type) {
  const DataManager& data = *DataManager::instance;
  switch (type) {
    case RedPointType::dailyGift: return data.ShowRedPoint_DailyGift();
    case RedPointType::questAll: return data.ShowRedPoint_QuestAll();
    case RedPointType::quest: return data.ShowRedPoint_Quest();
    case RedPointType::achievement: return data.ShowRedPoint_Achievement();
    case RedPointType::spin: return data.ShowRedPoint_Spin();
    case RedPointType::upgradeHero: return data.ShowRedPoint_UpgradeHero();
    case RedPointType::gold_free: return data.ShowRedPoint_GoldFree();
    case RedPointType::gem_free: return data.ShowRedPoint_GemFree();
  }
  // Reached only by a value that is none of the listed kinds, which leaves the dot dark.
  return false;
}

}  // namespace

RedPoint::RedPoint(RedPointType type, Image& dot) : redPointType(type), imgRedPoint(dot) {}

void RedPoint::OnEnable() {
  DataManager::instance->actRedPoint.Subscribe(this, [this](RedPointType type) { ShowRedPoint(type); });
  ShowRedPoint(redPointType);
}

void RedPoint::OnDisable() {
  // The manager can be gone before the dot when a run is torn down.
  if (DataManager::instance) DataManager::instance->actRedPoint.Unsubscribe(this);
}

void RedPoint::ShowRedPoint(RedPointType type) {
  // The announcement reaches dots of other kinds too, and they must not change.
  if (type == redPointType) imgRedPoint->SetEnabled(IsLit(type));
}

}  // namespace astrion
