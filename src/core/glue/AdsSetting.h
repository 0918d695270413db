#pragma once

#include <string>
#include <vector>

#include "services/Ads.h"

namespace astrion {

// Ad unit ids, from the first to try to the last.
using AdIds = std::vector<std::string>;

// The remote record "ads_config".
struct AdsConfig {
  // A list that is missing or is not one of texts comes out empty.
  static AdsConfig Parse(const std::string& json);

  AdIds banner, video, videox2, popupOpen, popup;
};

struct AdsSetting {
  // An empty list replaces nothing, so there is always an id to ask for.
  void InitId(const AdsConfig& config);

  bool isTestDevice = false;  // test ads, no remote ids and no analytics
  BannerPosition bannerPosition = BannerPosition::bottom;
  AdIds banners{"tips/banner"}, popups{"tips/break"}, openPopups{"tips/opening"};
  AdIds videos{"tips/video"}, x2Videos{"tips/bonus-video"};
};

}  // namespace astrion
