// The list of maps, from which the world is loaded without ceremony.
#pragma once

#include "garage/prelude.h"
#include "platform/ui/scroll_view.h"

namespace garage {

class MapSelector : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<GameObject> mapsMenuParent;
  std::vector<Ref<GameObject>> mapParents;
  int currentMapArrayNo = 0;
  Ref<ScrollView> mapScroll;
  Ref<Control> leftMapArrow;
  Ref<Control> rightMapArrow;
  Ref<GameObject> nextFade;  ///< Carries a `FadeTweener`.

  void Open();
  void ClickedMapArrowRight() { Step(1); }
  void ClickedMapArrowLeft() { Step(-1); }
  void SetActiveMapArrows();
  Routine UiCenterMap();
  void BackToCarsButton();
  /// Keeps the mode of the last drive.
  void OpenMapsButton();
  void ClickedMapSelectButton() {}

 private:
  void Step(int direction);
  bool Lists(int index) const { return index >= 0 && index < std::ssize(mapParents); }
  Routine BackCars();
};

}  // namespace garage
