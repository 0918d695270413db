/*
 * Puts the game's own templates in the places where ads would go. Load makes a banner or a
 * full-screen ad, which answers with loaded or failedToLoad on the next frame and then waits for
 * Show. A banner holds its own strip and reserves room for it, while a full-screen ad hands its
 * events to an AdOverlay and has the game held for as long as that node asks. The run's one
 * LocalAds keeps what the ads share: the behaviour, the overlay and the count of ads shown.
 */
#include "services/local/LocalAds.h"

#include <nlohmann/json.hpp>

#include "engine/base/PerRun.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Jobs.h"
#include "engine/ui/Canvas.h"
#include "services/local/AdOverlay.h"
#include "services/local/Journal.h"

namespace astrion {
namespace {

bool IsOutOfAds() { return LocalAds::Get().behaviour == LocalAds::Behaviour::fail; }

// Loads, or fails to, on the next frame.
class LocalAd : public Ad {
 public:
  explicit LocalAd(AdEvents events) : events(std::move(events)) {
    // Posted rather than called, so that the caller of Load already has the ad in hand when the
    // answer comes.
    Post({this, [this] { FinishLoading(); }});
  }

  // The behaviour is asked again here, so an ad that did load counts as missing once the behaviour
  // turns to fail.
  bool IsLoaded() const override { return loaded && !IsOutOfAds(); }

 protected:
  AdEvents events;
  bool loaded = false;

 private:
  void FinishLoading() {
    loaded = !IsOutOfAds();
    // A copy, since the handler may destroy this ad and its events while it is still running.
    const Action answer = loaded ? events.loaded : events.failedToLoad;
    answer();  // which may well replace this ad
  }
};

}  // namespace

class LocalAds::Banner : public LocalAd {
 public:
  using LocalAd::LocalAd;

  void Show() override {
    if (strip || !IsLoaded()) return;
    strip = Template::Load("Ads/Banner").Instantiate(Scenes::PersistentRoot());
    Canvas::ReserveBottom(kBannerShare);
    Get().NoteShown(AdFormat::banner);
  }

  void Hide() override {
    if (!strip) return;
    strip->SetActive(false);
    // Emptied before the node is destroyed, so a second Hide returns early and a later Show can
    // build a new strip.
    std::exchange(strip, nullptr)->Destroy();
    Canvas::ReserveBottom(0);
  }

 private:
  Ref<Node> strip;
};

class LocalAds::FullScreen : public LocalAd {
 public:
  FullScreen(AdFormat format, AdEvents events) : LocalAd(std::move(events)), format(format) {}

  void Show() override {
    LocalAds& ads = Get();
    // The overlay is shared by interstitials and videos, so one is not opened on top of the other.
    if (ads.overlay || !IsLoaded()) return;
    // One load is good for one showing; the next needs a new ad from Load.
    loaded = false;

    // Behaviour::fail does not get this far, because IsLoaded has refused it; reward and skip get
    // a bare node that closes itself.
    AdOverlay& overlay = ads.behaviour == Behaviour::manual ? Card() : Instant(ads.behaviour);
    overlay.events = events;
    ads.overlay = overlay.node;
    Application::HoldFor(overlay.node);
    ads.NoteShown(format);
  }

  void Hide() override {}

 private:
  AdOverlay& Card() const {
    const Template card = Template::Load(format == AdFormat::video ? "Ads/Video" : "Ads/Interstitial");
    return *card.Instantiate(Scenes::PersistentRoot()).Get<AdOverlay>();
  }

  AdOverlay& Instant(Behaviour behaviour) const {
    auto& overlay = Scenes::PersistentRoot().AddChild("Ad").Add<AdOverlay>();
    overlay.closesItself = true;
    overlay.hasReward = format == AdFormat::video && behaviour == Behaviour::reward;
    return overlay;
  }

  AdFormat format;
};

LocalAds& LocalAds::Get() { return PerRun<LocalAds>(); }

std::unique_ptr<Ad> LocalAds::Load(const AdRequest& request, AdEvents events) {
  if (request.format == AdFormat::banner) return std::make_unique<Banner>(std::move(events));
  return std::make_unique<FullScreen>(request.format, std::move(events));
}

void LocalAds::NoteShown(AdFormat format) {
  // Indexed by the value of AdFormat, so the order here must follow that enum.
  static constexpr const char* kNames[] = {"banner", "interstitial", "video"};
  ++countShown;
  Journal::Announced().Emit({{"kind", "ad"}, {"name", kNames[static_cast<int>(format)]}});
}

}  // namespace astrion
