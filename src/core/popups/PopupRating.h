#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/BasePopup.h"
#include "engine/time/DateTime.h"

namespace astrion {

class UIButton;

// Asks for a rating. The store tells nothing back, so staying away long enough counts as having rated.
class PopupRating : public Popup<PopupRating> {
 public:
  static void Show(Action yesCallBack, Action closeCallback = {});
  // The usual yes action: logs the rating event with this parameter and opens the store page.
  static Action GoToStore(std::string parameter, int value);

  void Init() override;
  void OnFocus(bool hasFocus) override;

  // Stars count from 1.
  void BtnClickStar(int id);
  void ButtonYes();
  void ClosePopup();

  Ref<UIButton> objRate;
  Ref<Node> giftRate;
  std::vector<Ref<Node>> litStars;

 private:
  void LightStars(int count);
  void AcceptRating() const;

  Action rateCallback, CloseCallback;
  std::optional<DateTime> timeleft;
  bool isGift = false;
};

}  // namespace astrion
