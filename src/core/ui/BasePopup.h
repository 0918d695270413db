#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace astrion {

class PanelGroup;

// What every popup does: dim the scene, scale in, scale out. Popups derive from `Popup<T>` below.
class BasePopup : public Component {
 public:
  // Runs at every showing. An override calls this first, as overrides of the other hooks do.
  virtual void Init();
  virtual void Hide();
  void OnEnable() override;

  // Shown, and not on its way out.
  bool IsOpen() const { return node.IsActive() && !scaleOut.IsRunning(); }

  bool AddMask = true;
  bool HideIsDestroy = false;
  Ref<Node> bgScale;  // without it the popup comes and goes at once
  float duration = 0.25f;
  Vec2 customScale{0.7f, 0.7f};
  bool isShowBanner = false;

 protected:
  void Activate();

 private:
  void FinishHiding();
  void LetContentBeTouched(bool value);

  Tween scaleIn, scaleOut;
};

namespace detail {
BasePopup& CreatePopup(const std::type_info& type);
}

// The popup pattern. A class's static `Show` is `Open()` and then its own arguments, or, where `Init`
// needs them: `Instance()`, the arguments, `Open()`.
template <class T>
class Popup : public BasePopup {
 public:
  // Set from showing until dismissal.
  static inline Ref<T> instance;

  static void Dissmiss() {
    if (!instance) return;
    instance->Hide();
    instance = nullptr;
  }
  static void Dismiss() { Dissmiss(); }

 protected:
  static T& Instance() {
    if (!instance) instance = static_cast<T&>(detail::CreatePopup(typeid(T)));
    return *instance;
  }

  static T& Open() {
    Popup& popup = Instance();
    popup.Activate();
    popup.Init();
    return static_cast<T&>(popup);
  }
};

}  // namespace astrion
