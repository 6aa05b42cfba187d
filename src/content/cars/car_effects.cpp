/*
 * Sets up a car's lamp flares, exhaust, damage smoke and ground shadow, and registers the models
 * of effects that are loaded by name. The Add functions and MarkExhaust attach objects to a given
 * car, with places taken from its CarBody or CarShape; the Build functions fill an empty root
 * whenever their model is made. Several objects start inactive and wait for other code to switch
 * them on. ExhaustFlame links the two sides: it looks up the child that MarkExhaust named.
 */
#include "content/cars/car_effects.h"

#include "content/shapes/palette.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/tween/tweener.h"
#include "world/service/smoke_fx_ctrl.h"
#include "world/small/car_effects.h"
#include "world/small/holders.h"
#include "world/small/object_helpers.h"
#include "world/view/lens_flares.h"

namespace content {
namespace {

constexpr char kExhaustName[] = "Exhaust";
constexpr char kExhaustPuff[] = "Misc/ExhaustPuff";

/// The nitro's effects are placed at the brake lights; this takes the flame on to the exhaust.
class ExhaustFlame : public Component {
 public:
  void OnEnable() override {
    const Ref<StockCarProperties> car = gameObject().GetInParents<StockCarProperties>();
    if (!car) {
      // Outside a car there is no exhaust to find, so the flame stays where it was put.
      return;
    }
    const Transform& frame = car->transform();
    // A car with these properties must have the exhaust child, as the result of Find is used at
    // once.
    Vec3 place = frame.InverseTransformPoint(frame.Find(kExhaustName)->Position());
    // The car has one marked exhaust but a nitro effect may sit at either brake light, so the sign
    // of x is taken from the parent: an exhaust at 0.5 and a lamp at -0.7 give -0.5.
    place.x =
        std::copysign(place.x, frame.InverseTransformPoint(transform().Parent()->Position()).x);
    transform().SetPose(frame.TransformPoint(place), frame.Rotation() * Euler(0, 180, 0));
  }
};

ParticleSystem& AddFire(GameObject& object, Color color, Color endTint) {
  ParticleSystem& fire = object.Add<ParticleSystem>();
  fire.material = MakeMaterial(Shading::kAdditive);
  fire.startColor = color;
  fire.endTint = endTint;
  // The particles move along with the car, so the fire is not left behind at speed.
  fire.worldSpace = false;
  fire.endSize = 0.3f;
  return fire;
}

void BuildNosLightEffect(GameObject& root) {
  ParticleSystem& streak = AddFire(root, Color::Hex(0xff3018, 0.5f), kWhite.WithAlpha(0));
  streak.rateOverTime = 90;
  streak.lifetime = {0.16f, 0.16f};
  streak.speed = {0, 0};
  // The streak has no speed of its own; this carries it back by 1.12 m in its 0.16 s.
  streak.velocityOverLifetime = {0, 0, -7};
  streak.size = {0.13f, 0.13f};
  streak.stretch = 0.03f;

  GameObject& jet = root.AddChild("Flame");
  jet.Add<ExhaustFlame>();
  // At 5 to 7 m/s for 0.12 to 0.22 s the flame reaches between 0.6 and 1.5 m.
  ParticleSystem& flame = AddFire(jet, Color::Hex(0x3d8bff, 0.6f), {1, 0.35f, 0.9f, 0});
  flame.rateOverTime = 200;
  flame.lifetime = {0.12f, 0.22f};
  flame.speed = {5, 7};
  flame.size = {0.3f, 0.46f};
  flame.coneAngle = 4;

  // One simulator gets both systems, the streak on the root and the flame on its child.
  root.Add<world::ParticleSimulator>().ps = {streak, flame};
}

/// A grey cough out of the pipe as the throttle opens; it drifts back and thins out.
void BuildExhaustPuff(GameObject& root) {
  constexpr float kLastsSeconds = 1.2f;  // Longer than any of its particles lives.
  // The half turn makes the puff blow backwards. It sits on a child, so the root keeps the pose it
  // is given.
  GameObject& jet = root.AddChild("Puff", {}, Euler(0, 180, 0));
  ParticleSystem& puff = jet.Add<ParticleSystem>();
  puff.loop = false;
  puff.rateOverTime = -1;
  puff.burst = 6;
  puff.lifetime = {0.5f, 0.8f};
  puff.speed = {1.2f, 2};
  puff.size = {0.14f, 0.22f};
  puff.coneAngle = 12;
  puff.drag = 1.5f;
  puff.gravity = -0.3f;  // Warm, so it rises a little.
  puff.spin = 40;
  puff.endSize = 4;
  puff.startColor = palette::kSilver.WithAlpha(0.45f);
  // The timer is on the root, so the whole effect goes once its six particles have faded.
  root.Add<world::TimedDestroyer>().time = kLastsSeconds;
}

void BuildHeadLight(GameObject& root) {
  Light& light = root.Add<Light>();
  light.type = LightType::kSpot;
  light.color = Color::Hex(0xfff3dc);
  light.intensity = 2;
  light.range = 55;
  // Strong enough to light the road far ahead, which would turn a wall a few metres away white.
  light.nearRange = 5;
  light.spotAngle = 75;
  root.SetActive(false);
}

/// The camera rides 3 m ahead of a spot, so each stands that far behind where the camera belongs.
void BuildCinematicPositions(GameObject& root) {
  constexpr float kRide = 3;
  constexpr float kDriftSeconds = 5;
  constexpr Vec3 kViews[] = {{-3.2f, -0.2f, 4.2f}, {3.4f, 0.1f, -4},  {4.8f, -0.2f, 0.8f},
                             {0.8f, 0.9f, 5.5f},   {-3, 2.4f, -4.5f}, {-4.8f, 0.2f, -0.6f}};
  for (const Vec3& view : kViews) {
    // Looks from the view towards a point 0.2 below the car's origin.
    const Quat aim = LookRotation(-view - kUp * 0.2f);
    // Stepping back by the ride along the line of sight puts the camera, 3 m further on, exactly
    // at the view.
    GameObject& spot = root.AddChild("Spot", view - aim * kForward * kRide, aim);
    MoveTweener& drift = spot.Add<MoveTweener>();
    drift.from = spot.transform().LocalPosition();
    // The drift is turned by the aim, so it runs 0.7 m to the camera's right and 0.5 m towards the
    // car from whichever side it looks.
    drift.to = drift.from + aim * Vec3(0.7f, 0, 0.5f);
    drift.duration = kDriftSeconds;
    spot.SetActive(false);
  }
  root.SetActive(false);
}

}  // namespace

void AddLampFlares(GameObject& car, GameObject& parts, const CarBody& body,
                   const StockValues& stock) {
  constexpr float kClearance = 0.08f;  ///< Metres that keep a flare out of its own lamp.
  // Makes a pair of flares, mirrored in x, under a parent that is switched off. The sign of the
  // lamp's z decides which way they face and which component they get, and pushes them outwards: 2
  // becomes 2.08 and -2 becomes -2.08.
  const auto group = [&](const char* name, Vec3 lamp, Color color, float size) -> GameObject& {
    GameObject& flares = parts.AddChild(name);
    const bool front = lamp.z > 0;
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 place(lamp.x * side, lamp.y, lamp.z + std::copysign(kClearance, lamp.z));
      GameObject& object = flares.AddChild("Flare", place, Euler(0, front ? 0 : 180, 0));
      LensFlare& flare = object.Add<LensFlare>();
      flare.color = color;
      flare.size = size;
      flare.oneSided = true;
      if (front) {
        object.Add<world::FrontLens>();
      } else {
        object.Add<world::RearLensFlare>();
      }
    }
    flares.SetActive(false);
    return flares;
  };
  LensFlaresArray& array = car.Add<LensFlaresArray>();
  array.headlights = group("HeadLights", body.headLamp, stock.stockFrontLightColor, 0.7f);
  // The headlight group must exist by now, since the controller is handed the same object.
  car.Add<world::FrontController>().fronts = {array.headlights};
  array.brakelights = group("BrakeLights", body.tailLamp, stock.stockRearLightColor, 0.9f);
  array.backlights = group("BackLights", body.tailLamp, stock.stockRearLightColor, 0.3f);
  // The offsets count for the lamp at positive x and are mirrored with it, so the reversing lights
  // lie 8 cm further in than the tail lamp and the indicators 10 cm further out.
  array.reverselights = group("ReverseLights", body.tailLamp - kRight * 0.08f, kWhite, 0.45f);
  array.indicators = group("Indicators", body.tailLamp + kRight * 0.1f, palette::kAmber, 0.4f);
}

