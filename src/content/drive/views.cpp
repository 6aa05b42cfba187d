#include "content/drive/drive_screens.h"
#include "content/drive/layers.h"
#include "content/shapes/mesh_builder.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/view/view_components.h"

namespace content {
namespace {

using namespace ui;

constexpr float kMapReach = 140;              // Metres from the car to the minimap's rim.
constexpr Vec3 kMirrorPlace{0, 0.9f, -2.7f};  // On the car.
constexpr float kCinematicShotSeconds = 5;

/// Keeps the views on the car, and shows each aid while it is of use.
class ViewDirector : public Component {
 public:
  Ref<world::MenuController> mc;
  Ref<Transform> mapTarget;
  Ref<world::MirrorCam> mirrorCam;
  Ref<GameObject> mirror;

  void Start() override {
    TheManager.mainGamePlayCam->cullingMask = kWorldLayers;
    mirrorCam->mirrorTarget =
        TheManager.carObject->AddChild("MirrorTarget", kMirrorPlace, Euler(0, 180, 0)).transform();
    CallEvery(kCinematicShotSeconds, kCinematicShotSeconds, [this] {
      mc->cameras.cinematicCo = mc->StartRoutine(mc->cameras.ChangeCinematicCameraPosition());
    });
  }

  void Update() override {
    Transform& car = world::Car().transform();
    mapTarget->SetPose(Flat(car.Position()), Euler(0, YawOf(car.Forward()), 0));

    world::Cameras& cameras = mc->cameras;
    const bool aboard =
        cameras.currentCameraMode == "Hood" || cameras.currentCameraMode == "Inside";
    SetShown(mirror, aboard);
    SetShown(mirrorCam, aboard);

    const Ref<GameObject> checkpoint = mc->progress.checkpointCollider;
    if (checkpoint && !cameras.navArrow) {
      cameras.InstantiateNavArrow(checkpoint->transform(), car);
    }
    SetShown(cameras.navArrow, !checkpoint || mc->challenge.undecided);
  }
};

void BuildMinimap(ViewDirector& director, Node group) {
  director.mapTarget = GameObject::Create("MapTarget").transform();
  GameObject& rig = GameObject::Create("GpsCam");
  rig.Add<world::GpsCam>().mapTarget = director.mapTarget;
  Camera& camera = rig.AddChild("Camera", {0, 300, 0}, Euler(90, 0, 0)).Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kMapReach;
  camera.cullingMask = LayerBits{1} << kMinimapLayer;
  camera.atmosphere = false;
  camera.backgroundColor = kPanel;
  // Drawn at half as much again as the size it is shown at, which smooths its edges. In software
  // that is cheaper than multisampling, whose samples the driver resolves while the game waits,
  // and than twice the size, which made the low level's frames 7 % longer.
  camera.targetTexture = MakeRenderTarget(384, 384);
  camera.multisample = false;
  camera.redrawInterval = 2;

  Image& map = Picture(group, "minimap", At(kTopLeft, {kMargin, -kMargin}, Vec2(250)),
                       Sprite::Circle().Textured(camera.targetTexture));
  Picture(map, "bezel", Inside(-5), Sprite::Ring(8).Colored(kNight));
  Picture(map, "rim", Inside(2), Sprite::Ring(3).Colored(kWhite.WithAlpha(0.7f)));
  Icon(map, "navigation", Around(kCenter, {}, Vec2(40)), kNight);
  Icon(map, "navigation", Around(kCenter, {}, Vec2(30)), kAccent);
}

void BuildMirror(ViewDirector& director, Node group) {
  GameObject& rig = GameObject::Create("MirrorCam");
  director.mirrorCam = rig.Add<world::MirrorCam>();
  Camera& camera = rig.Add<Camera>();
  camera.fieldOfView = 24;
  camera.farClip = 150;
  camera.cullingMask = kWorldLayers;
  // Like the minimap's, drawn larger than it is shown instead of multisampled.
  camera.targetTexture = MakeRenderTarget(480, 132);
  camera.multisample = false;
  camera.redrawInterval = 2;

  Image& frame = Picture(group, "mirror", At(kTopLeft, {kMargin, -300}, {376, 112}),
                         Sprite::Box(22).Colored(kNight).Outlined(kHairline, 2));
  Picture(frame, "glass", Inside(6), Sprite::Box(17).Textured(camera.targetTexture))
      .rect()
      .SetLocalScale({-1, 1, 1});
  director.mirror = frame.gameObject();
}

void BuildNavArrow(GameObject& root) {
  const Outline arrow = {{0, 0.6f},       {0.42f, 0},  {0.16f, 0}, {0.16f, -0.5f},
                         {-0.16f, -0.5f}, {-0.16f, 0}, {-0.42f, 0}};
  MeshBuilder builder;
  builder.SetColor(kAccent).Prism(arrow, -0.05f, 0.04f);
  builder.SetColor(kGold).Prism(arrow, 0.04f, 0.05f);
  // Its tip is raised, or the chase camera would see it edge on.
  root.AddChild("Arrow", {}, Euler(-16, 0, 0))
      .Add<MeshRenderer>(builder.Build(), MakeMaterial(Shading::kUnlit))
      .castShadows = false;
  root.Add<world::NavArrow>();
}

}  // namespace

void BuildViews(world::MenuController& mc, Node mapGroup, Node mirrorGroup) {
  ViewDirector& director = mc.gameObject().AddChild("Views").Add<ViewDirector>();
  director.mc = mc;
  BuildMinimap(director, mapGroup);
  BuildMirror(director, mirrorGroup);
}

void RegisterNavArrow() {
  Resources::AddModel("Misc/NavArrow", BuildNavArrow);
}

}  // namespace content
