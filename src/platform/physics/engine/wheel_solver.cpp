#include "platform/physics/engine/wheel_solver.h"

#include "platform/physics/engine/physics_world.h"

namespace platform {
namespace {

constexpr std::size_t kMaxWheels = 8;
constexpr int kIterations = 3;
// Metres that a wheel can always move from its rest, so that a car on the lowest stance still
// rides.
constexpr float kLeastBump = 0.06f;
constexpr float kMostSag = 0.12f;
constexpr float kStopRecovery = 12;       ///< Of the depth beyond the stop, a second.
constexpr float kStopMaxSpeed = 0.7f;     ///< m/s; more would make a kerb throw the car.
constexpr float kSteepestGround = 0.3f;   ///< The cosine beyond which a surface is a wall.
constexpr float kMostLoad = 3;            ///< Times the resting load that still adds grip.
constexpr float kStillSpeed = 0.005f;     ///< m/s: the least that slip is measured against.
constexpr float kReportedStillSpeed = 4;  ///< The same for the slip that is reported.
constexpr float kMaxSpin = 500;           ///< Radians a second.

float Inertia(const WheelCollider& wheel) {
  return wheel.mass * wheel.radius * wheel.radius / 2;
}

/// Grip for each unit of slip, at `share` times the extremum's slip.
float Secant(const WheelFrictionCurve& curve, float share) {
  const float slip = std::max(share, 1e-3f) * curve.extremumSlip;
  return std::max(curve.Evaluate(slip) / slip, 1e-9f);
}

}  // namespace

void WheelSolver::BeginStep(BodyNative& body) {
  const Transform& root = body.owner.transform();
  for (WheelCollider* wheel : body.wheels) {
    wheel->previousCompression_ = wheel->compression_;
    const Transform& own = wheel->transform();
    wheel->top_ =
        wheel->center + (own.Parent().Get() == &root
                             ? own.LocalPosition() * root.LocalScale()
                             : root.InverseTransformDirection(own.Position() - root.Position()));
  }
}

WheelSolver::WheelSolver(PhysicsWorld& world, BodyNative& body, float seconds)
    : world_(world),
      body_(body),
      seconds_(seconds),
      pose_(body.GetPose()),
      center_(FromBullet(body.body.getCenterOfMassPosition())),
      velocity_(FromBullet(body.body.getLinearVelocity())),
      spin_(FromBullet(body.body.getAngularVelocity())) {}

WheelSolver::Row WheelSolver::MakeRow(Vec3 direction, Vec3 point, Vec3 groundVelocity) const {
  Row row;
  row.linear = direction;
  row.angular = glm::cross(point - center_, direction);
  row.linearResponse = direction * body_.LinearFactor() * body_.body.getInvMass();
  row.angularResponse = FromBullet(body_.body.getInvInertiaTensorWorld() * ToBullet(row.angular)) *
                        body_.AngularFactor();
  row.inverseMass = std::max(
      glm::dot(row.linear, row.linearResponse) + glm::dot(row.angular, row.angularResponse), 1e-6f);
  row.groundSpeed = glm::dot(direction, groundVelocity);
  return row;
}

float WheelSolver::Speed(const Row& row) const {
  return glm::dot(row.linear, velocity_) + glm::dot(row.angular, spin_) - row.groundSpeed;
}

void WheelSolver::SetImpulse(Row& row, float impulse) {
  const float change = impulse - std::exchange(row.impulse, impulse);
  velocity_ += row.linearResponse * change;
  spin_ += row.angularResponse * change;
}

/// The share of the weight that the wheel carries when the body stands level.
float WheelSolver::LoadShare(const WheelCollider& wheel) const {
  const float count = static_cast<float>(body_.wheels.size());
  float mean = 0;
  float squares = 0;
  for (const WheelCollider* each : body_.wheels) {
    mean += each->top_.z / count;
    squares += each->top_.z * each->top_.z;
  }
  const float spread = std::max(squares - count * mean * mean, 1e-3f);
  return std::max(1 / count + (body_.center.z - mean) * (wheel.top_.z - mean) / spread, 0.01f);
}

WheelSolver::Probe WheelSolver::Aim(const WheelCollider& wheel) const {
  const SuspensionSpring& spring = wheel.suspensionSpring;
  Probe probe;
  probe.weight = body_.owner.Mass() * -Physics::kGravity.y * LoadShare(wheel);
  const float rest = wheel.RestLength();
  probe.droop = std::max(wheel.suspensionDistance - rest,
                         std::min(probe.weight / std::max(spring.spring, 1.0f), kMostSag));
  // The ray starts a radius above the travel, so it still finds ground that a hard landing has
  // pushed the wheel into.
  probe.origin = pose_.position + pose_.rotation * wheel.top_ + pose_.rotation * kUp * wheel.radius;
  probe.length = rest + 2 * wheel.radius + probe.droop;
  return probe;
}

bool WheelSolver::Touch(WheelCollider& wheel, const Probe& probe,
                        const std::optional<RaycastHit>& hit, Contact& contact) {
  const SuspensionSpring& spring = wheel.suspensionSpring;
  const float weight = probe.weight;
  const float rest = wheel.RestLength();
  const float droop = probe.droop;
  const float bump = std::max(rest, kLeastBump);
  const Vec3 up = pose_.rotation * kUp;
  const float restDistance = rest + 2 * wheel.radius;
  if (!hit || glm::dot(hit->normal, up) < kSteepestGround) {
    wheel.hit_.reset();
    wheel.compression_ = MoveTowards(wheel.compression_, -droop, 2 * seconds_);
    wheel.tyreForce_ = {};
    return false;
  }

  const Vec3 ground = hit->rigidbody ? hit->rigidbody->PointVelocity(hit->point) : Vec3();
  const float compression = restDistance - hit->distance;
  wheel.compression_ = std::min(compression, bump + kLeastBump);
  // A wheel takes the bevel of a kerb as the step that it is, pushed along its own travel. Held
  // off along the face, it would be thrown at the speed at which the face rises under it. On a
  // steep slope that the car lies along, the two ways are much the same.
  const bool bevel = hit->normal.y < kSteepestRoad;
  contact.stop = MakeRow(bevel ? up : hit->normal, hit->point, ground);
  const float gap = bump - compression;
  contact.lowestSpeed = gap > 0 ? -gap / seconds_ : std::min(-gap * kStopRecovery, kStopMaxSpeed);

  // The damper reads the body's speed, not the spring's, so a step in the road is no blow. It must
  // not see the gravity that this very step has added, or the car would rest too high.
  const Vec3 fall = body_.owner.useGravity ? Physics::kGravity * seconds_ : Vec3();
  const float rising = Speed(contact.stop) - glm::dot(fall, hit->normal);
  const float damper = std::min(spring.damper, 0.3f / (contact.stop.inverseMass * seconds_));
  const float load =
      std::max(weight + spring.spring * std::min(compression, bump) - damper * rising, 0.0f);
  contact.springImpulse = load * seconds_;

  const Vec3 axle = pose_.rotation * Vec3(std::cos(wheel.steerAngle * kDegToRad), 0,
                                          -std::sin(wheel.steerAngle * kDegToRad));
  const Vec3 forward = Normalized(glm::cross(axle, hit->normal));
  const Vec3 sideways = glm::cross(hit->normal, forward);
  const Vec3 pushPoint = hit->point + up * wheel.forceAppPointDistance;
  contact.forward = MakeRow(forward, pushPoint, ground);
  contact.sideways = MakeRow(sideways, pushPoint, ground);
  wheel.hit_ = WheelHit{.point = hit->point,
                        .normal = hit->normal,
                        .forwardDir = forward,
                        .sidewaysDir = sideways,
                        .force = std::min(load, kMostLoad * weight),
                        .collider = hit->collider};
  return true;
}

/// The two directions share one grip: a tyre that is locked or spinning holds little sideways.
void WheelSolver::SoftenTyre(Contact& contact) const {
  const WheelCollider& wheel = *contact.wheel;
  const float rolling = Speed(contact.forward);
  const float reference = std::max(std::abs(rolling), kStillSpeed);
  const Vec2 sliding((wheel.spin_ * wheel.radius - rolling) / wheel.forwardFriction.extremumSlip,
                     Speed(contact.sideways) / wheel.sidewaysFriction.extremumSlip);
  const float share = glm::length(sliding) / reference;
  const float press = std::max(wheel.hit_->force, 1e-3f) * seconds_;
  const auto soften = [&](Row& row, const WheelFrictionCurve& curve) {
    row.softness = reference / (Secant(curve, share) * press);
    row.limit = std::max(curve.extremumValue * curve.stiffness, 0.0f) * press;
  };
  soften(contact.forward, wheel.forwardFriction);
  soften(contact.sideways, wheel.sidewaysFriction);
}

float WheelSolver::BrakeImpulse(const WheelCollider& wheel) const {
  return (std::abs(wheel.brakeTorque) + wheel.wheelDampingRate * std::abs(wheel.spin_)) * seconds_;
}

void WheelSolver::Relax(Contact& contact) {
  Row& stop = contact.stop;
  SetImpulse(stop, std::max(stop.impulse + (contact.lowestSpeed - Speed(stop)) / stop.inverseMass,
                            contact.springImpulse));

  // The impulse that brings the row's speed, less its own effect, to that of the tread.
  const auto grip = [this](const Row& row, float treadSpeed, float treadInverseMass) {
    const float sliding = treadSpeed - Speed(row) + row.impulse * row.inverseMass;
    return Clamp(sliding / (row.inverseMass + row.softness + treadInverseMass), -row.limit,
                 row.limit);
  };
  SetImpulse(contact.sideways, grip(contact.sideways, 0, 0));

  // Try the wheel locked; if its brake cannot hold that, it turns against the whole brake.
  WheelCollider& wheel = *contact.wheel;
  const float inertia = Inertia(wheel);
  const float brake = BrakeImpulse(wheel);
  float impulse = grip(contact.forward, 0, 0);
  const float toHold = inertia * contact.freeSpin - impulse * wheel.radius;
  contact.spin = 0;
  if (std::abs(toHold) > brake) {
    const float braked = contact.freeSpin - std::copysign(brake, toHold) / inertia;
    impulse = grip(contact.forward, braked * wheel.radius, wheel.radius * wheel.radius / inertia);
    contact.spin = braked - impulse * wheel.radius / inertia;
  }
  SetImpulse(contact.forward, impulse);
}

void WheelSolver::Finish(const Contact& contact) const {
  WheelCollider& wheel = *contact.wheel;
  wheel.spin_ = Clamp(contact.spin, -kMaxSpin, kMaxSpin);
  wheel.tyreForce_ = Vec2(contact.forward.impulse, contact.sideways.impulse) / seconds_;
  const float rolling = Speed(contact.forward);
  const float reference = std::max(std::abs(rolling), kReportedStillSpeed);
  wheel.hit_->forwardSlip = Clamp((wheel.spin_ * wheel.radius - rolling) / reference, -1, 1);
  wheel.hit_->sidewaysSlip = Clamp(Speed(contact.sideways) / reference, -1, 1);
}

void WheelSolver::Solve() {
  // The wheels look for the ground together, so that they share one look at what lies around.
  const std::size_t cast = std::min(body_.wheels.size(), kMaxWheels);
  std::array<Probe, kMaxWheels> probes;
  std::array<Vec3, kMaxWheels> origins;
  std::array<float, kMaxWheels> lengths;
  std::array<std::optional<RaycastHit>, kMaxWheels> hits;
  for (std::size_t i = 0; i < cast; ++i) {
    probes[i] = Aim(*body_.wheels[i]);
    origins[i] = probes[i].origin;
    lengths[i] = probes[i].length;
  }
  const Vec3 down = -(pose_.rotation * kUp);
  world_.CastEach({origins.data(), cast}, down, {lengths.data(), cast}, {}, false,
                  {hits.data(), cast});

  std::array<Contact, kMaxWheels> storage;
  std::size_t count = 0;
  const auto touch = [&](std::size_t i) {
    const Probe probe = i < cast ? probes[i] : Aim(*body_.wheels[i]);
    return Touch(*body_.wheels[i], probe,
                 i < cast ? hits[i] : world_.Cast(probe.origin, down, probe.length, {}, false),
                 storage[count]);
  };
  for (std::size_t i = 0; i < body_.wheels.size(); ++i) {
    WheelCollider* wheel = body_.wheels[i];
    const float freeSpin = wheel->spin_ + wheel->motorTorque * seconds_ / Inertia(*wheel);
    if (count < storage.size() && touch(i)) {
      storage[count].wheel = wheel;
      storage[count].freeSpin = freeSpin;
      ++count;
    } else {
      const float braked = MoveTowards(freeSpin, 0, BrakeImpulse(*wheel) / Inertia(*wheel));
      wheel->spin_ = Clamp(braked, -kMaxSpin, kMaxSpin);
    }
  }

  const std::span contacts(storage.data(), count);
  for (Contact& contact : contacts) {
    SetImpulse(contact.stop, contact.springImpulse);
    SetImpulse(contact.forward, contact.wheel->tyreForce_.x * seconds_);
    SetImpulse(contact.sideways, contact.wheel->tyreForce_.y * seconds_);
  }
  for (Contact& contact : contacts) {
    SoftenTyre(contact);
  }
  for (int i = 0; i < kIterations; ++i) {
    for (Contact& contact : contacts) {
      Relax(contact);
    }
  }
  for (const Contact& contact : contacts) {
    Finish(contact);
  }
  for (WheelCollider* wheel : body_.wheels) {
    wheel->spinAngle_ = Repeat(wheel->spinAngle_ + wheel->spin_ * seconds_ * kRadToDeg, 360);
  }
  body_.body.setLinearVelocity(ToBullet(velocity_));
  body_.body.setAngularVelocity(ToBullet(spin_));
}

}  // namespace platform