void MarkExhaust(GameObject& chassis, const CarBody& body) {
  // ExhaustFlame finds the child by this name, so both use the one constant.
  chassis.AddChild(kExhaustName, body.exhaust)
      .Add<world::ExhaustParticleSpawner>()
      .exhaustParticle = kExhaustPuff;
}

world::SmokeFXCtrl& AddDamageSmoke(GameObject& parts, const CarShape& shape) {
  GameObject& engine =
      parts.AddChild("DamageSmoke", {0, shape.cowl - 0.05f, shape.AxleZ()}, Euler(-90, 0, 0));
  ParticleSystem& smoke = engine.AddChild("Smoke").Add<ParticleSystem>();

  smoke.startColor = palette::kCharcoal.WithAlpha(0.55f);
  smoke.rateOverTime = 0;  // Its control sets both rates from the health.
  smoke.lifetime = {0.9f, 1.4f};
  smoke.speed = {1, 1.8f};
  smoke.size = {0.35f, 0.55f};
  smoke.radius = 0.25f;
  smoke.spin = 60;
  smoke.endSize = 3;

  ParticleSystem& fire = AddFire(engine.AddChild("Fire"), palette::kAmber, {1, 0.2f, 0, 0});

  fire.rateOverTime = 0;
  fire.lifetime = {0.25f, 0.45f};
  fire.size = {0.25f, 0.45f};
  fire.radius = 0.25f;

  world::SmokeFXCtrl& control = engine.Add<world::SmokeFXCtrl>();
  control.smoke = smoke;
  control.fire = fire;
  // Switched off along with its control, which the caller gets back to start it.
  engine.SetActive(false);
  return control;
}

