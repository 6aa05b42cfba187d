// The vinyl, LED and window tint screens.
#pragma once

#include "garage/workshop/customization.h"
#include "garage/workshop/widgets/option_lists.h"

namespace garage {

struct VinylFamily {
  const char* name;  ///< The customisation's.
  int price;         ///< Before the car's level.
  Ref<VinylList> list;
  std::vector<TexturePtr> textures;  ///< Loaded when first needed.
};

class Styling : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  ButtonMenu vinylButtons;
  VinylFamily plainVinyls{"PLAIN VINYLS", 2000};
  VinylFamily colorfulVinyls{"COLORFUL VINYLS", 2500};
  VinylFamily camouflageVinyls{"CAMOUFLAGE VINYLS", 2500};
  std::vector<TexturePtr> currentShowingTextures;
  Ref<GameObject> tintSlider;
  Ref<SliderPercentage> transparencyPercentage;

  void OpenVinyls();
  void OpenPlainVinyls() { OpenFamily(plainVinyls); }
  void OpenColorfulVinyls() { OpenFamily(colorfulVinyls); }
  void OpenCamouflageVinyls() { OpenFamily(camouflageVinyls); }
  void SelectPlain(int index) { SelectVinyl(index); }
  void SelectColorful(int index) { SelectVinyl(index); }
  void SelectCamouflage(int index) { SelectVinyl(index); }
  /// Of the open family.
  void SelectVinyl(int index);
  /// Previews the selected vinyl, in white.
  void UpdateShowingTexture();
  /// Lays the selected vinyl on the car, in whatever colour it has.
  void LaySelectedVinyl() const;

  void OpenLeds();
  /// Puts the saved LEDs, and the car's shadow, back.
  void RestoreLeds();
  void OpenWindowTint();

 private:
  void OpenFamily(VinylFamily& family);
  void Enter(const char* state, const PartView& view);
  const TexturePtr& SelectedVinyl() const;
  Material& ShadowMaterial() const;

  float shadowOpacity_ = 1;  ///< As it was before the LED screen thinned it.
};

}  // namespace garage
