/*
 * Sets up the workbench's exhibits and the column of buttons beside them. The exhibits are scene
 * objects that each show a script or two at work, from a turning box to a car with a route to
 * drive. The boards, the cameras and the widget copier are made once, along with the buttons, and
 * held by their handlers; the ball and the car stand are made anew at a press. The inspection
 * cameras take turns with the main one, and the switching relies on one of them being active.
 */
#include "content/kits/workbench_extras.h"

#include "content/cars/body/car_shape.h"
#include "content/cars/car_models.h"
#include "content/kits/lap_race.h"
#include "content/kits/shop_scene.h"
#include "content/kits/workbench_boards.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "content/ui/kit.h"
#include "core/flow/scene_opener_button.h"
#include "core/save/update_game.h"
#include "kits/scripts/car_driver.h"
#include "kits/scripts/developer_tools.h"
#include "kits/scripts/pause_menu.h"
#include "kits/shop/shop_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "world/props/props.h"
#include "world/small/mesh_from_height_map.h"
#include "world/small/object_helpers.h"
#include "world/view/inspection_cameras.h"

namespace content {
namespace {

using namespace palette;

constexpr Vec3 kCarStart{-9, 0, 14};
constexpr int kToolsOrder = -1;  // Under the workbench's own pop-up.

// Calls Build on the caller's builder. Callers pass one builder several times in a row, so Build
// has to leave it empty for the next shape.
GameObject& AddShape(const char* name, Vec3 position, MeshBuilder& shape, Color color) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetPosition(position);
  object.Add<MeshRenderer>(shape.Build(), MakeMaterial(Shading::kLit, color));
  return object;
}

void BuildHills() {
  constexpr int kSide = 48;
  const auto heights = std::make_shared<Texture>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Runs from 0 to pi over the 48 samples, hence the division by 47. Both sines below are then
      // 0 at the borders and 1 in the middle, so the hills run out flat on all four sides.
      const Vec2 at = Vec2(x, y) / (kSide - 1.0f) * kPi;
      // Stays between 0.5 and 1, which keeps the product below between 0 and 1. Near the middle it
      // is close to 1, so the highest point lies there.
      const float ridges = 0.75f + 0.25f * std::sin(at.x * 5) * std::cos(at.y * 4);
      heights->At(x, y) = Color{std::sin(at.x) * std::sin(at.y) * ridges, 0, 0};
    }
  }
  // The mesh is laid out about the object's position as well, so it ends up twice as far away.
  MeshBuilder none;
  // The renderer starts with an empty mesh, as the script makes the real one. Placed at (12, -0.1,
  // 32), the hills show up about (24, -0.2, 64).
  auto& hills = AddShape("Hills", {12, -0.1f, 32}, none, kLeaf).Add<world::MeshFromHeightMap>();
  hills.HeightMap = heights;
  hills.MaxHeight = 9;
}

void BuildScriptedCar() {
  const CarEntry& entry = CarEntryOf("132");
  GameObject& car = GameObject::Create("ScriptedCar");
  const DisplayCar display = AddDisplayCar(car, entry, kTeal);
  Rigidbody& body = car.Add<Rigidbody>(1200);
  // The car can slide over the ground and turn about the vertical, but it can't rise, pitch or
  // roll, so no knock tips it over.
  body.constraints = kFreezePositionY | kFreezeRotationX | kFreezeRotationZ;
  car.Add<BoxCollider>(Vec3(1.8f, 0.8f, 4.2f), Vec3(0, 0.7f, 0));
  kits::CarDriver& driver = car.Add<kits::CarDriver>();
  driver.speedMax = 8;
  // Index i has to mean the same wheel in display.wheels, wheelTrs and wheelColliders. The
  // collider hangs from the car and not from the visible wheel, so the wheel can spin without
  // carrying it round.
  for (std::size_t i = 0; i < display.wheels.size(); ++i) {
    driver.wheelTrs[i] = display.wheels[i]->transform();
    WheelCollider& wheel = car.AddChild("Wheel", driver.wheelTrs[i]->LocalPosition() + kUp * 0.15f)
                               .Add<WheelCollider>();
    wheel.radius = entry.shape->wheelRadius;
    driver.wheelColliders[i] = wheel;
  }
  kits::CarDriverAI& ai = car.Add<kits::CarDriverAI>();
  GameObject& route = GameObject::Create("Route");
  // The route is an object of its own, because as children of the car its ends would move along
  // with it. It runs 30 metres, from (-9, 0, 14) to (21, 0, 14).
  ai.startPosition = route.AddChild("Start", kCarStart).transform();
  ai.endPosition = route.AddChild("End", kCarStart + kRight * 30.0f).transform();
  // A second box on the car, reaching 6 metres from its middle to each side. As a trigger it
  // notices bodies without stopping them.
  ai.boxTrigger = car.Add<BoxCollider>(Vec3(12, 3, 12), kUp);
  ai.boxTrigger->isTrigger = true;
  // A quarter turn, so the car faces the end of its route.
  car.transform().SetPose(kCarStart, Euler(0, 90, 0));
}

