#pragma once

#include <string>

#include "core/ui/BasePopup.h"
#include "engine/time/Jobs.h"

// The popups that only say one thing, or ask one.
namespace astrion {

class Label;

// A message that closes by itself. A newer message stays its whole time.
class PopupNotification : public Popup<PopupNotification> {
 public:
  static void Show(std::string txt);

  Ref<Label> txtContent;

 private:
  static void DelayClose() { Dissmiss(); }

  Job closing;
};

// Announces a gift, which the callback grants.
class PopupGift : public Popup<PopupGift> {
 public:
  static void Show(std::string content, Action callback);
  void BtnOnClick();

  Ref<Label> txtContent;

 private:
  Action Callback;
};

// Stands in front of everything while a video is fetched.
class PopupLoadingAds : public Popup<PopupLoadingAds> {
 public:
  static void Show() { Open(); }
};

// Has no way out but the update.
class PopupForceUpdate : public Popup<PopupForceUpdate> {
 public:
  static void Show(Action actUpdate) { Open().actUpdate = std::move(actUpdate); }
  void ButtonUpdate() { actUpdate(); }

 private:
  Action actUpdate;
};

class PopupExit : public Popup<PopupExit> {
 public:
  static void Show();
  void BtnOkClick();
  void BtnCancelClick();
  void BtnRateApp();
};

}  // namespace astrion
