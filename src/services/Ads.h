#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace astrion {

enum class AdFormat { banner, interstitial, video };
enum class BannerPosition { bottom, top };

struct AdRequest {
  AdFormat format = AdFormat::banner;
  std::string unitId;
  std::vector<std::string> placements;  // for the mediation network
  std::vector<std::string> testDevices;
  BannerPosition bannerPosition = BannerPosition::bottom;
};

// Raised on the main thread, never from inside the call that led to them.
struct AdEvents {
  Action loaded, failedToLoad, earnedReward, closed;
};

// One ad. A full-screen one can be shown once; dropping one that is still loading cancels the load.
class Ad : public Object {
 public:
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;  // a banner's only
};

// The advertising service.
class Ads : public Object {
 public:
  static inline Ref<Ads> instance;

  virtual void Initialize() = 0;
  virtual std::string DeviceId() const = 0;
  virtual std::unique_ptr<Ad> Load(const AdRequest& request, AdEvents events) = 0;
};

}  // namespace astrion