/// Where a shop would be entered: its trigger, with the shop's icon turning over it.
void BuildShopCorner() {
  constexpr Vec3 kCorner{6, 0, -3};
  constexpr Vec3 kZone{3, 2, 3};  // Metres.
  constexpr float kIconHeight = 2.4f;
  GameObject& corner = GameObject::Create("ShopTrigger");
  corner.transform().SetPosition(kCorner);
  corner.Add<kits::ShopTriggerProperties>();
  // Lifted by half its height, so the zone runs from the ground to 2 metres. The icon hangs just
  // above it, at 2.4.
  corner.Add<BoxCollider>(kZone, kUp * (kZone.y / 2)).isTrigger = true;
  corner.AddChild("ShopIconSpawner", kUp * kIconHeight)
      .Add<kits::ShopIconSpawner>()
      .iconNameToSpawn = kShopIcon;
}

/// Rolls a ball that stands for the player towards the scripted car.
void SendPlayer() {
  MeshBuilder shape;
  // Sets out 12 metres from where the car starts. The car's trigger begins 6 metres out, so at 8
  // metres a second the ball touches it after about 0.7 seconds.
  GameObject& ball =
      AddShape("Player", kCarStart + Vec3(0, 1, -12), shape.Sphere({}, 0.7f, 20), kSunflower);
  ball.tag = "Player";
  ball.Add<SphereCollider>(0.7f);
  ball.Add<Rigidbody>(20).SetVelocity(kForward * 8.0f);
  // Gone after 6 seconds, so repeated presses don't fill the scene with balls.
  Destroy(ball, 6);
}

/// Its sources lie under a hidden root, so only their copies are seen.
kits::Testtttt& BuildWidgetCopier(Canvas& canvas) {
  RectTransform& root = ui::Group(canvas, "UI Root");
  RectTransform& panel = ui::Group(root, "Notice");
  ui::Alpha(panel);
  Image& plate = ui::Panel(panel, "Plate", ui::Around(ui::kTop, {0, -170}, {520, 80}));
  Text& text = ui::Label(plate, "Copied", "A COPY OF A HIDDEN WIDGET", ui::Inside(8));
  // Only the root is switched off. The copier sits on the canvas object, which stays active.
  root.SetActive(false);
  kits::Testtttt& copier = canvas.gameObject().Add<kits::Testtttt>();
  // The sources lie inside one another: the notice holds the plate, and the plate holds the text.
  copier.sources = {panel.gameObject(), plate.gameObject(), text.gameObject()};
  copier.canvas = canvas.gameObject();
  return copier;
}

/// A tool that is a button of a class of its own, whose click the workbench binds.
template <class Kind>
Kind& ClassTool(Canvas& canvas, const Placement& place, const char* name, const char* caption,
                const char* icon, ui::Action action) {
  Image& face = ui::ButtonFace(canvas, name, caption, icon, place, ui::Style::kSecondary);
  Kind& button = face.gameObject().Add<Kind>();
  // The action is moved into the handler, since the parameter ends with this call. The button is
  // returned so that the caller can chain BindKeys.
  button.onClick = [action = std::move(action)] {
    ui::PlayClick();
    action();
  };
  return button;
}

/// The fixed view first; only that is shown.
std::vector<Ref<GameObject>> BuildCameras(GameObject& eye) {
  GameObject& target = GameObject::Create("CameraTarget");
  target.Add<world::CameraTarget>();
  // The eye is expected to be active. The others are switched off as they are made, before their
  // scripts are added and given a target.
  std::vector<Ref<GameObject>> cameras = {eye};
  const auto add = [&](const char* name) -> GameObject& {
    GameObject& camera = GameObject::Create(name);
    camera.transform().SetPose(eye.transform().GetPose());
    camera.Add<Camera>().farClip = 400;
    camera.SetActive(false);
    // Gives back the object and not the list's entry, so the reference stays good when the vector
    // grows and moves its entries.
    return *cameras.emplace_back(camera);
  };
  world::ArielCam& aerial = add("ArielCam").Add<world::ArielCam>();
  aerial.Target = target.transform();
  aerial.Offset = {0, 12, -22};
  aerial.OrbitSpeed = 20;
  add("CFMMouseOrbit").Add<world::CFMMouseOrbit>().target = target.transform();
  world::Camera_Flyby& flyby = add("Camera_Flyby").Add<world::Camera_Flyby>();
  flyby.normalMoveSpeed = 15;
  flyby.climbSpeed = 10;
  return cameras;
}

}  // namespace

