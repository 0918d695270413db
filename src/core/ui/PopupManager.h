#pragma once

#include <map>

#include "core/ui/BaseManager.h"
#include "engine/scene/Template.h"

namespace astrion {

class BasePopup;

// Makes a scene's popups from "Popups/<name>" on first use, and keeps them for the next.
class PopupManager : public BaseManager {
 public:
  static inline Ref<PopupManager> instance;

  void Awake() override;

  Node& CreatePopup(const std::string& popupName);

  void ShowMask(BasePopup& popup) const;
  void ShowDepthPopup(BasePopup& popup) const;
  // The one overlay that swallows touches on a popup while it scales out.
  void ShowMaskOnClose(BasePopup& popup, bool value);

  // From back to front, leaving out those on their way out.
  std::vector<BasePopup*> OpenPopups() const;

 private:
  std::map<std::string, Ref<Node>> popupsDict;
  Template maskPref, maskOnClosePref;
  Ref<Node> maskOnClose;
};

}  // namespace astrion
