/*
 * Holds one ad at a time and, when a load fails, asks for the next id of its list until the ids
 * run out.
 */
#include "core/glue/AdSlot.h"

namespace astrion {

AdSlot::AdSlot(const AdsSetting& setting, AdIds AdsSetting::*list, AdFormat format,
               std::vector<std::string> placements)
    : setting(setting), list(list), format(format), placements(std::move(placements)) {}

void AdSlot::LoadFirst() { LoadFrom(0); }

// Needs a list with at least one id, since back() on an empty one is undefined.
void AdSlot::LoadBackup(Action loaded) { Request(Ids().back(), std::move(loaded), {}); }

void AdSlot::LoadFrom(std::size_t index) {
  if (index < Ids().size()) Request(Ids()[index], onLoaded, {this, [this, index] { LoadFrom(index + 1); }});
}

void AdSlot::Request(const std::string& id, Action loaded, Action failed) {
  // The old ad is hidden while the slot still holds it; afterwards nothing here could reach it.
  Hide();
  AdRequest request{
      .format = format, .unitId = id, .placements = placements, .bannerPosition = setting.bannerPosition};
  if (setting.isTestDevice) request.testDevices = {"SIMULATOR", Ads::instance->DeviceId()};
  ad = Ads::instance->Load(request, {std::move(loaded), std::move(failed), onEarnedReward, onClosed});
}

void AdSlot::Show() {
  if (ad) ad->Show();
}

void AdSlot::Hide() {
  if (ad) ad->Hide();
}

}  // namespace astrion
