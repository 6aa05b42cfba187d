// The marker that leads to the tutorial points, and to a gas station when fuel is low.
#pragma once

#include "world/prelude.h"

namespace world {

/// Its parent must cover the screen.
class UITutPos : public Widget {
 public:
  Ref<Image> image;
  Sprite sprNewPos;
  Sprite sprGasStation;
  Ref<Text> distanceTxt;
  std::vector<Ref<Transform>> trsNewPos;      ///< The tutorial points, in order.
  std::vector<Ref<Transform>> trsGasStation;  ///< At least one; each carries a `GasPumpCtrl`.

  Ref<Camera> cam;
  Vec3 pos;          ///< The target, in the world.
  Vec2 viewportPos;  ///< The marker, in pixels.
  float dis = 0;     ///< Metres from the camera to the target.
  int indexTrs = 0;

  /// Leads to the saved tutorial point, or hides everything once the tutorial is done.
  void ActiveTut();
  void NextPoint();
  void DisableTut();
  /// Chooses the nearest station that is switched on. A hidden marker stays hidden.
  void ActiveGasStation();

  void Awake() override;
  void Start() override { rect().SetAnchor({0, 0}); }
  void LateUpdate() override;

 private:
  void ShowPoint(bool done);
  void SetPicture(const Sprite& sprite);
};

}  // namespace world
