#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/progress/Records.h"
#include "core/progress/TimeReward.h"

namespace astrion {

// Any record that has a key of its own.
using AnyRecord =
    std::variant<Struct_Json::TutData*, Struct_Json::NextDay*, Struct_Json::GameData*,
                 Struct_Json::StoryModeInfo*, Struct_Json::Quest*, Struct_Json::SpinData*,
                 Struct_Json::DailyGift_Json*, Struct_Json::X2PackAfterBuy*, Struct_Json::PacksBuyOneTimes*,
                 Struct_Json::AstrionPass*, Struct_Json::AudioData*, Struct_Json::EndlessModeData*,
                 Struct_Json::TowerModeData*, Struct_Json::TowerModeInfo*, TimeReward*>;

inline const char* KeyOf(AnyRecord record) {
  return std::visit([](const auto* each) { return each->key; }, record);
}

std::string ToJson(AnyRecord record);

// In rising order of concern.
enum class Reading { sound, grown, damaged };

// Reads over a record that holds a new player's values; those remain wherever the text is unusable.
Reading FromJson(std::string_view text, AnyRecord record);

}  // namespace astrion
