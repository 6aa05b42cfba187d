/*
 * Draws the backgrounds of the map selector in code, as lists of flat polygons and lines.
 * RegionArt gives a tile its landscape: it picks a painter by region, and the painter fills the
 * drawing's layers with shapes whose outlines come from Frame, which knows the card's slanted
 * sides. Layers are painted in the order they are added, so far shapes go in first and near ones
 * last. StreetPlan uses the same kind of drawing for the faint map behind the whole screen.
 */
#include "content/garage/region_art.h"

#include <cmath>

#include "platform/ui/drawing.h"

namespace content::garage_screens {
namespace {

using namespace ui;

constexpr float kLean = 26;      // Canvas units by which a card's side leans over its height.
constexpr float kInset = 5;      // Keeps the art inside the card's rounded corners.
constexpr float kFoot = 4;       // Height of the art's lowest edge.
constexpr float kTextTop = 190;  // The front layer never dips below this.
constexpr int kSamples = 48;     // Points along a rolling outline.

/// The card's slanted sides, at a height above its foot.
class Frame {
 public:
  explicit Frame(Vec2 size) : size_(size) {}

  // Left and Right shift by the same amount, so the art is equally wide at any height. On a tile
  // of 332 by 420 the sides are at 5 and 301 at the foot, and at 31 and 327 at the top.
  float Left(float y) const { return kLean * y / size_.y + kInset; }
  float Right(float y) const { return size_.x - kLean + kLean * y / size_.y - kInset; }

  /// A layer from the foot up to `height(x)`, where x runs from 0 at the left side to 1 at the
  /// right.
  Drawing::Layer Ground(const std::function<float(float)>& height, Color top, Color bottom) const {
    Drawing::Layer layer{.top = top, .bottom = bottom};
    layer.points.push_back({Left(kFoot), kFoot});
    // The loop includes both ends and gives 49 points, so the outline reaches each side exactly.
    // The two foot points before and after it close the shape at the bottom.
    for (int i = 0; i <= kSamples; ++i) {
      const float share = static_cast<float>(i) / kSamples;
      const float y = height(share);
      // The sides are taken at this point's own height, so the ends of the outline follow the
      // card's slant.
      layer.points.push_back({Lerp(Left(y), Right(y), share), y});
    }
    layer.points.push_back({Right(kFoot), kFoot});
    return layer;
  }

  /// A row of flat-roofed blocks, as wide as the card.
  Drawing::Layer Blocks(const std::vector<float>& roofs, Color top, Color bottom) const {
    Drawing::Layer layer{.top = top, .bottom = bottom};
    layer.points.push_back({Left(kFoot), kFoot});
    // Needs at least one roof, as the card's width is divided by their number. Five roofs on a 332
    // tile are 306 / 5 = 61.2 wide each.
    const float width = (size_.x - kLean) / static_cast<float>(roofs.size());
    for (std::size_t i = 0; i < roofs.size(); ++i) {
      const float y = roofs[i];
      const float left = i == 0 ? Left(y) : width * static_cast<float>(i) + Left(0);
      const float right = i + 1 == roofs.size() ? Right(y) : left + width;
      layer.points.push_back({left, y});
      layer.points.push_back({right, y});
    }
    layer.points.push_back({Right(kFoot), kFoot});
    return layer;
  }

  // Must stay equal to the width used in Blocks, because City places its windows by it.
  float BlockWidth(std::size_t count) const {
    return (size_.x - kLean) / static_cast<float>(count);
  }

