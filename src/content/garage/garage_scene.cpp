/*
 * Registers the garage scene and builds it wholly from code. BuildGarage creates the manager, then
 * the room, the camera rig, the sounds and the canvas, and the steps hand their results on by
 * filling the manager's fields. The order matters: the hall's keeper needs the room and the camera
 * center, and the screens need the rig's orbit component. On the canvas the order of building is
 * also the order of depth, so the faders come last and cover the rest.
 */
#include "content/garage/garage_scene.h"

#include "content/garage/room.h"
#include "content/garage/screens.h"
#include "content/rewards/rate_pop_up.h"
#include "content/sounds/clips.h"
#include "content/workshop/workshop_screens.h"
#include "core/keys.h"
#include "garage/holders.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"

namespace content {
namespace {

using namespace garage_screens;
using garage::GarageCamera;

constexpr int kBuildIndex = 1;
constexpr int kLowGraphics = 0;
constexpr float kCanvasWorldHeight = 10;

// The views are laid out around a point to the car's side, and the orbit pivot leans back to it.
constexpr Vec3 kStandPosition{-0.3f, 0.4f, 0.4f};
constexpr Vec3 kOrbitOffset{-0.3f, 0, 0};
// With the camera's own offset these two make 5.9 m. The look-at-car view shortens the second.
constexpr Vec3 kRatioOffset{0, -0.3f, 3.3f};
constexpr Vec3 kAnimOffset{0, 0.1f, -5.2f};
// Along z the three offsets add up to 3.3 - 5.2 - 4 = -5.9, and in y to -0.3 + 0.1 = -0.2, both in
// the orbit pivot's own axes.
constexpr Vec3 kCameraOffset{0, 0, -4};
constexpr float kFieldOfView = 42;
/// Width over height below which the view widens, to keep the car between the side panels.
constexpr float kRoomyAspect = 1.7f;

// Nests five objects so that each kind of movement has a transform to itself: the center holds the
// showroom angle, the next turns with the player's drag, and the inner ones carry offsets. Moving
// one pivot therefore doesn't overwrite another's value.
void BuildCameraRig(GarageCamera& rig) {
  GameObject& center = GameObject::Create("CameraCenter");
  center.transform().SetPose(GarageCamera::kShowroomCenter,
                             Euler(GarageCamera::kRestPitch, GarageCamera::kShowroomYaw, 0));
  GameObject& orbit = center.AddChild("CameraRotatePivot", kOrbitOffset);
  GameObject& ratio = orbit.AddChild("ScreenRatioPivot", kRatioOffset);
  GameObject& anim = ratio.AddChild("CameraAnimPivot", kAnimOffset);
  GameObject& eye = anim.AddChild("Camera", kCameraOffset);
  rig.cameraCenter = center.transform();
  rig.cameraRotatePivot = orbit.transform();
  rig.screenRatioPivot = ratio.transform();
  rig.cameraAnimPivot = anim.transform();
  rig.myCamera = eye.transform();
  rig.cameraRotateAround = orbit.Add<garage::CameraRotateAroundObject>();
  rig.mainCamera = eye.Add<Camera>();
  // At 16:9 the ratio is 1.7 / 1.78, below 1, so the view stays at 42. At 4:3 it is 1.7 / 1.33 =
  // 1.275, which widens it to about 53.5. The aspect is read once, when the scene is built.
  rig.mainCamera->fieldOfView =
      kFieldOfView * std::max(kRoomyAspect / rig.mainCamera->Aspect(), 1.0f);
  rig.mainCamera->farClip = 120;
  eye.Add<AmbientOcclusionEffect>();
  eye.Add<AudioListener>();
}

void BuildSounds(MainGarageManager& mgm) {
  // Adds a new source to the manager on each call, so effects, clicks and music can play at once.
  // The volume is read here once and falls back to 1 when no setting has been saved.
  const auto source = [&mgm](const char* volumeKey) -> AudioSource& {
    AudioSource& added = mgm.gameObject().Add<AudioSource>();
    added.volume = Prefs::GetFloat(volumeKey, 1);
    return added;
  };
  mgm.effectAudioSource = source(keys::kSoundFxVolume);
  mgm.clickAudioSource = source(keys::kSoundFxVolume);
  mgm.backgroundMusicSource = source(keys::kAudioVolume);
  mgm.loop = Clip(clips::kGarageMusic);
  mgm.purchase.carPurchasedClip = Clip(clips::kCarPurchased);
}

// Copies the orbit component out of the rig, so BuildCameraRig must have run first.
GameObject& OrbitArea(GarageCamera& rig, ui::Node parent, std::string name) {
  GameObject& area = ui::Group(parent, std::move(name)).gameObject();
  area.Add<garage::CameraRotateButton>().pivot = rig.cameraRotateAround;
  return area;
}

void BuildFaders(MainGarageManager& mgm, ui::Node canvas) {
  CanvasGroup& start = ui::Fader(canvas, "fadeStart", 1);
  // The opening fade starts opaque but lets touches through, so the player needn't wait the half
  // second. When it ends, the object is switched off.
  start.blocksRaycasts = false;
  FadeTweener& opening = ui::FadeOnCue(start, 1, 0, 0.5f);
  opening.onFinished = [&start] { start.SetActive(false); };
  opening.SetEnabled(true);
  mgm.fadeStart = start.gameObject();
  mgm.driveOff.fadeLoading = ui::Fader(canvas, "fadeLoading", 0);
  // This fader is built fully opaque and so has to start hidden, while fadeLoading starts at alpha
  // 0 and can stay active.
  mgm.driveOff.fadeClose = Hidden(ui::Fader(canvas, "fadeClose", 1));
}

/// From the back to the front.
void BuildScreens(MainGarageManager& mgm) {
  Canvas& canvas = Canvas::Create("Garage", 0, kCanvasWorldHeight);
  GarageCamera& rig = mgm.camera;
  garage::Menus& menus = mgm.menus;
  // The two orbit areas are made before anything else on the canvas, so they lie behind the panels
  // and buttons.
  rig.cameraRotateButton = OrbitArea(rig, canvas, "cameraRotateButton");
  rig.cameraAroundButton = Hidden(OrbitArea(rig, canvas, "cameraAroundButton"));
  rig.cameraRotateAround->uICamera = canvas;
  rig.cameraRotateAround->b = rig.cameraRotateButton;
  rig.cameraRotateAround->bi = rig.cameraAroundButton;

  menus.mainMenuParent = ui::Group(canvas, "mainMenuParent").gameObject();
  menus.mainButtonsParent = ui::Group(menus.mainMenuParent, "mainButtonsParent").gameObject();
  ui::FadeOnCue(menus.mainButtonsParent, 1, 0, ui::kOpenSeconds);
  RectTransform& buttons = ui::Group(menus.mainButtonsParent, "mainButtonsPivot");
  menus.mainButtonsPivot = buttons;
  // The showroom and workshop panels hang under the main buttons and so fade and move with them.
  // The screens built after these two sit directly on the canvas.
  BuildShowroomPanels(mgm, buttons);
  BuildWorkshopScreens(mgm, buttons);
  BuildLookMenu(mgm, canvas);
  BuildMapSelector(mgm, canvas);
  BuildSettings(mgm, canvas);
  BuildTopBar(mgm, canvas);
  BuildTutorial(mgm, canvas);
  BuildPurchasePopUps(mgm, canvas);
  // BuildNotices searches the canvas for question mark buttons and links them to the help box, so
  // a screen that has such a button must be built above this line. It also needs mainButtonsParent
  // to be set.
  BuildNotices(mgm, canvas);
  menus.uiRateCtrl = BuildRatePopUp(canvas);
  BuildPermissionWindows(mgm, canvas);
  BuildFaders(mgm, canvas);
}

/// Notes where the hall's parts stand, for whoever edits the scene. The garage has one hall.
void KeepGarageObjects(const GarageRoom& room, const GarageCamera& rig) {
  // The stand must be a direct child of the hall, since its parent is taken to be the hall.
  GameObject& hall = *room.stand->Parent();
  auto& keeper = hall.Add<garage::GarageObjectKeeper>();
  keeper.carPositionsGarage = room.stand;
  keeper.garageOne = hall;
  keeper.garageCameraCenter = rig.cameraCenter;
}

void BuildGarage() {
  auto& mgm = GameObject::Create("MainGarageManager").Add<MainGarageManager>();
  const GarageRoom room = BuildGarageRoom(kStandPosition);
  mgm.lineUp.carPosition = room.stand;
  mgm.lineUp.reflactionGara = room.reflection;
  mgm.driveOff.doorTrs = room.door;
  mgm.directionalLight = room.light;
  // The condition is a function, so it reads the current graphics level whenever it is asked:
  // level 0 hides the glows and level 1 or more shows them.
  ShowWhile(room.glows, [] { return TheManager.currentGraphicsLevel() > kLowGraphics; });
  BuildCameraRig(mgm.camera);
  KeepGarageObjects(room, mgm.camera);
  BuildSounds(mgm);
  BuildScreens(mgm);
}

}  // namespace

void RegisterGarage() {
  Scenes::Add(MainGarageManager::kSceneName, kBuildIndex, BuildGarage);
  // The builder leaves the root as it is, so the test object can be found by name but holds
  // nothing.
  Resources::AddModel(garage::CheckPermission::kTestObject, [](GameObject& /*root*/) {});
}

}  // namespace content
