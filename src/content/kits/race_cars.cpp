/*
 * Builds the four racers: a body from the car models, a CarEngine with its wheels, lamps and
 * sound, and a TrackManager that follows the circuit. BuildRaceCar makes a whole car for one grid
 * slot, and the slot alone decides whether a CarControl or an AiControl drives it. The tracker and
 * the computer driver share one target object, so the target has to exist before the driver is
 * added. BuildCockpit is a later, separate step that gives the player's car its needles and
 * steering wheel.
 */
#include "content/cars/body/car_shape.h"
#include "content/cars/car_models.h"
#include "content/kits/lap_race.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "content/sounds/clips.h"
#include "content/vehicle/vehicle_effects.h"
#include "kits/race/circuit.h"
#include "kits/race/drivers.h"
#include "platform/render/lens_flare.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/wheel_effects.h"

namespace content {
namespace {

using namespace palette;
using kits::CarEngine;

// A row's place in kRacers is its grid slot, so moving a row changes who starts where, and the
// first row is the player.
struct Racer {
  const char* name;
  const char* carID;
  Color paint;
  float topSpeed;  ///< Of a computer driver, on the car's own reading.
};

/// By grid slot.
const Racer kRacers[] = {{"You", "130", kAmber, 180},
                         {"Mara", "133", kCobalt, 128},
                         {"Dex", "136", kEmerald, 134},
                         {"Juno", "137", kScarlet, 140}};

constexpr float kMass = 1250;
constexpr float kTravel = 0.16f;  // Metres.

/// The engine's note follows the revs.
class EngineNote : public Component {
 public:
  Ref<AudioSource> source;

  void Update() override {
    // Revs equal to kEngineRpm play the clip at its own pitch, and half of them at 0.5. The lower
    // limit keeps a stopped engine humming at 0.35, and the absolute value lets negative revs
    // sound like positive ones.
    source->pitch =
        Clamp(std::abs(Get<CarEngine>()->GetCurrentRPM()) / clips::kEngineRpm, 0.35f, 2.2f);
  }
};

AudioSource& AddLoop(GameObject& object, std::string_view clip, float volume) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = Clip(clip);
  source.loop = true;
  source.spatial = true;
  source.volume = volume;
  return source;
}

void AddWheels(CarEngine& engine, const DisplayCar& display, const CarShape& shape) {
  // The engine counts right before left, and the models left before right.
  for (std::size_t i = 0; i < display.wheels.size(); ++i) {
    // Flipping the lowest bit swaps the two sides of an axle: 0 takes model 1, 1 takes 0, 2 takes
    // 3 and 3 takes 2.
    Transform& model = display.wheels[i ^ 1]->transform();
    // Mounted half the travel, 0.08 m, above the model's wheel, so that the drawn position lies in
    // the middle of the suspension's range.
    GameObject& mount =
        engine.gameObject().AddChild("WheelCollider", model.LocalPosition() + kUp * kTravel / 2.0f);
    engine._wheels[i] = model;
    engine._wheelColliders[i] = mount.Add<WheelCollider>();
    engine._wheelColliders[i]->radius = shape.wheelRadius;
    WheelEffects& effects = mount.Add<WheelEffects>();
    effects.smoke = AddTyreParticles(mount, -kUp * shape.wheelRadius)[kTyreSmoke];
    // The object is awake but emits nothing yet, so emission alone has to be switched to make
    // smoke.
    effects.smoke->SetActive(true);
    effects.smoke->emissionEnabled = false;
    effects.skidSound = AddLoop(mount, clips::kSkid, 0.4f);
    effects.skidMaterial = Resources::Load<Material>("Misc/SkidMat");
    engine._wheelEffects[i] = effects;
  }
}

// Serves for both the brake and the reversing lamps, which differ in colour and in distance from
// the middle: 0.62 m and 0.35 m. They sit 5 cm behind the tail and are turned to face backwards.
GameObject& AddTailLamps(GameObject& car, const CarShape& shape, Color color, float spread) {
  GameObject& lamps = car.AddChild("Lamps");
  for (const float x : {-spread, spread}) {
    LensFlare& flare = lamps.AddChild("Lamp", {x, 0.78f, shape.TailZ() - 0.05f}, Euler(0, 180, 0))
                           .Add<LensFlare>();
    flare.color = color;
    flare.oneSided = true;
  }
  return lamps;
}

// The car must already have its engine and tracker, and `target` is the object that the tracker
// was given too.
void AddComputerDriver(GameObject& car, Transform& target) {
  kits::AiControl& driver = car.Add<kits::AiControl>();
  driver._brakeCondition = kits::AiControl::BrakeCondition::TargetDirectionDiference;
  driver._cautiousSpeedFactor = 0.3f;
  driver._cautiousMaxAngle = 70;
  driver._steerSensitivity = 0.014f;
  driver._accelSensitivity = 0.1f;
  driver._brakeSensitivity = 0.05f;
  driver.SetTarget(target);
}

/// Returns the needle, which points straight up when it is not turned.
Transform& AddDial(GameObject& panel, float x) {
  constexpr float kRadius = 0.075f;
  GameObject& dial = panel.AddChild("Dial", {x, 0, 0});
  MeshBuilder b;
  b.SetColor(kSilver).Rod({0, 0, 0.003f}, {0, 0, 0.03f}, kRadius * 1.08f, 20);
  b.SetColor(kInk).Rod({}, {0, 0, 0.01f}, kRadius, 20);
  // Nine marks at steps of 30 degrees, from -120 to 120. The needle rests at 120, on mark 4, so
  // the red marks -4 and -3 lie at the far end of its sweep.
  for (int mark = -4; mark <= 4; ++mark) {
    // The turn applies to what is drawn while `turned` lives, so each mark starts afresh from the
    // upright.
    const auto turned = b.At({}, Euler(0, 0, 30.0f * static_cast<float>(mark)));
    b.SetColor(mark < -2 ? kScarlet : kChalk)
        .Panel({0, kRadius * 0.82f, -0.001f}, {0.005f, 0.016f});
  }
  const MaterialPtr lit = MakeMaterial(Shading::kUnlit);
  dial.Add<MeshRenderer>(b.Build(), lit);
  GameObject& needle = dial.AddChild("Needle", {0, 0, -0.003f}, Euler(0, 0, 120));
  needle.Add<MeshRenderer>(
      b.SetColor(kOrange).Panel({0, kRadius * 0.35f, 0}, {0.006f, kRadius}).Build(), lit);
  return needle.transform();
}

}  // namespace

