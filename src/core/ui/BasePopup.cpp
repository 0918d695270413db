/*
 * The life of a popup: `Activate` switches the node on, which runs `OnEnable` for the mask and the
 * depth, and `Init` then scales the content in. `Hide` scales it out and switches the node off at
 * the end. Both tweens ignore the game's time scale, so popups also move while the game is paused.
 */
#include "core/ui/BasePopup.h"

#include "core/glue/AdsManager.h"
#include "core/ui/PopupManager.h"
#include "engine/ui/Canvas.h"

namespace astrion {

void BasePopup::Activate() {
  // A hide that is still running would take this showing away with it.
  if (scaleOut.IsRunning()) {
    scaleOut.Kill();
    // The node is still active during a hide. Switching it off and on again makes `OnEnable` run
    // for the new showing.
    node.SetActive(false);
  }
  node.SetActive(true);
}

void BasePopup::OnEnable() {
  PopupManager::instance->ShowMask(*this);
  PopupManager::instance->ShowDepthPopup(*this);
  PopupManager::instance->ShowMaskOnClose(*this, false);
  if (!isShowBanner) AdsManager::Instance->DestroyBanner();
}

void BasePopup::Init() {
  AdsManager::Instance->isShowBanner = isShowBanner;
  if (!bgScale) return;
  // Undoes the block that the last `Hide` put on the content.
  LetContentBeTouched(true);
  scaleIn.Kill();
  bgScale->scale = customScale;
  scaleIn = TweenScale(*bgScale, 1, duration).SetEase(Ease::OutBack).Unscaled();
}

void BasePopup::Hide() {
  if (!bgScale) return FinishHiding();
  // A second call during the scale out, or on a popup that is not shown, changes nothing.
  if (!IsOpen()) return;
  PopupManager::instance->ShowMaskOnClose(*this, true);
  LetContentBeTouched(false);  // the next popup to open or close takes the overlay away
  scaleIn.Kill();
  scaleOut = TweenScale(*bgScale, 0, duration).SetEase(Ease::InBack).Unscaled().OnComplete(this, [this] {
    FinishHiding();
  });
}

void BasePopup::FinishHiding() {
  node.SetActive(false);
  if (HideIsDestroy) node.Destroy();
}

// The group is added on first use, so the content node need not come with one.
void BasePopup::LetContentBeTouched(bool value) {
  auto* group = bgScale->Get<PanelGroup>();
  (group ? *group : bgScale->Add<PanelGroup>()).takesTouches = value;
}

}  // namespace astrion
