/*
 * Fills and opens the small system popups, whose buttons run an action kept from `Show` or call a
 * platform service.
 */
#include "core/popups/SystemPopups.h"

#include "core/glue/AdsManager.h"
#include "core/popups/PopupRating.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"

namespace astrion {

void PopupNotification::Show(std::string txt) {
  PopupNotification& popup = Open();
  popup.txtContent->text = std::move(txt);
  // Drops the earlier message's timer. Otherwise a message shown 1.5 seconds after another would
  // close after 0.5 seconds instead of 2.
  popup.closing.Stop();
  popup.closing = CallAfter(popup, 2, DelayClose);
}

void PopupGift::Show(std::string content, Action callback) {
  PopupGift& popup = Open();
  popup.txtContent->text = std::move(content);
  popup.Callback = std::move(callback);
}

void PopupGift::BtnOnClick() {
  Callback();
  Dissmiss();
}

void PopupExit::Show() {
  Open();
  AdsManager::Instance->ReShowBanner();
}

void PopupExit::BtnOkClick() { Application::Quit(); }

void PopupExit::BtnCancelClick() {
  AdsManager::Instance->DestroyBanner();
  Dismiss();
}

void PopupExit::BtnRateApp() { PopupRating::Show(PopupRating::GoToStore("exit_app", 1)); }

}  // namespace astrion
