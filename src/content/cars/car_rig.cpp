/*
 * Turns a finished car model into a vehicle, given its measurements as a CarRig. RigCar adds the
 * rigid body and controller, then one wheel collider per hub, and only then the centre of mass and
 * hull, because both are worked out from where the wheels ended up. Positions are in the car's own
 * axes with the ground at y = 0, so a hub's height also serves as its wheel's radius.
 */
#include "content/cars/car_rig.h"

#include "content/sounds/clips.h"
#include "content/vehicle/vehicle_effects.h"
#include "content/vehicle/vehicle_resources.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/vehicle/chase_camera.h"

namespace content {
namespace {

constexpr float kCenterOfMassHeight = 0.44f;  ///< Metres; far too low for a roll-over.
constexpr float kRideFrequency = 1.5f;        ///< Hz.
constexpr float kClearance = 0.24f;           ///< Metres under the hull.
constexpr float kOverhangClearance = 0.42f;   ///< Under its nose and tail, to meet ramps.
constexpr WheelFrictionCurve kForwardGrip{0.14f, 1.55f, 0.8f, 1.2f, 0.9f};
constexpr WheelFrictionCurve kSidewaysGrip{0.13f, 1.4f, 0.6f, 1.2f, 1};
constexpr std::array kWheelNames{"FrontLeft", "FrontRight", "RearLeft", "RearRight"};

/// Bevelled all round, so that it glances off walls and rides over edges.
MeshPtr Hull(const CarRig& rig, float frontAxle, float rearAxle) {
  const float half = rig.width / 2;
  // The waist is where the flanks end and the hull starts to narrow towards the roof: about 0.84 m
  // on a car 1.35 m high.
  const float waist = rig.height * 0.62f;
  const Vec3 rightSide[] = {
      {half - 0.2f, kClearance, frontAxle},
      {half - 0.2f, kClearance, rearAxle},
      {half - 0.3f, kOverhangClearance, rig.noseZ},
      {half - 0.3f, kOverhangClearance, rig.tailZ},
      {half, kOverhangClearance, rig.noseZ - 0.4f},
      {half, kOverhangClearance, rig.tailZ + 0.4f},
      {half - 0.3f, waist * 0.85f, rig.noseZ},
      {half - 0.3f, waist, rig.tailZ},
      {half, waist, rig.noseZ - 0.4f},
      {half, waist, rig.tailZ + 0.4f},
      {half * 0.7f, rig.height, frontAxle * 0.25f},
      {half * 0.7f, rig.height, rearAxle * 0.7f},
  };
  auto mesh = std::make_shared<Mesh>();
  // Each corner is mirrored in x, so the 12 points give 24 and the hull is symmetrical. No
  // triangles are filled in; the mesh is just a cloud of corners.
  for (const Vec3& corner : rightSide) {
    mesh->vertices.push_back(corner);
    mesh->vertices.emplace_back(-corner.x, corner.y, corner.z);
  }
  return mesh;
}

AudioSource& AddSound(GameObject& object, std::string_view clip, float volume) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = Clip(clip);
  source.volume = volume;
  return source;
}

VehicleSounds AddSounds(GameObject& object) {
  // Loops that begin at volume 0 start playing at once, unheard. The two nitro loops have a volume
  // of their own and so must wait to be started.
  const auto loop = [&object](std::string_view clip, float volume) -> AudioSource& {
    AudioSource& source = AddSound(object, clip, volume);
    source.loop = true;
    source.playOnAwake = volume == 0;  // The controller fades these in.
    return source;
  };
  return {.engineLow = loop(clips::kEngineLow, 0),
          .engineHigh = loop(clips::kEngineHigh, 0),
          .engineOff = loop(clips::kEngineOff, 0),
          .turbo = loop(clips::kTurbo, 0),
          .wind = loop(clips::kWind, 0),
          .nitro = loop(clips::kNitro, 0.4f),
          .nitroRoar = loop(clips::kNitroRoar, 0.55f),
          .engineStart = AddSound(object, clips::kEngineStart, 0.7f),
          .nitroStart = AddSound(object, clips::kNitroStart, 0.7f),
          .blow = AddSound(object, {}, 0.45f),
          .effects = AddSound(object, {}, 0.9f)};
}

Vantor_WheelCollider& AddWheel(GameObject& car, const CarRig& rig, int place) {
  Transform& model = rig.wheelModels[place]->transform();
  // Taken in the car's space, since the model may hang several objects deep while the collider
  // becomes a direct child of the car.
  const Vec3 hub = car.transform().InverseTransformPoint(model.Position());
  GameObject& object = car.AddChild(std::string(kWheelNames[place]) + "WheelCollider", hub);

  WheelCollider& collider = object.Add<WheelCollider>();
  collider.radius = hub.y;
  collider.mass = 25;
  collider.suspensionDistance = rig.suspensionHeight;
  // A mass m bouncing at frequency f needs a spring of m * (2 * pi * f)^2, and each wheel bears a
  // quarter of the car. For 1400 kg at 1.5 Hz that is 350 * 88.8, or about 31,100 N/m.
  const float rate = 2 * kPi * kRideFrequency;
  collider.suspensionSpring = {.spring = rig.mass / 4 * rate * rate, .damper = 3000};
  // Reads the spring's target position, so it must follow the assignment above. At a height of
  // 0.14 a target of 0.5 would lift the centre by 0.07.
  collider.center.y = rig.suspensionHeight * (1 - collider.suspensionSpring.targetPosition);
  collider.forceAppPointDistance = 0.1f;
  collider.forwardFriction = kForwardGrip;
  collider.sidewaysFriction = kSidewaysGrip;
  // The curves were copied from the constants just before, so scaling them here affects this wheel
  // alone. Swapping the order would lose the car's grip.
  collider.forwardFriction.extremumValue *= rig.grip;
  collider.sidewaysFriction.stiffness *= rig.grip;

  Vantor_WheelCollider& wheel = object.Add<Vantor_WheelCollider>();
  wheel.wheelModel = model;
  wheel.width = rig.wheelWidth;
  wheel.caliper = rig.calipers[place];
  wheel.uc = true;
  // Lowered by the hub's height, the particles start where the tyre meets the ground.
  wheel.particles = AddTyreParticles(object, -kUp * hub.y);
  wheel.skidAudio = AddSound(object, clips::kSkid, 0);
  wheel.skidAudio->loop = true;
  return wheel;
}

}  // namespace

