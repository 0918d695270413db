#pragma once

#include "core/glue/AdsSetting.h"

namespace astrion {

// The ad of one kind. It works down its list of ids for as long as loads fail.
class AdSlot : public Object {
 public:
  AdSlot(const AdsSetting& setting, AdIds AdsSetting::*list, AdFormat format,
         std::vector<std::string> placements = {});

  // Each puts a new ad in the place of the present one.
  void LoadFirst();
  // The last id alone: a failure is not followed up.
  void LoadBackup(Action loaded);

  bool Exists() const { return ad != nullptr; }
  bool IsLoaded() const { return ad && ad->IsLoaded(); }
  void Show();
  void Hide();

  Action onLoaded, onEarnedReward, onClosed;

 private:
  void LoadFrom(std::size_t index);
  void Request(const std::string& id, Action loaded, Action failed);
  const AdIds& Ids() const { return setting.*list; }

  const AdsSetting& setting;
  AdIds AdsSetting::*list;
  AdFormat format;
  std::vector<std::string> placements;
  std::unique_ptr<Ad> ad;
};

}  // namespace astrion
