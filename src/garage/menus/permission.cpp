/*
 * Asks the device for the storage permission and chooses what the player sees next.
 * `AskPermissionButton` sends the request and handles the answer on the main thread: a confirmed
 * grant goes to `Permission`, which reloads the garage, and a refusal opens a window.
 * `CheckPermission` decides separately, at start, whether the garage's buttons may show at all.
 */
#include "garage/menus/permission.h"

#include "ads/callbacks.h"
#include "garage/main_garage_manager.h"
#include "platform/services/services.h"

namespace garage {
namespace {

constexpr char kDeniedPermission[] = "DeniedPermission";

// Seconds.
constexpr float kUntilAsk = 0.3f;
constexpr float kUntilFade = 0.2f;
constexpr float kUntilReload = 0.5f;

}  // namespace

void AskPermissionButton::AskPermission(int askTime) {
  SystemOf<Services>().device->RequestPermission(
      kPermission, ads::OnMainThread(this, [this] { PermissionGranted(); }),
      ads::OnMainThread(this, [this, askTime] { PermissionDenied(askTime); }));
}

void AskPermissionButton::PermissionGranted() {
  // The device is asked again before a grant is acted on; if it disagrees, the player gets the
  // panel for a refused button press.
  if (CheckPermissions()) {
    mgm->permission.PermissionGranted();
  } else {
    PermissionDenied(kByButton);
  }
}

void AskPermissionButton::PermissionDenied(int askedTime) {
  Prefs::AddInt(kDeniedPermission);
  if (askedTime == kUnprompted || askedTime == kByButton) {
    const Permission& windows = mgm->permission;
    // Exactly one of the two panels shows in the shared frame: 0 brings the asking one, 1 the
    // denied one.
    SetShown(windows.permissionAskParent, askedTime == kUnprompted);
    SetShown(windows.permissionDeniedParent, askedTime == kByButton);
    Show(windows.permissionRequiredWindowParent);
  }
}

bool AskPermissionButton::CheckPermissions() const {
  return SystemOf<Services>().device->HasPermission(kPermission);
}

void CheckPermission::Start() {
  // Tries a real load, so the result depends on the data being readable and not on the
  // permission's state.
  const bool readable = static_cast<bool>(Resources::LoadModel(kTestObject));
  SetShown(PermissionRequiredParent, !readable);
  if (!readable) {
    Hide(mgm->menus.mainButtonsParent, mgm->upBarParent);
  }
}

void Permission::PermissionGranted() {
  mgm.StartRoutine(Restart());
}

Routine Permission::AskFirstTime() {
  co_await WaitSeconds(kUntilAsk);
  apb->AskPermission(AskPermissionButton::kUnprompted);
}

Routine Permission::Restart() {
  Show(thanksForPermissionParent);
  Hide(permissionRequiredWindowParent, permissionDeniedParent, permissionAskParent);
  co_await WaitSeconds(kUntilFade);
  Show(restartSceneFirstFader);
  co_await WaitSeconds(kUntilReload);
  Scenes::Load(MainGarageManager::kSceneName);
}

}  // namespace garage
