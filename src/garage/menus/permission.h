// Asking for the right to read the game's data from storage, on devices that need it.
#pragma once

#include "garage/prelude.h"

namespace garage {

class AskPermissionButton : public Button {
 public:
  static constexpr char kPermission[] = "android.permission.READ_EXTERNAL_STORAGE";
  // Who asks.
  static constexpr int kUnprompted = 0;
  static constexpr int kByButton = 1;

  Ref<MainGarageManager> mgm;

  void AskPermission(int askTime);
  void PermissionGranted();
  void PermissionDenied(int askedTime);
  bool CheckPermissions() const;

  void OnClick() override { AskPermission(kByButton); }
};

/// Keeps the garage behind the permission window while the game's data cannot be read.
class CheckPermission : public Component {
 public:
  static constexpr char kTestObject[] = "Misc/TestObject";

  Ref<GameObject> PermissionRequiredParent;
  Ref<MainGarageManager> mgm;

  void Start() override;
};

class Permission : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<GameObject> permissionAskParent;
  Ref<GameObject> permissionDeniedParent;
  Ref<GameObject> permissionRequiredWindowParent;  ///< The frame of both.
  Ref<GameObject> thanksForPermissionParent;
  Ref<GameObject> restartSceneFirstFader;
  Ref<AskPermissionButton> apb;

  /// Thanks the player and loads the garage again.
  void PermissionGranted();
  Routine AskFirstTime();

 private:
  Routine Restart();
};

}  // namespace garage
