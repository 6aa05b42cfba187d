/*
 * Assembles cars from their table entries in three forms: the drivable car, a bare set of parts,
 * and a display car with paint of its own. AddBody and AddWheel lay out the same objects for all
 * three, while AddParts also sums the result up as the CarRig that BuildDrivableCar passes on to
 * RigCar. Meshes, materials, wheels and vinyls are loaded by path, so RegisterCars must have run
 * before a car is built. Later steps find parts by their order among the children, which makes the
 * order of creation part of the contract.
 */
#include "content/cars/car_models.h"

#include "content/cars/car_effects.h"
#include "content/cars/car_materials.h"
#include "content/cars/car_rig.h"
#include "content/cars/vinyls.h"
#include "content/cars/wheels.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/physics/joint.h"
#include "platform/render/mesh_renderer.h"
#include "world/service/smoke_fx_ctrl.h"
#include "world/small/editors.h"
#include "world/triggers/car_collision.h"

namespace content {
namespace {

constexpr const char* kPartNames[kBodyPartCount] = {"Body",       "Hood",     "Roof", "Spoiler",
                                                    "Windscreen", "Glass",    "Trim", "Gloss",
                                                    "Lamps",      "TailLamps"};
constexpr const char* kWheelNames[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
constexpr int kEngineLevels = 21;
// Metres: finer than a texel of the world's shadow map, whose side is some 70 m.
constexpr float kPitchPerLevel = 0.012f;

// Where the views put the camera, from their holders.
constexpr Vec3 kHoodViewOffset{0, 0.12f, 1.2f};
constexpr Vec3 kInsideViewOffset{0, 0, 3};

std::shared_ptr<CarBody> BodyOf(const CarEntry& car) {
  return Resources::Load<CarBody>("CarMeshes/Bodies/" + car.stock.carID);
}

/// The painted body, with every other part as a child, in the order of `BodyPart`.
MeshRenderer& AddBody(GameObject& parent, const CarEntry& car) {
  const std::shared_ptr<CarBody> body = BodyOf(car);
  GameObject& paint = parent.AddChild(kPartNames[kPaintPart]);
  // AddDisplayCar indexes the collected renderers by BodyPart, so the painted body has to come
  // first and the children must follow in enum order.
  for (int part = 0; part < kBodyPartCount; ++part) {
    GameObject& object = part == kPaintPart ? paint : paint.AddChild(kPartNames[part]);
    MeshRenderer& renderer = object.Add<MeshRenderer>(
        body->meshes[part], BodyMaterial(static_cast<BodyPart>(part), car.stock.carID));
    // Rests on the enum's order as well: the body panels, both kinds of glass and the trim cast
    // shadows, while gloss, lamps and tail lamps do not.
    renderer.castShadows = part < kGlossPart;
    renderer.shadowDetail = kCarShadowDetail;
  }
  return *paint.Get<MeshRenderer>();
}

// The wheel meshes are modelled at kTireWidth and kTireRadius, with the axle along x. Width
// therefore scales x alone and radius scales y and z together, which keeps the wheel round.
Vec3 WheelScale(const CarShape& shape) {
  return {shape.wheelWidth / kTireWidth, Vec2(shape.wheelRadius / kTireRadius)};
}

/// An object at the hub whose only child is the mount for a rim and a tyre.
GameObject& AddWheel(GameObject& parent, const CarShape& shape, int wheel) {
  GameObject& hub = parent.AddChild(kWheelNames[wheel], shape.Hub(wheel));
  // The scale sits on the mount and not on the hub, so the hub can be moved and turned unscaled.
  // Callers reach the mount as Child(0), so it must stay the hub's first child.
  hub.AddChild("Mount").transform().SetLocalScale(WheelScale(shape));
  return hub;
}

GameObject& AddCaliper(GameObject& parent, const CarEntry& car, int wheel) {
  GameObject& caliper = parent.AddChild("Caliper", car.shape->Hub(wheel));
  caliper.tag = "caliper";
  GameObject& model = caliper.AddChild("Model");
  // The caliper grows with the rim in y and z but keeps its width, the same rule that
  // AddDisplayCar applies to its rims.
  const float fit = TheManager.CurrentRimSize(car.stock.stockTireSizeID);
  model.transform().SetLocalScale(WheelScale(*car.shape) * Vec3(1, fit, fit));
  model
      .Add<MeshRenderer>(Resources::Load<Mesh>(kCaliperMesh),
                         Resources::Load<Material>("CarMaterials/caliper"))
      .castShadows = false;
  return caliper;
}

/// Adds the body, the wheels' hubs and the calipers, and returns them as the rig wants them.
CarRig AddParts(GameObject& root, GameObject& parts, GameObject& wheels, const CarEntry& car) {
  const CarShape& shape = *car.shape;
  CarRig rig{.chassis = parts.AddChild("Chassis"),
             .wheelWidth = shape.wheelWidth,
             .width = shape.width,
             .height = shape.cabin.height,
             .noseZ = shape.NoseZ(),
             .tailZ = shape.TailZ(),
             .mass = car.stock.weight,
             .suspensionHeight = car.stock.stockSuspensionHeight,
             .viewDistance = car.stock.stockCarViewDistance,
             .grip = car.grip,
             .driftAngle = car.driftAngle};
  AddBody(*rig.chassis, car);
  PartKeeperSimple& keeper = root.Add<PartKeeperSimple>();
  // The keeper gets the places where parts are attached; for the wheels these are the scaled
  // mounts, not the hubs.
  keeper.partsParentPosition = parts;
  keeper.roofScoopPosition =
      parts.AddChild("RoofScoop", {0, shape.cabin.height, shape.cabin.roofFrontZ - 0.3f})
          .transform();
  for (int wheel = 0; wheel < 4; ++wheel) {
    rig.wheelModels[wheel] = AddWheel(wheels, shape, wheel);
    rig.calipers[wheel] = AddCaliper(wheels, car, wheel);
    keeper.wheelPositions[wheel] = rig.wheelModels[wheel]->Child(0);
  }
  return rig;
}

Transform& AddViewHolder(GameObject& car, const char* name, Vec3 eye, Vec3 offset) {
  const Quat tilt = Euler(4, 0, 0);
  // Subtracting the tilted offset puts the holder where a camera at `offset` in the holder's own
  // space ends up exactly at `eye`. Without the tilt in the product, the 4 degrees would shift the
  // camera off that point: over the 3 m of the inside view, by about 0.2 m in height.
  GameObject& holder = car.AddChild(name, eye - tilt * offset, tilt);
  holder.Add<ConfigurableJoint>();
  holder.SetActive(false);
  return holder.transform();
}

void BuildDrivableCar(GameObject& root, const CarEntry& car) {
  const CarShape& shape = *car.shape;
  const std::shared_ptr<CarBody> body = BodyOf(car);
  StockCarProperties& stock = root.Add<StockCarProperties>(car.stock);
  GameObject& parts = root.AddChild("Parts");
  GameObject& wheels = parts.AddChild("Wheels");
  const CarRig rig = AddParts(root, parts, wheels, car);
  // Looks below the chassis, so AddParts must have put the body there already.
  stock.meshCar = rig.chassis->GetInChildren<MeshRenderer>();
  // The right-hand hubs are used because their x is positive; the left side of a car lies at
  // negative x.
  stock.stockFrontPositionX = shape.Hub(kFrontRight).x;
  stock.stockRearPositionX = shape.Hub(kRearRight).x;

  CarKeeper& keeper = root.Add<CarKeeper>();
  keeper.wheelTransforms = wheels;
  keeper.shadowProjector = AddShadowProjector(root, shape);
  keeper.hoodCameraTransform = AddViewHolder(
      root, "HoodCamera", {0, shape.cowl + 0.34f, shape.cabin.screenZ - 0.25f}, kHoodViewOffset);
  keeper.insideCameraTransform =
      AddViewHolder(root, "InsideCamera", body->driverEye, kInsideViewOffset);
  keeper.updateEnginePitch = true;
  for (int level = 0; level < kEngineLevels; ++level) {
    // Pitches rise evenly from the car's own value. With 21 levels the last one adds 20 * 0.012 =
    // 0.24, so a car that starts at 2 ends at 2.24.
    keeper.enginePitch.push_back(car.enginePitch + kPitchPerLevel * level);
  }

  AddLampFlares(root, parts, *body, car.stock);
  MarkExhaust(*rig.chassis, *body);
  RigCar(root, rig).smoke = AddDamageSmoke(parts, shape);
  root.Add<world::CarCollision>();
}

void BuildPartsSimple(GameObject& root, const CarEntry& car) {
  GameObject& parts = root.AddChild("Parts");
  // `parts` serves as both parents, so here the wheels and calipers lie directly beside the
  // chassis, without a "Wheels" object between.
  AddParts(root, parts, parts, car);
  world::MeshShadowEditor& editor = root.Add<world::MeshShadowEditor>();
  editor.callManually = true;
  editor.editCastingShadows = true;
  editor.castShadows = false;
}

/// Gives the renderer a material of its own, in that colour.
Material& Recolor(MeshRenderer& renderer, Color color) {
  // Replaces the material instead of changing it, because other cars may share the old one. Only
  // the shading carries over: texture, metallic and the like start afresh, so callers set them on
  // the returned material afterwards.
  const Shading shading = renderer.material->shading;
  renderer.material = MakeMaterial(shading, color);
  return *renderer.material;
}

/// Moves the triangles of the left door, with its window and mirror, to an object at its hinge.
GameObject& DetachDoor(GameObject& body, const CarShape& shape) {
  // The hinge lies 8 cm inside the left flank: with a half width of 0.9, at x = -0.82.
  const Vec3 hinge(0.08f - shape.HalfWidth(), 0, shape.DoorFrontZ());
  GameObject& door = body.AddChild("Door", hinge);
  // Undoes the hinge's offset, so the vertices keep the body's coordinates while a turn of the
  // door still pivots about the hinge.
  GameObject& panels = door.AddChild("Panels", -hinge);
  for (const Ref<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>()) {
    const Mesh& whole = *renderer->mesh;
    const bool glass = renderer->material->shading == Shading::kGlass;
    // Works on clones, as the mesh is shared with the other cars of this model. Both keep all the
    // vertices, so triangle indices can be copied over without renumbering.
    const MeshPtr fixed = whole.Clone();
    const MeshPtr moving = whole.Clone();
    fixed->triangles.clear();
    moving->triangles.clear();
    for (auto corner = whole.triangles.begin(); corner != whole.triangles.end(); corner += 3) {
      const Vec3 mid =
          (whole.vertices[corner[0]] + whole.vertices[corner[1]] + whole.vertices[corner[2]]) /
          3.0f;
      // Glass is judged by the way it faces, the rest by where it lies. With a half width of 0.9,
      // a body triangle counts as side only if its middle has x below -0.648 and is no higher than
      // 12 cm above the cowl.
      const bool side = glass ? whole.normals[corner[0]].x < -0.6f
                              : mid.x < -0.72f * shape.HalfWidth() && mid.y < shape.cowl + 0.12f;
      // Bounds the door from sill to hinge. Whole triangles are sorted by their middle and never
      // cut, so the door's edge follows the mesh.
      const bool inDoor =
          side && mid.y > shape.sill + 0.1f && mid.z > shape.cabin.pillarZ && mid.z < hinge.z;
      std::copy_n(corner, 3, std::back_inserter((inDoor ? moving : fixed)->triangles));
    }
    // A part with no triangle in the door keeps its original mesh and gets no panel.
    if (!moving->triangles.empty()) {
      // An open door shows its inner face, which needs both sides drawn. A copy of the material
      // confines that to the door.
      const auto bothSides = std::make_shared<Material>(*renderer->material);
      bothSides->doubleSided = true;
      panels.AddChild(renderer->gameObject().name).Add<MeshRenderer>(moving, bothSides);
      renderer->mesh = fixed;
    }
  }
  return door;
}

}  // namespace

DisplayCar AddDisplayCar(GameObject& parent, const CarEntry& car, Color paint,
                         const DisplayOptions& options) {
  const StockValues& stock = car.stock;
  DisplayCar display{.body = AddBody(parent, car).gameObject()};
  const std::vector<Ref<MeshRenderer>> parts = display.body->GetAllInChildren<MeshRenderer>();
  for (const BodyPart part : {kPaintPart, kHoodPart, kRoofPart}) {
    // The texture goes on after Recolor, which would otherwise have dropped it with the old
    // material.
    Recolor(*parts[part], paint).texture = Resources::Load<Texture>("Vinyls/" + options.vinyl);
  }
  Recolor(*parts[kSpoilerPart], paint);
  Recolor(*parts[kWindscreenPart], stock.stockWindowColor);
  Recolor(*parts[kSideGlassPart], stock.stockWindowColor);
  // The colour stays as it was; the call only trades the car's shared lamp material for a private
  // one, so brightening the shared one leaves this car alone.
  Recolor(*parts[kTailLampPart], parts[kTailLampPart]->material->color);

  const float rimSize = TheManager.CurrentRimSize(stock.stockTireSizeID);
  for (int wheel = 0; wheel < 4; ++wheel) {
    display.wheels[wheel] = AddWheel(parent, *car.shape, wheel);
    const Ref<GameObject> mount = display.wheels[wheel]->Child(0);
    Instantiate("Wheels/Tires/Standard/" + stock.stockTireSizeID + "_Tire", mount);
    const Ref<GameObject> rim = Instantiate("Wheels/Rims/" + stock.stockRimID, mount);
    // Only the diameter follows the tyre size; x stays 1, because the mount already sets the
    // width.
    rim->transform().SetLocalScale({1, rimSize, rimSize});
    Recolor(*rim->Get<MeshRenderer>(), stock.stockRimColor).metallic = stock.stockRimMetallic;
  }
  // Comes after the recolouring, so that the door's panels copy the new paint and not the shared
  // materials.
  if (options.openingDoor) {
    display.door = DetachDoor(*display.body, *car.shape);
  }
  return display;
}

void RegisterCars() {
  RegisterCarMaterials();
  RegisterCarEffects();
  RegisterWheels();
  RegisterVinyls();
  // The builders below keep a reference to the entry, which is valid for good because CarTable
  // returns a view of a static vector.
  for (const CarEntry& car : CarTable()) {
    const std::string& id = car.stock.carID;
    Resources::AddAsset("CarMeshes/Bodies/" + id, [&car] { return BuildCarBody(*car.shape); });
    Resources::AddModel("CarPrefabs/" + id + "_Car",
                        [&car](GameObject& root) { BuildDrivableCar(root, car); });
    Resources::AddModel("CarPartsSimple/" + id + "_PartsSimple",
                        [&car](GameObject& root) { BuildPartsSimple(root, car); });
    Resources::AddModel("CarShadows/" + id,
                        [&car](GameObject& root) { AddShadowProjector(root, *car.shape); });
  }
}

}  // namespace content
