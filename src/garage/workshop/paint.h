// The paint and metal screens of the six parts that take a colour.
#pragma once

#include "garage/workshop/customization.h"

namespace garage {

class Paint : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  enum class Part { kBody, kRims, kCalipers, kHood, kRoof, kSpoiler };

  ButtonMenu paintButtons;
  ButtonMenu metalButtons;
  Ref<SliderPercentage> softnessPercentage;
  Ref<GameObject> metalSelectorParent;
  int currentMetalPrice = 0;  ///< Before the preset's multiplier and the car's level.

  void OpenPaint();
  void OpenFullPaint() { OpenPaintScreen(Part::kBody); }
  void OpenRimPaint() { OpenPaintScreen(Part::kRims); }
  void OpenCaliperPaint() { OpenPaintScreen(Part::kCalipers); }
  void OpenHoodPaint() { OpenPaintScreen(Part::kHood); }
  void OpenRoofPaint() { OpenPaintScreen(Part::kRoof); }
  void OpenSpoilerPaint() { OpenPaintScreen(Part::kSpoiler); }

  void OpenMetal();
  void OpenFullMetal() { OpenMetalScreen(Part::kBody); }
  void OpenRimMetal() { OpenMetalScreen(Part::kRims); }
  void OpenCaliperMetal() { OpenMetalScreen(Part::kCalipers); }
  void OpenHoodMetal() { OpenMetalScreen(Part::kHood); }
  void OpenRoofMetal() { OpenMetalScreen(Part::kRoof); }
  void OpenSpoilerMetal() { OpenMetalScreen(Part::kSpoiler); }

  // For the shown car.
  static int PaintPrice(Part part);
  /// Before a preset's multiplier.
  static int MetalPrice(Part part);
  /// On the open metal screen.
  int PresetPrice(int priceMultiplier) const;

  /// Shows and prices the preset that the picker has just been given.
  void PreviewMetal(int priceMultiplier);

 private:
  void OpenPaintScreen(Part part);
  void OpenMetalScreen(Part part);
  void Seed(Part part);
  void Save(Part part) const;
};

}  // namespace garage
