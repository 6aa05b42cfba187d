#include "world/view/lens_flares.h"

#include "core/the_manager.h"
#include "platform/render/lens_flare.h"

namespace world {
namespace {

/// The square of the distance, in metres, that takes away one unit of brightness.
constexpr float kFadeArea = 70;

}  // namespace

void FadingFlare::Start() {
  lf = Get<LensFlare>();
  sb = lf->brightness;
}

void FadingFlare::Fade(Ref<Transform> pivot, float strength) {
  if (pivot && TheManager.cameraPosition) {
    distance = glm::distance(TheManager.cameraPosition->Position(), pivot->Position());
    lf->brightness = Clamp(sb - distance * distance / kFadeArea, 0, sb) * strength;
  }
}

void FrontLens::Update() {
  Fade(pivot, TheManager.currentHeadLensFlareStrenght);
}

}  // namespace world
