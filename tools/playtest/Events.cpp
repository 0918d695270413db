/*
 * Subscribes the driver to played sounds and to the journal, and gathers both in one list that
 * lasts until TakeEvents empties it.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "playtest/Driver.h"
#include "services/local/Journal.h"

namespace astrion {

void Driver::ListenForEvents() {
  const auto record = [this](const nlohmann::ordered_json& event) {
    // An event must have a kind, since at throws without one; a missing name becomes empty.
    events.push_back({event.at("kind"), event.value("name", ""), event.dump()});
  };
  AudioSource::Played().Subscribe(this, [=](const std::string& clip) {
    record({{"kind", "sound"}, {"name", clip}});
  });
  Journal::Announced().Subscribe(this, record);
}

}  // namespace astrion
