// The six sliders of the pause screen, and the saved settings behind them.
#pragma once

#include "platform/ui/slider.h"
#include "world/prelude.h"

namespace world {

class SliderSettingCtrl : public Component {
 public:
  enum class typeOfSlider { viewDistance, soundFx, music, arrow, steeringWheel, Tilt };

  typeOfSlider type = typeOfSlider::viewDistance;
  Ref<Text> precenTxt;
  Ref<Slider> slider;
  bool isDragging = false;

  void OnEventDown() { isDragging = true; }
  /// Stores and applies the value.
  void OnEventUp();
  /// Shows the stored value.
  void UpdateValue();

  void Update() override;

 private:
  void ShowPercentage();
};

class Settings : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<SliderSettingCtrl> cameraViewDistanceSlider;
  Ref<SliderSettingCtrl> soundFxSlider;
  Ref<SliderSettingCtrl> audioVolumeSlider;
  Ref<SliderSettingCtrl> arrowSensitivitySlider;
  Ref<SliderSettingCtrl> steeringWheelSensitivitySlider;
  Ref<SliderSettingCtrl> tiltSensitivitySlider;

  // Each takes a slider's value, 0..1. The camera follows when play resumes.
  void SetCameraViewDistance(float value);
  void SetSoundFxVolume(float value);
  void SetAudioVolume(float value);
  void SetArrowSensitivity(float value);
  void SetSteeringWheelSensitivity(float value);
  void SetTiltSensitivity(float value);

  void UpdateSliders();
  void ApplyVolumes();
  void ApplySensitivities();
};

}  // namespace world
