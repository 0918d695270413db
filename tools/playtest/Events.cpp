#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "playtest/Driver.h"

namespace astrion {

void Driver::ListenForEvents() {
  const auto record = [this](const nlohmann::ordered_json& event) {
    events.push_back({event.at("kind"), event.value("name", ""), event.dump()});
  };
  AudioSource::Played().Subscribe(this, [=](const std::string& clip) {
    record({{"kind", "sound"}, {"name", clip}});
  });
  // WIRE: analytics, property, ad, notification and url events.
}

}  // namespace astrion