void BuildWorkbenchExhibits() {
  MeshBuilder shape;
  // The cube spans 0 to 2.5 in height. The sphere's centre lies 0.35 inside three of its faces,
  // and with a radius of 1.3 it covers the corner where they meet. RuntimeCSG is added once both
  // are in place.
  AddShape("Cube", {-7, 1.25f, 3}, shape.Box({}, Vec3(2.5f)), kCobalt);
  AddShape("Sphere", {-6.1f, 2.15f, 2.1f}, shape.Sphere({}, 1.3f, 16), kAmber);
  GameObject::Create("RuntimeCSG").Add<kits::RuntimeCSG>();
  AddShape("Turner", {8, 2, 5}, shape.Box({}, {2.5f, 2, 0.3f}), kPink)
      .Add<world::BasicTurner>()
      .speed = 2;

  GameObject& paddle =
      AddShape("Paddle", {-7, 0.4f, -2}, shape.Box({}, {3.5f, 0.6f, 0.3f}), kViolet);
  paddle.Add<BoxCollider>(Vec3(3.5f, 0.6f, 0.3f));
  world::RigidbodyRotator& rotator = paddle.Add<world::RigidbodyRotator>();
  rotator.rb = paddle.Add<Rigidbody>();
  // A kinematic body is moved by its script alone: it knocks others aside and is not pushed back.
  rotator.rb->SetKinematic(true);
  rotator.velocity = {0, 90, 0};
  BuildHills();
  BuildScriptedCar();
  BuildShopCorner();
}

void BuildWorkbenchTools(GameObject& eye, GameObject& pile) {
  Canvas& canvas = Canvas::Create("Tools", kToolsOrder);
  canvas.gameObject().Add<kits::TakeScreenshot>();
  canvas.gameObject().Add<kits::Menu>().menuTemplate = kRaceMenuModel;
  float down = 150;
  const auto nextPlace = [&down] {
    // The exchange yields the current offset and moves on by 84 for the next: 72 for the button
    // and 12 of gap. The tools therefore stand in the order of the calls, at 150, 234, 318 and so
    // on to 906 for the tenth.
    return ui::At(ui::kTopLeft, {ui::kMargin, -std::exchange(down, down + 84)}, {300, 72});
  };
  const auto tool = [&](const char* name, const char* caption, const char* icon,
                        ui::Action action) -> Button& {
    return ui::TextButton(canvas, name, caption, icon, nextPlace(), ui::Style::kSecondary,
                          std::move(action));
  };
  // A control's callback is copied for each call, so the camera on show is looked up each time.
  ClassTool<world::LookButton>(
      canvas, nextPlace(), "NextCamera", "CAMERA", "camera-switch",
      [cameras = BuildCameras(eye)] {
        // Expects to find an active camera, as the result is used at once. Each press switches one
        // off and one on, which keeps that true for the next.
        const auto shown = std::ranges::find_if(
            cameras, [](const Ref<GameObject>& camera) { return camera->ActiveSelf(); });
        (*shown)->SetActive(false);
        // After the last camera it goes round to the first, the eye.
        const auto next = shown + 1 == cameras.end() ? cameras.begin() : shown + 1;
        (*next)->SetActive(true);
      })
      .BindKeys({"C"});
  ClassTool<world::DestroyObjectButton>(
      canvas, nextPlace(), "ClearBodies", "CLEAR", "delete", [pile = Ref<GameObject>(pile)] {
        // Only the children go. The pile itself stays, so the reference held here still serves at
        // the next press.
        for (const Transform* body : pile->transform().Children()) {
          Destroy(Ref<GameObject>(body->gameObject()));
        }
      });
  ClassTool<world::InstallButton>(canvas, nextPlace(), "InstallStandCar", "CAR STAND", "car",
                                  InstallStandCar);
  // BuildMapBoard runs once, when this handler is made, and a press shows that same board again.
  tool("OpenMap", "MAP", "map", [board = Ref<GameObject>(BuildMapBoard())] {
    Show(board);
  }).BindKeys({"M"});
  tool("StopTime", "STOP TIME", "pause", [notice = Ref<GameObject>(BuildTimeStop())] {
    Time::SetScale(0);
    Show(notice);
  });
  tool("SendPlayer", "WAKE CAR", "car", SendPlayer);
  tool("LetGo", "COPY UI", "content-copy", [&copier = BuildWidgetCopier(canvas)] {
    copier.LetGo();
    copier.CheckImage();
  });
  tool("UpdateCareerCurrentCarBug", "MIGRATE", "database",
       ui::Call(canvas.gameObject().Add<UpdateGame>(), &UpdateGame::UpdateCareerCurrentCarBug));

  Image& shop = ui::ButtonFace(canvas, "SceneOpenerButton", "SHOP", "store", nextPlace(),
                               ui::Style::kSecondary);
  kits::ShopEnterKeeper& entry = shop.gameObject().Add<kits::ShopEnterKeeper>();
  entry.button = shop.gameObject().Add<SceneOpenerButton>();
  // Must be the name that RegisterShop gives to the scene, so both use the same constant.
  entry.button->sceneName = kShopScene;
  entry.title = ui::CaptionOf(shop);
  entry.shopIcon = shop;

  ui::ButtonFace(canvas, "QuitGameButton", "QUIT", "power", nextPlace(), ui::Style::kDanger)
      .gameObject()
      .Add<kits::QuitGameButton>();
}

}  // namespace content