// `slot` indexes kRacers directly and must be from 0 to 3.
CarEngine& BuildRaceCar(int slot, kits::WaypointManager& circuit) {
  const Racer& racer = kRacers[slot];
  const CarEntry& entry = CarEntryOf(racer.carID);
  const CarShape& shape = *entry.shape;
  GameObject& car = GameObject::Create(racer.name);
  car.tag = "raceCar";
  car.Add<Rigidbody>(kMass).angularDrag = 0.6f;
  // Reaches from tail to nose, with its centre midway: a nose at 2 and a tail at -2.2 give a
  // length of 4.2 centred on -0.1. Its height of 0.8 about 0.7 leaves 0.3 m free below for the
  // wheels.
  BoxCollider& hull = car.Add<BoxCollider>(Vec3(shape.width, 0.8f, shape.NoseZ() - shape.TailZ()),
                                           Vec3(0, 0.7f, (shape.NoseZ() + shape.TailZ()) / 2));
  hull.material = std::make_shared<PhysicsMaterial>();
  // Low, so that the body slides along what it touches instead of catching on it.
  hull.material->friction = 0.1f;

  CarEngine& engine = car.Add<CarEngine>();
  AddWheels(engine, AddDisplayCar(car, entry, racer.paint, {.vinyl = "Plain/001"}), shape);
  // Only 0.18 m above the car's origin, which makes it harder to roll over in a bend.
  engine._centerOfMass = car.AddChild("CenterOfMass", {0, 0.18f, 0.1f}).transform();
  engine._suspensionRange = kTravel;
  engine._suspensionSpringFront = 48000;
  engine._suspensionSpringRear = 42000;
  engine._suspensionDamper = 4200;
  engine._engineTorqueCurve = {{{1000, 100}, {2500, 150}, {4200, 165}, {5500, 120}}};
  engine._tractionControl = true;
  engine._slipfactor = 0.8f;
  engine._canDrive = true;
  engine._topSpeed = racer.topSpeed;
  engine._isPlayer = slot == 0;
  engine.brakeEffects = AddTailLamps(car, shape, kScarlet, 0.62f);
  engine.reverseEffect = AddTailLamps(car, shape, kChalk, 0.35f);
  AudioSource& note = AddLoop(car, clips::kEngineHigh, slot == 0 ? 0.5f : 0.3f);
  note.playOnAwake = true;
  car.Add<EngineNote>().source = note;

  kits::TrackManager& tracker = car.Add<kits::TrackManager>();
  tracker._waypointManager = circuit;
  // A root object and not a child of the car, so that it does not move along with the car that
  // chases it.
  tracker._target = GameObject::Create("Target").transform();
  tracker._cName = racer.name;
  tracker._lato = 10;
  tracker._latf = 0.35f;
  tracker._lasf = 0.8f;
  if (engine._isPlayer) {
    car.Add<kits::CarControl>();
  } else {
    AddComputerDriver(car, *tracker._target);
  }
  // Set down 5 cm above the grid place, so that the car settles onto its wheels instead of
  // starting in the ground.
  car.transform().SetPosition(GridPlace(slot) + kUp * 0.05f);
  return engine;
}

// Takes its measurements from the first racer's shape, so `car` has to be the one built for slot
// 0.
Transform& BuildCockpit(CarEngine& car) {
  const CarShape& shape = *CarEntryOf(kRacers[0].carID).shape;
  // Left of the middle, 0.24 m above the cowl and 0.8 m behind the windscreen. The instruments and
  // the column are its children, so they keep their place before the eye if it is moved.
  GameObject& eye = car.gameObject().AddChild(
      "DriverEye", {-0.3f, shape.cowl + 0.24f, shape.cabin.screenZ - 0.8f});
  GameObject& panel = eye.AddChild("Instruments", {0, -0.2f, 0.56f}, Euler(14, 0, 0));
  car.SpeedNeedle = AddDial(panel, -0.09f);
  car.RpmNeedle = AddDial(panel, 0.09f);
  car.SpeedNeedleRotateRange = {120, -240};  // Full scale lies far beyond what it can reach.
  car.RpmNeedleRotateRange = {120, -260};
  car._NeedleSmoothing = 12;

  MeshBuilder b;
  b.SetColor(kCharcoal).Box({}, {0.4f, 0.035f, 0.02f});
  const auto upright = b.At({}, Euler(90, 0, 0));
  b.Torus({}, 0.21f, 0.016f, 24);
  // Mounted facing the driver, so that a positive angle turns it to the right.
  GameObject& wheel =
      eye.AddChild("Column", {0, -0.29f, 0.48f}, Euler(0, 180, 0)).AddChild("SteeringWheel");
  wheel.Add<MeshRenderer>(b.Build(), MakeMaterial(Shading::kLit));
  car.steeringWheel = wheel.transform();
  return eye.transform();
}

}  // namespace content