 private:
  Vec2 size_;
};

Drawing::Layer Box(Vec2 min, Vec2 max, Color color) {
  return {.points = {min, {max.x, min.y}, max, {min.x, max.y}}, .top = color, .bottom = color};
}

Drawing::Layer Disc(Vec2 center, float radius, Color color) {
  Drawing::Layer layer{.top = color, .bottom = color};
  // The last step stops short of a full turn, so the first point isn't repeated; the layer closes
  // itself.
  for (int i = 0; i < kSamples; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kSamples;
    layer.points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return layer;
}

// A tree of two tiers in seven points, mirrored about the foot's x. With a height of 70 the half
// width is 22.4, and the notch between the tiers lies at about 30 to 31 above the foot.
Drawing::Layer Pine(Vec2 foot, float height, Color color) {
  const float half = height * 0.32f;
  return {.points = {{foot.x - half, foot.y},
                     {foot.x - half * 0.35f, foot.y + height * 0.45f},
                     {foot.x - half * 0.7f, foot.y + height * 0.42f},
                     {foot.x, foot.y + height},
                     {foot.x + half * 0.7f, foot.y + height * 0.42f},
                     {foot.x + half * 0.35f, foot.y + height * 0.45f},
                     {foot.x + half, foot.y}},
          .top = color,
          .bottom = color};
}

void City(const Frame& frame, Color color, std::vector<Drawing::Layer>& layers) {
  const std::vector<float> far = {236, 212, 250, 228, 244, 206, 232};
  const std::vector<float> near = {214, 196, 228, 204, 218};
  layers.push_back(frame.Blocks(far, color.Shaded(0.72f), color.Shaded(0.6f)));
  layers.push_back(frame.Blocks(near, color.Shaded(0.42f), color.Shaded(0.3f)));
  // Lit windows in the upper floors of the near blocks, above the lettering.
  const float width = frame.BlockWidth(near.size());
  for (std::size_t i = 0; i < near.size(); ++i) {
    const float left = frame.Left(0) + width * static_cast<float>(i);
    // Rows start 20 below the roof and stop above 194, to keep clear of the lettering. A roof at
    // 228 gets one row, at 208, as the next would be at 192. The one at 218 also gets a single
    // row, and the three lower roofs get none.
    for (float y = near[i] - 20; y > kTextTop + 4; y -= 16) {
      for (float x = left + 10; x < left + width - 14; x += 16) {
        // The pattern depends only on position, so the picture is the same each time. In the third
        // block the columns start near x 137, 153 and 169; with y 208 the sums divide to 21, 22
        // and 23, so the first window is dark and the other two are lit.
        const bool lit = (static_cast<int>(x + y) / 16) % 3 != 0;
        if (lit) {
          layers.push_back(Box({x, y - 8}, {x + 7, y}, kGold.WithAlpha(0.75f)));
        }
      }
    }
  }
}

void OffRoad(const Frame& frame, Color color, std::vector<Drawing::Layer>& layers) {
  const auto far = [](float x) { return 228 + 26 * std::sin(x * 5.2f + 0.6f); };
  const auto near = [](float x) { return 206 + 14 * std::sin(x * 3.4f + 2.2f); };
  layers.push_back(frame.Ground(far, color.Shaded(0.72f), color.Shaded(0.6f)));
  const Color pine = color.Shaded(0.3f);
  // The pines go in between the two hills, with their feet 4 below the near hill's line, so that
  // hill covers their base. Dividing by 332 turns a position into the share that the outline
  // expects; it is the tile's width and must change with it.
  for (const float x : {40.0f, 70.0f, 196.0f, 236.0f, 274.0f}) {
    layers.push_back(Pine({x, near(x / 332) - 4}, x < 100 ? 70 : 56, pine));
  }
  layers.push_back(frame.Ground(near, color.Shaded(0.42f), color.Shaded(0.3f)));
}

void Desert(const Frame& frame, Color color, std::vector<Drawing::Layer>& layers) {
  // The disc goes in first and reaches down to 204, so the mesa, which is at least 214 high, hides
  // its lower edge.
  layers.push_back(Disc({236, 238}, 34, Lerp(color, kGold, 0.6f)));
  const auto mesa = [](float x) {
    // The plateau is level from the left side to a share of about 0.61, at a height of 248, then
    // slopes down to 214 at 0.72.
    const float plateau = std::clamp((0.42f - std::abs(x - 0.3f)) * 9, 0.0f, 1.0f);
    return 214 + 34 * plateau;
  };
  const auto dune = [](float x) { return 200 + 12 * std::sin(x * 4.4f + 0.4f); };
  layers.push_back(frame.Ground(mesa, color.Shaded(0.72f), color.Shaded(0.6f)));
  const Color cactus = color.Shaded(0.28f);
  constexpr float kTrunk = 262;
  // The cactus is made of five boxes: a trunk, and on each side an arm that goes out and then up.
  // The positions are fixed in tile units and don't scale with the size passed to RegionArt.
  layers.push_back(Box({kTrunk, 196}, {kTrunk + 9, 246}, cactus));
  layers.push_back(Box({kTrunk - 14, 214}, {kTrunk, 220}, cactus));
  layers.push_back(Box({kTrunk - 14, 214}, {kTrunk - 8, 234}, cactus));
  layers.push_back(Box({kTrunk + 9, 222}, {kTrunk + 22, 228}, cactus));
  layers.push_back(Box({kTrunk + 16, 222}, {kTrunk + 22, 240}, cactus));
  layers.push_back(frame.Ground(dune, color.Shaded(0.42f), color.Shaded(0.3f)));
}

}  // namespace

void RegionArt(Node tile, Vec2 size, Region region, Color color) {
  const Frame frame(size);
  auto& drawing = Group(tile, "landscape").gameObject().Add<Drawing>();
  // The view equals the tile's size, so the painters work directly in the tile's units. A new
  // region needs a case below, or its drawing stays empty.
  drawing.view = {{}, size};
  switch (region) {
    case Region::kCity:
      City(frame, color, drawing.layers);
      break;
    case Region::kOffRoad:
      OffRoad(frame, color, drawing.layers);
      break;
    case Region::kDesert:
      Desert(frame, color, drawing.layers);
      break;
  }
}

void StreetPlan(Node screen) {
  constexpr Vec2 kPlan{2560, 1080};  // The widest canvas.
  // Blocks of two sizes in turn, so that the plan reads as streets rather than as a grid.
  constexpr float kBlocks[] = {130, 210};
  constexpr Color kStreet = kWhite.WithAlpha(0.022f);
  constexpr Color kAvenue = kWhite.WithAlpha(0.04f);
  auto& drawing = Group(screen, "streetPlan").gameObject().Add<Drawing>();
  drawing.view = {{}, kPlan};
  const auto street = [&drawing](Vec2 from, Vec2 to, Color color, float width) {
    // A street is an open line; left closed, it would be joined back to its start.
    drawing.layers.push_back(
        {.points = {from, to}, .line = color, .lineWidth = width, .closed = false});
  };
  int turn = 0;
  // Steps of 130 and 210 take turns, which puts the streets at 40, 170, 380, 510 and so on.
  for (float x = 40; x < kPlan.x; x += kBlocks[turn++ % 2]) {
    street({x, 0}, {x, kPlan.y}, kStreet, 8);
  }
  // The counter carries on from the loop above. That one draws 16 streets, an even number, so this
  // one starts again with the smaller step: 70, 200, 410. Changing the plan's width can swap the
  // order.
  for (float y = 70; y < kPlan.y; y += kBlocks[turn++ % 2]) {
    street({0, y}, {kPlan.x, y}, kStreet, 8);
  }
  // The two avenues are wider and brighter than the streets and cut across them at an angle.
  street({0, 140}, {kPlan.x, 980}, kAvenue, 22);
  street({900, 0}, {1500, kPlan.y}, kAvenue, 22);
}

}  // namespace content::garage_screens
