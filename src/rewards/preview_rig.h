// The off-screen display in which a car, or a wheel, is filmed for the pop-up that presents it.
// It is a part of the world's manager, and holds one thing at a time.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace platform {
class Camera;
}

namespace world {
class RotateObject;
}

namespace rewards {

/// The name of the vinyl that is bare paint.
inline constexpr char kBareVinyl[] = "000";

class PreviewRig {
 public:
  Ref<Transform> carSuggestTrans;  ///< The anchor. What is shown takes its layer.
  Ref<Camera> camCarUI;
  Ref<Transform> trsCamCarUI;  ///< The camera's pivot.
  Ref<world::RotateObject> rotateCamCarUI;
  Ref<GameObject> objQuad;  ///< The backdrop of a car.

  Ref<GameObject> car;
  Ref<GameObject> rim;
  Ref<GameObject> tire;
  std::vector<Ref<GameObject>> listCar;  ///< The candidates of the last suggestion.
  bool isFirstSuggest = false;           ///< This visit has had its suggestion.

  /// Shows a car model in its stock look, with a plain vinyl. A suggestion turns; others stand.
  void CreatCarUI(Ref<GameObject> objCar, bool _isCarSugget, const std::string& idSkin);
  void CreatWheelUI(const std::string& idWheel);
  /// Switches the camera off and removes whatever is shown.
  void DestroyCar();
  std::string IDCarSuggest() const;

  /// Whether a suggestion is due, and has been put in the rig.
  bool CheckSuggestCar();
  /// Shows the last of the cars that the player can pay cash for and does not own.
  void SuggestCar();

 private:
  Ref<GameObject> Place(const ModelName& model);
};

}  // namespace rewards
