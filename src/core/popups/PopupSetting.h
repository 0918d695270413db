#pragma once

#include "core/ui/BasePopup.h"

namespace astrion {

class Slider;

// The two volumes, each with a slider and a mute button.
class PopupSetting : public Popup<PopupSetting> {
 public:
  static void Show();

  void ButtonSound();
  void ButtonMusic();
  void ChangeSoundValue();
  void ChangeMusicValue();
  void BtnFanpageClick();
  void ButtonClose() { Dissmiss(); }

  Ref<Slider> sliderSound, sliderMusic;
  Ref<Node> imgButtonSound, imgButtonMusic;  // every picture below each turns grey while it is muted

 private:
  void SetSound(float volume);
  void SetMusic(float volume);
  void UpdateUI_Sound();
  void UpdateUI_Music();
};

}  // namespace astrion