GameObject& AddShadowProjector(GameObject& parent, const CarShape& shape) {
  constexpr float kSpread = 0.4f;  ///< Metres beyond the body, in which the shade fades out.
  const float middle = (shape.NoseZ() + shape.TailZ()) / 2;
  GameObject& object = parent.AddChild("ShadowProjector", {0, 0.6f, middle}, Euler(90, 0, 0));
  Projector& projector = object.Add<Projector>();
  projector.material = Resources::Load<Material>("CarMaterials/shadow");
  // Half the car's length plus the spread. Looking straight down, the projector has its vertical
  // along the car, so the aspect is width over length: half sizes of 2.2 and 0.9 give 2.6 and 1.3
  // / 2.6 = 0.5.
  projector.orthographicSize = shape.NoseZ() - middle + kSpread;
  projector.aspectRatio = (shape.HalfWidth() + kSpread) / projector.orthographicSize;
  // From 0.6 above the car's origin the shade reaches 1.8 below it, so it still falls on the
  // ground when the car leaves it a little.
  projector.farClip = 2.4f;
  return object;
}

void RegisterCarEffects() {
  // Has to run before anything asks for these names. The puff's name is the constant that
  // MarkExhaust gives its spawner.
  Resources::AddModel("Misc/NosLightEffect", BuildNosLightEffect);
  Resources::AddModel(kExhaustPuff, BuildExhaustPuff);
  Resources::AddModel("Misc/HeadLight", BuildHeadLight);
  Resources::AddModel("Misc/CinematicCameraPositions", BuildCinematicPositions);
}

}  // namespace content
