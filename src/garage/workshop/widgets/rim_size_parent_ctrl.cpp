/*
 * Converts between tyre size ids and slider steps, and slides the panel with the size slider in
 * and out. Open reads the car's current tyre size and shows its step. Releasing the slider snaps
 * it to a step and leaves that step in x.
 */
#include "garage/workshop/widgets/rim_size_parent_ctrl.h"

#include "core/the_manager.h"
#include "platform/ui/ui_tweens.h"

namespace garage {
namespace {

constexpr std::array<std::string_view, kLastRimSizeLevel + 1> kTireSizes = {
    "070", "060", "050", "040", "030", "020", "010"};
constexpr int kMiddleLevel = 3;
constexpr float kStep = 1.0f / kLastRimSizeLevel;
constexpr float kAwayX = -500;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

std::string getTireSizeID(int rimSizeLevel) {
  const bool listed = rimSizeLevel >= 0 && rimSizeLevel <= kLastRimSizeLevel;
  return std::string(kTireSizes[listed ? rimSizeLevel : kMiddleLevel]);
}

int getRimSizeLevel(std::string_view tireSizeID) {
  const auto found = std::ranges::find(kTireSizes, tireSizeID);
  return found == kTireSizes.end() ? kMiddleLevel : static_cast<int>(found - kTireSizes.begin());
}

void RimSizeParentCtrl::Open() {
  rec->SetAnchoredX(kAwayX);
  SlideTo(0);
  SetActive(true);
  countOfRimSize = getRimSizeLevel(TheManager.currentTireSizeID);
  ShowStep(countOfRimSize);
}

void RimSizeParentCtrl::Close() {
  // Hiding waits for the end of the slide, or the panel would vanish before it moved.
  SlideTo(kAwayX).OwnedBy(*this).OnComplete([this] { Disable(); });
}

void RimSizeParentCtrl::Disable() {
  SetActive(false);
  rec->SetAnchoredX(0);
}

void RimSizeParentCtrl::PointUpSlider() {
  // Steps lie a sixth apart: a release at 0.4 gives 2.4, rounds to step 2 and puts the slider back
  // at about 0.33.
  const int step = RoundToInt(rimSizeSlider->Value() / kStep);
  x = static_cast<float>(step);
  ShowStep(step);
  Log::Info("Event up");
}

void RimSizeParentCtrl::ShowStep(int step) {
  rimSizeSlider->SetValue(static_cast<float>(step) * kStep);
}

Tween RimSizeParentCtrl::SlideTo(float anchoredX) {
  return UiTweens::AnchorX(*rec, anchoredX, kSlideSeconds)
      .SetEase(Ease::kInOutBack)
      .Replacing("slide");
}

}  // namespace garage
