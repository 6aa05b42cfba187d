/*
 * Draws the sky as a dome coloured by direction, then adds stars, the sun and moon with their
 * flares, and clouds as quads facing the viewer. The dome is built once in the constructor, while
 * the quads are gathered anew in the shared batch by each `Draw`, one layer after another from far
 * to near. All of it uses the distant feature, so only directions from the eye count. The random
 * generators start from fixed seeds, which keeps stars and clouds from jumping between frames.
 */
#include "platform/render/gl/sky_pass.h"

#include "platform/math/rng.h"
#include "platform/render/lens_flare.h"

namespace platform {
namespace {

// Degrees above the horizon: closest together where the colour changes fastest.
constexpr float kRings[] = {-90, -25, 0, 3, 7, 12, 18, 26, 36, 50, 68, 90};
constexpr std::uint32_t kSegments = 24;
constexpr int kStars = 450;
constexpr int kClouds = 22;

Vec3 Toward(float yaw, float elevation) {
  return Euler(-elevation, yaw, 0) * kForward;
}

/// Upright, one metre away in `direction`.
Quad QuadToward(Vec3 direction, Vec2 half, Color color) {
  // At one metre, `half` is the tangent of the angle covered to each side: 0.15 reaches about 8.5
  // degrees.
  const Quat facing = LookRotation(direction);
  return {direction, facing * kRight * half.x, facing * kUp * half.y, color};
}

}  // namespace

SkyPass::SkyPass(const StockPictures& pictures) : pictures_(pictures) {
  for (const float elevation : kRings) {
    const auto ring = static_cast<std::uint32_t>(dome_.vertices.size());
    for (std::uint32_t i = 0; i < kSegments; ++i) {
      dome_.vertices.push_back(Toward(360.0f * i / kSegments, elevation));
      // The first ring has none below it to join. Each later one adds two triangles per segment,
      // and the modulo closes the circle: segment 23 joins vertex 0 of its ring.
      if (ring > 0) {
        const std::uint32_t left = ring + i;
        const std::uint32_t right = ring + (i + 1) % kSegments;
        dome_.triangles.insert(dome_.triangles.end(), {left - kSegments, left, right,
                                                       left - kSegments, right, right - kSegments});
      }
    }
  }
  domeMaterial_.shading = Shading::kUnlit;
  domeMaterial_.fog = false;
}

void SkyPass::Draw(const View& view, SurfacePainter& painter) {
  const SkyLook& sky = *view.environment.sky;
  painter.Draw({.mesh = &GpuMesh::Of(dome_),
                .indices = {0, static_cast<std::uint32_t>(dome_.triangles.size())},
                .material = &domeMaterial_,
                .features = kDistantFeature | kSkyFeature});
  AddStars(sky);
  AddSunAndMoon(view, sky);
  AddClouds(sky, view.environment.fogColor);
  for (const DrawItem& item : batch_.Finish()) {
    painter.Draw(item);
  }
}

void SkyPass::StartLayer(Shading shading, const TexturePtr& picture) {
  const MaterialPtr material = MakeMaterial(shading, kWhite, picture);
  material->fog = false;
  batch_.Start(*material, 0, kDistantFeature);
}

void SkyPass::AddStars(const SkyLook& sky) {
  if (sky.stars <= 0) {
    return;
  }
  StartLayer(Shading::kAdditive, pictures_.glow);
  Rng rng(7);
  for (int i = 0; i < kStars; ++i) {
    // Picking the sine of the elevation evenly, not the angle, spreads the stars evenly over the
    // dome instead of crowding them overhead.
    const float height = rng.Range(0.06f, 1);
    const Vec3 direction = Toward(rng.Range(0, 360), std::asin(height) * kRadToDeg);
    const float size = rng.Range(0.003f, 0.0055f);
    // Stars dim towards the horizon, below a sine of 0.25 or about 14 degrees.
    const float strength = rng.Range(0.4f, 1) * sky.stars * Clamp01(height * 4);
    batch_.Add(QuadToward(direction, Vec2(size), kWhite.WithAlpha(strength)));
  }
}

void SkyPass::AddSunAndMoon(const View& view, const SkyLook& sky) {
  constexpr Color kMoonlight = Color::Hex(0xe4ecff);
  // Height is a sine here: at -0.01 the sun is halfway between hidden and risen.
  const float risen = InverseLerp(-0.04f, 0.02f, sky.toSun.y) * sky.sunDisc.a;
  StartLayer(Shading::kAdditive, pictures_.disc);
  if (risen > 0) {
    batch_.Add(QuadToward(sky.toSun, Vec2(0.15f), sky.sunDisc.WithAlpha(risen)));
  }
  if (sky.stars > 0) {
    batch_.Add(QuadToward(sky.toMoon, Vec2(0.11f), kMoonlight.WithAlpha(sky.stars * 0.85f)));
  }
  StartLayer(Shading::kAdditive, pictures_.flare);
  for (const LensFlare* flare : LensFlare::All()) {
    if (flare->directional && flare->OnLayers(view.camera.cullingMask)) {
      // One body carries the flare: the sun while any of it shows, otherwise the moon, as strong
      // as the stars are.
      const float strength = Clamp01(flare->brightness) * (risen > 0 ? risen : sky.stars);
      batch_.Add(QuadToward(risen > 0 ? sky.toSun : sky.toMoon, Vec2(0.7f * flare->brightness),
                            flare->color.WithAlpha(strength)));
    }
  }
}

void SkyPass::AddClouds(const SkyLook& sky, Color haze) {
  StartLayer(Shading::kUnlit, pictures_.clouds);
  Rng rng(3);
  for (int i = 0; i < kClouds; ++i) {
    // The low ones are the far ones: smaller, flatter and hazier.
    const float nearness = (i + 0.5f) / kClouds;
    // Steps of 137.5 degrees never line up, so neighbours in the loop land far apart around the
    // horizon.
    const float yaw = i * 137.5f + rng.Range(-12, 12) + sky.cloudYaw;
    // Every third cloud gets a negative width, which mirrors its picture; the height below
    // therefore uses the absolute width.
    const float width = Lerp(0.13f, 0.3f, nearness) * rng.Range(0.8f, 1.2f) * (i % 3 ? 1 : -1);
    const Vec3 direction = Toward(yaw, 6 + 26 * nearness * nearness);
    const float alpha = Lerp(0.6f, 0.95f, 2 * nearness);
    Quad quad = QuadToward(direction, {width, std::abs(width) * Lerp(0.27f, 0.38f, nearness)},
                           sky.cloudLight.Shaded(1.06f).WithAlpha(alpha));
    quad.bottomColor =
        Lerp(haze, Lerp(sky.cloudShade, sky.cloudLight, 0.2f), 0.4f + nearness).WithAlpha(alpha);
    // Picks one cloud from the sheet: i = 5 gives kind 1, rows 0.25 to 0.5.
    quad.rows = (Vec2(0, 1) + static_cast<float>(i % StockPictures::kCloudKinds)) /
                static_cast<float>(StockPictures::kCloudKinds);
    batch_.Add(quad);
  }
}

}  // namespace platform
