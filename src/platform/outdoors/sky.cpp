#include "platform/outdoors/sky.h"

#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float kHoursInDay = 24;
constexpr float kLampHours = 0.4f;     // Between sunrise or sunset and the lamps' switching.
constexpr float kHourStep = 0.002f;    // The look is worked out again after this much.
constexpr float kNoonElevation = 56;   // Degrees.
constexpr float kLeastElevation = 18;  // Of the light: lower, the streets would all be in shade.
constexpr float kCloudYawAnHour = 15;  // Degrees; a whole turn a day.
constexpr float kMoonriseGap = 0.5f;   // Hours of twilight in which the sun still gives the light.

/// The palette at one moment.
struct Moment {
  float hoursIntoDay;  ///< From the nearer of sunrise and sunset; negative at night.
  std::uint32_t zenith, horizon, glow, light, ambientSky, ambientGround, cloudLight, cloudShade;
  std::uint32_t reflection;
  float intensity;
  float stars;
};

// clang-format off
constexpr Moment kMoments[] = {
    // hours zenith    horizon   glow      light     amb. sky  ground    cloud     shade     reflect
    {-1.3f, 0x070d26, 0x1f2f55, 0x000000, 0x9db6f2, 0x5a6a98, 0x444b66, 0x3d4c74, 0x1b2646, 0x6676a2, 0.20f, 1},
    {-0.5f, 0x18235a, 0x5c4f80, 0x702c14, 0xc89ab0, 0x787cac, 0x5a5670, 0x96678a, 0x3b3a68, 0x847ca6, 0.00f, 0.5f},
    { 0.1f, 0x35499a, 0xdb9484, 0x9a4a08, 0xff9a58, 0xa097b8, 0x866f70, 0xffb08a, 0x8a6a96, 0xd0a09c, 1.05f, 0},
    { 1.0f, 0x3f6fc4, 0xf0c8a4, 0x70420c, 0xffc890, 0xa6a8c2, 0x94827a, 0xffe2c0, 0xb4a0b4, 0xf4dcc8, 1.10f, 0},
    { 2.6f, 0x2a72de, 0xc2def6, 0x28220e, 0xfff3dc, 0x9aa9c8, 0x9a938c, 0xffffff, 0xb6c8e6, 0xffffff, 0.82f, 0},
};
// clang-format on

/// The direction to something that has come `progress` (0..1) of the way from east to west.
Vec3 OnArc(float progress, float leastElevation) {
  const float elevation = std::max(kNoonElevation * std::sin(progress * kPi), leastElevation);
  // The arc is turned off the compass points, so that no street lies straight along the shadows.
  return Euler(-elevation, 125 + 180 * progress, 0) * kForward;
}

}  // namespace

bool Sky::IsDay() const {
  return hour > kSunrise + kLampHours && hour < kSunset - kLampHours;
}

void Sky::Awake() {
  Instance = this;
  if (!light) {
    light = gameObject().AddChild("Sun").Add<Light>();
    light->shadows = LightShadows::kSoft;
  }
  Apply();
}

void Sky::LateUpdate() {
  if (dayLengthMinutes > 0) {
    hour += Time::Delta() * kHoursInDay / (dayLengthMinutes * 60);
  }
  if (std::abs(hour - appliedHour_) >= kHourStep || hour >= kHoursInDay) {
    Apply();
  }
}

void Sky::Apply() {
  hour = Repeat(hour, kHoursInDay);
  appliedHour_ = hour;

  const float intoDay = std::min(hour - kSunrise, kSunset - hour);
  const Moment* to = kMoments + 1;
  while (to + 1 != std::end(kMoments) && to->hoursIntoDay < intoDay) {
    ++to;
  }
  const Moment* from = to - 1;
  const float t = InverseLerp(from->hoursIntoDay, to->hoursIntoDay, intoDay);
  const auto blend = [&](std::uint32_t Moment::*color) {
    return Lerp(Color::Hex(from->*color), Color::Hex(to->*color), t);
  };

  constexpr float kDayHours = kSunset - kSunrise;
  const float day = (hour - kSunrise) / kDayHours;
  const float night = Repeat(hour - kSunset, kHoursInDay) / (kHoursInDay - kDayHours);
  const bool moonlit = intoDay < -kMoonriseGap;
  light->transform().SetRotation(LookRotation(-OnArc(moonlit ? night : day, kLeastElevation)));
  light->color = blend(&Moment::light);
  light->intensity = Lerp(from->intensity, to->intensity, t);

  Environment& environment = Environment::Current();
  environment.sun = light;
  environment.ambientSky = blend(&Moment::ambientSky);
  environment.ambientGround = blend(&Moment::ambientGround);
  environment.fog = true;
  environment.fogColor = blend(&Moment::horizon);
  environment.reflectionTint = blend(&Moment::reflection);
  environment.sky = SkyLook{.zenith = blend(&Moment::zenith),
                            .glow = blend(&Moment::glow),
                            .toSun = OnArc(day, -90),
                            .sunDisc = moonlit ? kClear : light->color,
                            .toMoon = OnArc(night, kLeastElevation),
                            .cloudLight = blend(&Moment::cloudLight),
                            .cloudShade = blend(&Moment::cloudShade),
                            .cloudYaw = hour * kCloudYawAnHour,
                            .stars = Lerp(from->stars, to->stars, t)};
}

}  // namespace platform
