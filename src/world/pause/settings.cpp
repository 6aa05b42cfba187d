/*
 * Links the six pause sliders to saved settings and to what those settings control. Releasing a
 * slider calls the setter that `kSettings` names for its type; the setter stores the scaled value,
 * and the apply methods then read it back from the save. Opening the pause screen runs the
 * opposite conversion to place the sliders. Values are read through `Stored`, which clamps them.
 */
#include "world/pause/settings.h"

#include "world/hud/steering.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

using Type = SliderSettingCtrl::typeOfSlider;

/// A key holds the slider's value x `scale` + `offset`.
struct Setting {
  // For the view distance, a slider at 0.5 is stored as 0.5 x 0.5 + 0.87 = 1.12.
  const char* key;
  float scale;
  float offset;
  void (Settings::*set)(float);
};

/// In the order of `typeOfSlider`.
constexpr Setting kSettings[] = {
    {keys::kCarViewDistanceMultiplier, 0.5f, 0.87f, &Settings::SetCameraViewDistance},
    {keys::kSoundFxVolume, 1, 0, &Settings::SetSoundFxVolume},
    {keys::kAudioVolume, 1, 0, &Settings::SetAudioVolume},
    {keys::kArrowSensitivity, 1, -0.5f, &Settings::SetArrowSensitivity},
    {keys::kSteeringWheelSensitivity, 1, -0.5f, &Settings::SetSteeringWheelSensitivity},
    {keys::kTiltSensitivity, 1, -0.5f, &Settings::SetTiltSensitivity},
};

// Stored sensitivities run from -0.5 to 0.5. Keep this below 1.6, or the tilt factor falls to zero
// or less at the slider's low end; at 2 the steering wheel's divisor would reach zero.
constexpr float kSensitivityGain = 1.5f;
// At the middle of their sliders.
constexpr float kArrowRate = 2;
constexpr float kWheelLock = 300;  // Degrees.
constexpr float kTiltFactor = 0.8f;

// Indexes by the enumerator's number, so a new slider type needs its row at the same position in
// the table.
const Setting& SettingOf(Type type) {
  return kSettings[static_cast<int>(type)];
}

void Store(Type type, float sliderValue) {
  const Setting& setting = SettingOf(type);
  Prefs::SetFloat(PlayerKey(setting.key), sliderValue * setting.scale + setting.offset);
}

/// Held to what the slider can give.
float Stored(Type type) {
  const Setting& setting = SettingOf(type);
  return Clamp(Prefs::GetFloat(PlayerKey(setting.key)), setting.offset,
               setting.offset + setting.scale);
}

}  // namespace

// Dragging changes just the percentage; the setting is stored and applied once, on release.
void SliderSettingCtrl::OnEventUp() {
  isDragging = false;
  ShowPercentage();
  (MenuController::Instance->settings.*SettingOf(type).set)(slider->Value());
}

void SliderSettingCtrl::UpdateValue() {
  // Undoes the scaling of `Store`: a stored 1.12 gives (1.12 - 0.87) / 0.5 = 0.5.
  slider->SetValue((Stored(type) - SettingOf(type).offset) / SettingOf(type).scale);
  ShowPercentage();
}

void SliderSettingCtrl::Update() {
  if (isDragging) {
    ShowPercentage();
  }
}

void SliderSettingCtrl::ShowPercentage() {
  precenTxt->text = "%" + FormatFixed(slider->Value() * 100);
}

void Settings::SetCameraViewDistance(float value) {
  Store(Type::viewDistance, value);
}

void Settings::SetSoundFxVolume(float value) {
  Store(Type::soundFx, value);
  ApplyVolumes();
}

void Settings::SetAudioVolume(float value) {
  Store(Type::music, value);
  ApplyVolumes();
}

void Settings::SetArrowSensitivity(float value) {
  Store(Type::arrow, value);
  ApplySensitivities();
}

void Settings::SetSteeringWheelSensitivity(float value) {
  Store(Type::steeringWheel, value);
  ApplySensitivities();
}

void Settings::SetTiltSensitivity(float value) {
  Store(Type::Tilt, value);
  ApplySensitivities();
}

void Settings::UpdateSliders() {
  for (const Ref<SliderSettingCtrl>& slider :
       {audioVolumeSlider, soundFxSlider, cameraViewDistanceSlider, arrowSensitivitySlider,
        steeringWheelSensitivitySlider, tiltSensitivitySlider}) {
    slider->UpdateValue();
  }
}

void Settings::ApplyVolumes() {
  mc.musicBGSource->volume = Stored(Type::music);
  for (const Ref<AudioSource>& source :
       {mc.effectAudioSource, mc.soundFxSource[0], mc.soundFxSource[1]}) {
    source->volume = Stored(Type::soundFx);
  }
}

void Settings::ApplySensitivities() {
  ArrowsControlButton::sensitivity = (Stored(Type::arrow) * kSensitivityGain + 1) * kArrowRate;
  mc.controls.steeringWheelController->maxAngle =
      kWheelLock / (Stored(Type::steeringWheel) * kSensitivityGain + 1);
  AccelerometerInputSetter::sensitivity = Stored(Type::Tilt) * kSensitivityGain + kTiltFactor;
}

}  // namespace world