Vantor_CarControllerV3& RigCar(GameObject& car, const CarRig& rig) {
  car.tag = "Player";
  Vantor_CarControllerV3& controller = car.Add<Vantor_CarControllerV3>();
  controller.rigid = car.Add<Rigidbody>(rig.mass);
  controller.chassis = rig.chassis;
  // Gathers what is below the chassis at this moment: meshes added later would not dent, and
  // wheels are spared as long as they hang elsewhere.
  controller.deformableMeshFilters = rig.chassis->GetAllInChildren<MeshRenderer>();
  controller.settings = Resources::Load<VehicleSettings>(kVehicleSettings);
  controller.sounds = AddSounds(car.AddChild("Sounds"));
  controller.contactSparks = AddContactSparks(car.AddChild("ContactSparks"));
  controller.driftAngle = rig.driftAngle;
  for (int place = 0; place < kWheelCount; ++place) {
    controller.wheels[place] = AddWheel(car, rig, place);
  }

  // The colliders are direct children of the car, so their local z is already in the car's axes.
  const float frontAxle = controller.wheels[kFrontLeft]->transform().LocalPosition().z;
  const float rearAxle = controller.wheels[kRearLeft]->transform().LocalPosition().z;
  // Midway between the axles the weight rests evenly on all four wheels, which is what the quarter
  // of the mass per spring in AddWheel assumes.
  const Vec3 center(0, kCenterOfMassHeight, (frontAxle + rearAxle) / 2);
  controller.COM = car.AddChild("COM", center).transform();
  controller.rigid->SetCenterOfMass(center);
  MeshCollider& hull = car.Add<MeshCollider>(Hull(rig, frontAxle, rearAxle), true);
  hull.material = std::make_shared<PhysicsMaterial>();
  hull.material->friction = 0.25f;
  hull.material->bounciness = 0.15f;

  VehicleCameraConfig& config = car.Add<VehicleCameraConfig>();
  config.distance = rig.viewDistance;
  // Half the roof's height, midway between nose and tail: for the default measurements, (0, 0.675,
  // 0).
  car.AddChild("c", {0, rig.height * 0.5f, (rig.noseZ + rig.tailZ) / 2});
  return controller;
}

}  // namespace content
