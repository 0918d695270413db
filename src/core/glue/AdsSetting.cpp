/*
 * Reads the lists of ad ids from a JSON text and puts them over the built-in ones, list by list.
 */
#include "core/glue/AdsSetting.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace astrion {

AdsConfig AdsConfig::Parse(const std::string& json) {
  // With exceptions off, a broken text gives a discarded value, in which find meets no key and the
  // lists come out empty.
  const auto record = nlohmann::json::parse(json, nullptr, false);
  const auto list = [&record](const char* key) {
    const auto ids = record.find(key);
    const bool usable = ids != record.end() && ids->is_array() &&
                        std::all_of(ids->begin(), ids->end(), [](const auto& id) { return id.is_string(); });
    return usable ? ids->get<AdIds>() : AdIds();
  };
  // The order must be that of AdsConfig's fields.
  return {list("banner"), list("video"), list("videox2"), list("popupOpen"), list("popup")};
}

void AdsSetting::InitId(const AdsConfig& config) {
  const auto replace = [](AdIds& ids, const AdIds& remote) {
    if (!remote.empty()) ids = remote;
  };
  replace(banners, config.banner);
  replace(popups, config.popup);
  replace(openPopups, config.popupOpen);
  replace(videos, config.video);
  replace(x2Videos, config.videox2);
}

}  // namespace astrion
