/*
 * Previews a picked colour by writing it straight to the shared car materials. A press on the hue
 * bar or the square sets a flag, and Update then follows the pointer until release clears it. Each
 * change passes through ApplyColor, which picks the materials by paintingType and then redraws the
 * thumbs, square and swatch. The target material, the metal preset and the finish values are read
 * at that moment, so they must be set before it runs.
 */
#include "garage/workshop/widgets/tuning_color_setter.h"

#include "core/the_manager.h"
#include "garage/workshop/widgets/slider_percentage.h"

namespace garage {

using namespace painting;

void TuningColorSetter::OnSetHueDown() {
  isSetuppingHue = true;
  onEdit();
}

void TuningColorSetter::OnSetSaturationBrightnessDown() {
  isSetuppingSaturationBrightness = true;
  onEdit();
}

void TuningColorSetter::SetHue(float hue) {
  color.h = hue;
  ApplyColor();
}

void TuningColorSetter::SetSaturationBrightness(float saturation, float brightness) {
  color.s = saturation;
  color.b = brightness;
  ApplyColor();
}

void TuningColorSetter::SetThumpPositions() {
  // Only the picker is redrawn here, so loading a starting colour leaves the car's materials as
  // they are.
  color = HsbColor::FromColor(colorToSet);
  ShowColor();
}

void TuningColorSetter::ApplyColor() {
  const CarMaterials& car = TheManager;
  if (paintingType == kFullBody || paintingType == kMetallicFull) {
    for (const MaterialPtr& part :
         {car.carMainMaterial, car.hoodMat, car.roofMat, car.spoilerMat}) {
      Paint(part);
    }
  } else if (paintingType == kSinglePart || paintingType == kMetallicSingle) {
    Paint(materialToSet);
  } else if (paintingType == kWindows) {
    // The alpha goes in first because Chosen builds its result from color.
    color.a = transparency;
    car.windowMat->color = Chosen();
    car.sideBackWindowMat->color = Chosen();
  } else if (paintingType == kVinyl) {
    color.a = transparency;
    for (const MaterialPtr& part : {car.carMainMaterial, car.hoodMat, car.roofMat}) {
      part->overlayColor = Chosen();
    }
  } else if (paintingType == kCarLed) {
    // Only the colour is written; metallic, reflection and gloss stay as they were.
    materialToSet->color = Chosen();
  }
  ShowColor();
}

Color TuningColorSetter::Chosen() const {
  const bool metal = paintingType == kMetallicFull || paintingType == kMetallicSingle;
  // Metal keeps its preset, so moving the hue or the square shifts the thumbs but not the painted
  // colour.
  return metal ? colorToSet : color.ToColor();
}

void TuningColorSetter::Update() {
  if (isSetuppingHue) {
    SetHue(
        InverseLerp(startPos->Position().x, endPos->Position().x, hueControl->PointerInWorld().x));
  }
  if (isSetuppingSaturationBrightness) {
    const Vec3 start = startPosSaturation->Position();
    const Vec3 end = endPosSaturation->Position();
    const Vec3 pointer = saturationControl->PointerInWorld();
    SetSaturationBrightness(InverseLerp(start.x, end.x, pointer.x),
                            InverseLerp(start.y, end.y, pointer.y));
  }
}

void TuningColorSetter::ShowColor() {
  thumb->SetPosition(Mix(startPos->Position(), endPos->Position(), color.h));
  const Vec3 corner = startPosSaturation->Position();
  // Saturation runs along x and brightness along y; the zero keeps the thumb at the corner's
  // depth.
  thumbSaturation->SetPosition(corner +
                               (endPosSaturation->Position() - corner) * Vec3(color.s, color.b, 0));
  colorSaturation->SetColor(color);
  swatch->color = color.ToColor().WithAlpha(1);
}

void TuningColorSetter::Paint(const MaterialPtr& material) const {
  material->color = Chosen();
  material->metallic = metallic;
  // A saved look sets neither the rims' clear coat nor the calipers' gloss, so a preview that did
  // could be neither undone nor kept.
  if (material != TheManager.rimMat) {
    material->reflectStrength = softness * TheManager.softnessMultiplier;
  }
  if (material != TheManager.caliperMat) {
    material->glossiness = softness;
  }
}

void WindowTransparencySetter::UpdateTransparencyValue() {
  tcs->transparency = slider->Value() / SliderPercentage::kTintPerAlpha;
}

}  // namespace garage
