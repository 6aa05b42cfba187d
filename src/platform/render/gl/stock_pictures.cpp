/*
 * Computes the renderer's own pictures once, when `StockPictures` is constructed. Five are single
 * spots: `PaintSpot` calls a function for the alpha at each pixel and leaves the colour white, so
 * that whoever draws them supplies the tint. The clouds share one sheet, into which `PaintCloud`
 * writes one band of rows per kind.
 */
#include "platform/render/gl/stock_pictures.h"

#include <glm/gtc/noise.hpp>

#include "platform/math/rng.h"

namespace platform {
namespace {

constexpr int kSpotSize = 128;
constexpr int kCloudWidth = 256;
constexpr int kCloudHeight = 96;

/// 1 at `inner`, 0 at `outer`, and smooth between.
float Falloff(float value, float inner, float outer) {
  return 1 - glm::smoothstep(inner, outer, value);
}

/// White, with the alpha that `alphaAt` gives for each point from (-1, -1) to (1, 1).
TexturePtr PaintSpot(float (*alphaAt)(Vec2)) {
  auto picture = std::make_shared<Texture>(kSpotSize, kSpotSize);
  picture->repeat = false;
  for (int y = 0; y < kSpotSize; ++y) {
    for (int x = 0; x < kSpotSize; ++x) {
      // Dividing by the size less one puts the outermost pixels exactly on the border: x = 0 gives
      // -1 and x = 127 gives 1, where the falloffs have reached zero.
      picture->At(x, y) = kWhite.WithAlpha(alphaAt(Vec2(x, y) * (2.0f / (kSpotSize - 1)) - 1.0f));
    }
  }
  return picture;
}

float Puff(Vec2 p) {
  const float lumps = glm::simplex(p * 1.6f) + 0.5f * glm::simplex(p * 3.7f);
  return Falloff(glm::length(p), 0.1f, 1) * (0.8f + 0.16f * lumps);
}

float Glow(Vec2 p) {
  return std::pow(Falloff(glm::length(p), 0, 1), 2.0f);
}

float Flare(Vec2 p) {
  const float r = glm::length(p);
  // The cosine peaks six times round the circle, and the high power thins each peak into a ray: 10
  // degrees off its middle only 0.13 is left.
  const float rays = std::pow(std::abs(std::cos(3 * std::atan2(p.y, p.x))), 14.0f);
  return (0.012f / (0.008f + r * r) + 0.1f + 0.2f * rays * (1 - r)) * Falloff(r, 0.1f, 1);
}

float Blob(Vec2 p) {
  // Distance is measured from an inner box and scaled to reach 1 at the border: (0.3, 0) gives 0,
  // and (1, 0) gives 0.7 / 0.7 = 1.
  return Falloff(glm::length(glm::max(glm::abs(p) - Vec2(0.3f, 0.45f), 0.0f) / Vec2(0.7f, 0.55f)),
                 0.2f, 1);
}

float Disc(Vec2 p) {
  const float r = glm::length(p);
  // The halo lies under the disc as well, and is still about 0.21 at the disc's rim.
  return Falloff(r, 0.24f, 0.28f) + 0.4f * std::pow(Falloff(r, 0, 1), 3.0f);
}

/// A heap of round billows on a level base; those in front shade the ones behind.
void PaintCloud(Texture& sheet, int kind) {
  constexpr int kBillows = 16;
  constexpr float kBase = 14;
  Rng rng(kind + 11);
  std::vector<Vec3> billows;  // Centre and radius, in pixels.
  for (int i = 0; i < kBillows; ++i) {
    const float across = rng.Range(-1, 1);
    // Billows near the ends are smaller and lower, so the heap peaks in the middle. The highest
    // possible top, 14 + 44 + 31 = 89, stays within the 96 rows.
    const float tall = 1 - std::abs(across) * 0.8f;
    const float radius = 9 + rng.Range(8, 22) * tall;
    billows.emplace_back(kCloudWidth * (0.5f + 0.38f * across),
                         kBase + rng.Range(4, 44) * tall * tall, radius);
  }
  for (int y = 0; y < kCloudHeight; ++y) {
    for (int x = 0; x < kCloudWidth; ++x) {
      const Vec2 pixel(x, y);
      const float wisps = glm::simplex(pixel * 0.075f + Vec2(kind * 9.0f));
      float depth = -kCloudWidth;
      float rise = 0;
      for (const Vec3& billow : billows) {
        // Pixels inside this billow's edge, negative outside; the noise frays the outline by up to
        // about two.
        const float inside = billow.z - glm::distance(pixel, Vec2(billow)) + 2 * wisps;
        // Blends the shading over a few pixels where billows meet: equal depths mix half and half,
        // and five pixels deeper takes this billow's value alone. It must run before `depth` is
        // updated.
        rise = Lerp(rise, (pixel.y - billow.y) / billow.z, 0.5f + (inside - depth) / 10);
        depth = std::max(depth, inside);
      }
      const float alpha =
          glm::smoothstep(0.0f, 5.0f, depth) * glm::smoothstep(kBase - 8, kBase + 6, pixel.y);
      sheet.At(x, kind * kCloudHeight + y) = kWhite.Shaded(0.95f + 0.07f * rise).WithAlpha(alpha);
    }
  }
}

}  // namespace

StockPictures::StockPictures()
    : puff(PaintSpot(Puff)),
      glow(PaintSpot(Glow)),
      flare(PaintSpot(Flare)),
      blob(PaintSpot(Blob)),
      disc(PaintSpot(Disc)),
      clouds(std::make_shared<Texture>(kCloudWidth, kCloudHeight * kCloudKinds)) {
  clouds->repeat = false;
  // Smaller mipmap levels would mix the rows of neighbouring clouds in the sheet.
  clouds->mipmaps = false;
  for (int kind = 0; kind < kCloudKinds; ++kind) {
    PaintCloud(*clouds, kind);
  }
}

}  // namespace platform
