#pragma once

#include "services/Ads.h"

namespace astrion {

class Node;

// Shows the game's own tip cards in the ads' places: the templates "Ads/Banner", "Ads/Interstitial"
// and "Ads/Video".
class LocalAds : public Ads {
 public:
  enum class Behaviour {
    reward,  // a full-screen ad closes on the next frame, a video with its reward
    skip,    // likewise, without the reward
    fail,    // no ad is to be had
    manual,  // the player closes it
  };

  static constexpr float kBannerShare = 0.075f;  // of the window's height

  static LocalAds& Get();

  void Initialize() override {}  // the cards are always at hand
  std::string DeviceId() const override { return "desktop"; }
  std::unique_ptr<Ad> Load(const AdRequest& request, AdEvents events) override;

  // The cards take turns by this.
  int CountShown() const { return countShown; }

  Behaviour behaviour = Behaviour::manual;

 private:
  class Banner;
  class FullScreen;

  void NoteShown(AdFormat format);

  Ref<Node> overlay;
  int countShown = 0;
};

}  // namespace astrion
