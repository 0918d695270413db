/*
 * Lets the player set or mute the sound and the music. Buttons and sliders take one path: the
 * setter stores the volume through `DataManager`, then the update reads the record back and passes
 * it to the slider, the button and `AudioManager`.
 */
#include "core/popups/PopupSetting.h"

#include "core/audio/AudioManager.h"
#include "core/progress/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "services/Links.h"

namespace astrion {
namespace {

const Struct_Json::AudioData& Volumes() { return DataManager::instance->audioData; }
// Unmuting goes to the default, not to the earlier volume: 0.3 becomes 0, then `defaultValue`.
float Toggled(float volume) { return volume > 0 ? 0 : Volumes().defaultValue; }

void ShowVolume(float volume, Slider& slider, Node& button) {
  slider.SetValue(volume);
  for (Image* part : button.GetAllInChildren<Image>()) part->form = volume > 0 ? Form::normal : Form::grey;
}

}  // namespace

void PopupSetting::Show() {
  PopupSetting& popup = Open();
  popup.UpdateUI_Sound();
  popup.UpdateUI_Music();
}

void PopupSetting::ButtonSound() { SetSound(Toggled(Volumes().sound)); }
void PopupSetting::ButtonMusic() { SetMusic(Toggled(Volumes().music)); }
void PopupSetting::ChangeSoundValue() { SetSound(sliderSound->Value()); }
void PopupSetting::ChangeMusicValue() { SetMusic(sliderMusic->Value()); }
void PopupSetting::BtnFanpageClick() { Links::instance->Open(Links::instance->fanpage); }

// The record must change first, since `UpdateUI_Sound` reads it and not `volume`. What the slider
// then shows is the clamped value.
void PopupSetting::SetSound(float volume) {
  DataManager::instance->SetAudioData(AudioState::sound, volume);
  UpdateUI_Sound();
}

void PopupSetting::SetMusic(float volume) {
  DataManager::instance->SetAudioData(AudioState::music, volume);
  UpdateUI_Music();
}

void PopupSetting::UpdateUI_Sound() {
  ShowVolume(Volumes().sound, *sliderSound, *imgButtonSound);
  AudioManager::instance->SetSoundValue();
}

void PopupSetting::UpdateUI_Music() {
  ShowVolume(Volumes().music, *sliderMusic, *imgButtonMusic);
  AudioManager::instance->SetMusicValue();
}

}  // namespace astrion
