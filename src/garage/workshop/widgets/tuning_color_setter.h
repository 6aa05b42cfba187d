// The colour picker: a hue bar and a square that preview their colour on the shared car materials.
#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"
#include "platform/render/material.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui.h"

namespace garage {

/// What a preview edits.
namespace painting {
inline constexpr char kFullBody[] = "fullBody";
inline constexpr char kSinglePart[] = "singlePart";
inline constexpr char kWindows[] = "windows";
inline constexpr char kVinyl[] = "vinyl";
inline constexpr char kMetallicFull[] = "metallicFull";
inline constexpr char kMetallicSingle[] = "metallicSingle";
inline constexpr char kCarLed[] = "carLed";
}  // namespace painting

class TuningColorSetter : public Component {
 public:
  std::function<void()> onEdit;  ///< The player has put a finger on the picker or on its sliders.
  Ref<ColorSquare> colorSaturation;
  Ref<Image> swatch;  ///< Shows the picked colour.

  Color colorToSet = kWhite;  ///< Where the picker starts; for metal, the preset's colour.
  std::string paintingType;
  MaterialPtr materialToSet;  ///< For the types that edit a single part.
  HsbColor color;
  float transparency = 1;  ///< The alpha of window and vinyl colours.
  float softness = 0;
  float metallic = 0;

  Ref<Control> hueControl;
  Ref<Transform> thumb;
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  Ref<Control> saturationControl;
  Ref<Transform> thumbSaturation;
  Ref<Transform> startPosSaturation;  ///< The corner of no saturation and no brightness.
  Ref<Transform> endPosSaturation;
  bool isSetuppingHue = false;
  bool isSetuppingSaturationBrightness = false;

  void OnSetHueDown();
  void OnSetHueUp() { isSetuppingHue = false; }
  void OnSetSaturationBrightnessDown();
  void OnSetSaturationBrightnessUp() { isSetuppingSaturationBrightness = false; }

  void SetHue(float hue);
  void SetSaturationBrightness(float saturation, float brightness);
  /// Takes `color` from `colorToSet`.
  void SetThumpPositions();
  void ApplyColor();
  /// The colour that is previewed, and that an install saves.
  Color Chosen() const;

  void Update() override;

 private:
  void ShowColor();
  void Paint(const MaterialPtr& material) const;
};

/// Hands a standard slider's value to the picker as the tint.
class WindowTransparencySetter : public Component {
 public:
  Ref<Slider> slider;
  Ref<TuningColorSetter> tcs;

  void UpdateTransparencyValue();

  void Awake() override { slider = Get<Slider>(); }
};

}  // namespace garage
