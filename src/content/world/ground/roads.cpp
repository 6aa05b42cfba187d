/*
 * Paves the lots and builds the roads: drawn ground, painted markings and the surfaces that a car
 * touches. City streets get markings only, as they lie on the slab from AddLots, while country
 * roads also get a strip draped over the land's swell. Asphalt and dirt go into separate collision
 * meshes, because dirt has a physics material of its own. Junction discs come after all the roads,
 * when the widest road at each node is known. SiteAlong and LengthOf measure along a road's
 * points, and nearly everything here is placed with them.
 */
#include "content/shapes/outlines.h"
#include "content/vehicle/vehicle_resources.h"
#include "content/world/ground/ground.h"
#include "platform/physics/collider.h"

namespace content::map {
namespace {

constexpr float kSlabDepth = 8;
constexpr float kVerge = 1.6f;      // Metres over which a road's edge dips into the land.
constexpr float kPieceLength = 5;   // Of a country road's mesh.
constexpr float kDirtDrop = 0.04f;  // Where a track meets asphalt, the asphalt lies on top.
constexpr float kLineWidth = 0.2f;
constexpr Color kRoadPaint = Color::Hex(0xe6e6df);
constexpr Color kTrail = Color::Hex(0xb0835a);

/// Points along a stretch of a road, no more than `step` apart.
Path Stretch(const Road& road, float from, float to, float step) {
  // Rounded up, so that a step never exceeds the limit: 30 metres at a step of 5 give 6 pieces and
  // 7 points. `to` must lie beyond `from`, or there is no piece to divide by.
  const int pieces = static_cast<int>(std::ceil((to - from) / step));
  Path path;
  for (int i = 0; i <= pieces; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(pieces);
    path.push_back(SiteAlong(road, Mix(from, to, share)).position);
  }
  return path;
}

// The point's own height is dropped; only the swell beneath it and the lift count.
Vec3 Draped(Vec3 point, float lift) {
  return {point.x, Swell(OnPlan(point)) + lift, point.z};
}

/// The strip between two (right, up) offsets from the road's middle, following the land's swell.
std::vector<Path> Strip(const Path& middle, Vec2 left, Vec2 right) {
  std::vector<Path> sections;
  for (std::size_t i = 0; i < middle.size(); ++i) {
    // The direction is taken from the neighbours on both sides, so that at a bend the section lies
    // midway between the two pieces. At the ends, where one neighbour is missing, the point itself
    // stands in. The path needs two points or more.
    const Vec3 ahead = middle[std::min(i + 1, middle.size() - 1)] - middle[i == 0 ? 0 : i - 1];
    const Vec3 across = glm::cross(kUp, Normalized(Flat(ahead)));
    sections.push_back({Draped(middle[i] + across * left.x, left.y),
                        Draped(middle[i] + across * right.x, right.y)});
  }
  return sections;
}

void AddCountryRoad(Scenery& s, MeshBuilder& collider, const Road& road) {
  const bool dirt = road.surface == Surface::kDirt;
  const float top = dirt ? -kDirtDrop : 0;
  const float half = road.width / 2;
  const Color color = dirt ? kTrail : kAsphalt;
  const float length = LengthOf(road);
  // A gated road's strip starts as far along as the city's ground reaches past its last street,
  // since AddLots has paved that stretch.
  const float from = road.gated ? kCityGround.Max().x - kLastStreet * kBlockSize : 0;
  const Path middle = Stretch(road, from, length, dirt ? kPieceLength : 2 * kPieceLength);
  // Five points from left to right make four strips: verge, two halves of the road, verge. The
  // outer edges sink to -0.25 so that they end in the land and not above it.
  const Outline profile{
      {-half - kVerge, -0.25f}, {-half, top}, {0, top}, {half, top}, {half + kVerge, -0.25f}};
  // In short runs, so that the strips of one run are culled together.
  constexpr std::size_t kRun = 8;
  // The collider takes each strip in one length; only the drawn ground is cut into runs.
  for (std::size_t i = 1; i < profile.size(); ++i) {
    collider.Loft(Strip(middle, profile[i - 1], profile[i]));
  }
  for (std::size_t first = 0; first + 1 < middle.size(); first += kRun) {
    // One section more than the run has pieces, because neighbouring runs share the section at
    // their joint: 20 sections give 0 to 8, 8 to 16 and 16 to 19.
    const std::size_t end = std::min(first + kRun + 1, middle.size());
    for (std::size_t i = 1; i < profile.size(); ++i) {
      // Worked out from the whole middle and cut afterwards. A strip made from a run's own points
      // would take its end sections from one neighbour only, turn them differently from the next
      // run's, and leave a crack at a bend.
      const std::vector<Path> strip = Strip(middle, profile[i - 1], profile[i]);
      const bool verge = i == 1 || i + 1 == profile.size();
      s.ground.SetColor(verge ? Lerp(kTrail, kSand, 0.4f) : color);
      const auto begin = strip.begin();
      s.ground.Loft(
          {begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(end)});
    }
  }
}

/// Fills the corners between the roads that meet at a junction.
void AddJunction(MeshBuilder& b, Vec3 node, float radius, float lift) {
  const Outline rim = ArcOutline(OnPlan(node), Vec2(radius), 0, 360, 16);
  // A fan of triangles around the node, each corner draped by itself so that the disc follows the
  // swell as the roads do.
  for (std::size_t i = 1; i < rim.size(); ++i) {
    b.Triangle(Draped(node, lift), Draped(Raised(rim[i]), lift), Draped(Raised(rim[i - 1]), lift));
  }
}

void PaintRuts(Scenery& s, const Road& road) {
  constexpr float kRutLength = 30;
  constexpr float kJunction = 16;  // Metres at each end that stay bare.
  const float length = LengthOf(road);
  // A remainder of a metre or less is left bare. On a road of 77 metres the runs are 16 to 46 and
  // 46 to 61.
  for (float from = kJunction; from + 1 < length - kJunction; from += kRutLength) {
    const Path middle =
        Stretch(road, from, std::min(from + kRutLength, length - kJunction), kPieceLength);
    for (const float offset : {-3.9f, -2.1f, 2.1f, 3.9f}) {
      s.markings.SetColor(kTrail.Shaded(s.rng.Range(0.88f, 0.93f)));
      s.markings.Loft(Strip(middle, {offset - 0.3f, 0}, {offset + 0.3f, 0}));
    }
  }
}

void PaintCrossing(Scenery& s, const Site& site, float width) {
  const auto place = s.At(site.position, site.yaw);
  s.markings.SetColor(kRoadPaint);
  // Stripes 0.8 wide, 1.65 from one to the next. A road 16 wide gets nine, from -6.6 to 6.6.
  for (float x = 1.4f - width / 2; x < width / 2 - 1; x += 1.65f) {
    s.markings.Floor({x, 0, 0}, {0.8f, 3.4f});
  }
}

void PaintLanes(Scenery& s, const Road& road) {
  constexpr float kDashPeriod = 10;
  const bool street = road.region == Region::kCity;
  const float length = LengthOf(road);
  const float margin = street ? 19 : 14;
  const float half = road.width / 2;
  // A street's step is its whole length, which gives a single straight piece; a country road is
  // sampled every 10 metres or less to follow its bends.
  const Path whole = Stretch(road, margin, length - margin, street ? length : 2 * kPieceLength);
  for (const float side : {-1.0f, 1.0f}) {
    s.markings.SetColor(kSunflower).Ribbon(whole, kLineWidth * 0.8f, side * 0.2f);
    s.markings.SetColor(kRoadPaint).Ribbon(whole, kLineWidth, side * (half - 0.6f));
  }
  // Lanes on one side of the middle, about 4 metres each. A width of 16 gives two, with one dashed
  // line at 7.6 / 2 = 3.8 on either side; a narrower road gets no dashes.
  const int lanes = static_cast<int>(half / 4);
  for (float from = margin; from + 4 < length - margin; from += kDashPeriod) {
    const Path dash = Stretch(road, from, from + 4, kDashPeriod);
    for (int lane = 1; lane < lanes; ++lane) {
      const float offset = (half - 0.4f) * static_cast<float>(lane) / static_cast<float>(lanes);
      s.markings.Ribbon(dash, kLineWidth, offset).Ribbon(dash, kLineWidth, -offset);
    }
  }
  if (street) {
    // The middle of the crossing is 15 metres from the road's end and its stripes are 3.4 long, so
    // it stops short of the lines, which begin at 19.
    PaintCrossing(s, SiteAlong(road, margin - 4), road.width);
    PaintCrossing(s, SiteAlong(road, length - margin + 4), road.width);
  }
}

/// Paves an area in tiles of slightly different shades, which show how fast the car moves.
void Pave(Scenery& s, const Area& area, Color color, float tile, float variety) {
  // The tile size is only a wish: a side of 100 with tiles of 48 gets two of 50, with no cut tile
  // at the edge. A side must be longer than half a tile, or the count rounds to zero and the size
  // is divided by it.
  const Vec2 count = glm::round(area.size / tile);
  const Vec2 size = area.size / count;
  for (float row = 0.5f; row < count.y; ++row) {
    for (float column = 0.5f; column < count.x; ++column) {
      s.ground.SetColor(color.Shaded(1 + s.rng.Range(-variety, variety)));
      s.ground.Floor(Raised(area.Min() + Vec2(column, row) * size), size);
    }
  }
  // One slab carries the whole area, however many tiles are drawn; it stands on -kSlabDepth, so
  // its top is at 0.
  s.Obstacle(area.Center(-kSlabDepth), Raised(area.size, kSlabDepth));
}

void AddLots(Scenery& s) {
  // The outer edge of the last street. The city's ground is asphalt on one side of it and concrete
  // on the other, down to the quay.
  const float portEdge = -(kLastStreet * kBlockSize + kStreetWidth / 2);
  const Vec2 min = kCityGround.Min();
  const Vec2 max = kCityGround.Max();
  Pave(s, {{0, (portEdge + max.y) / 2}, {kCityGround.size.x, max.y - portEdge}}, kAsphalt, 48, 0);
  Pave(s, {{0, (portEdge + min.y) / 2}, {kCityGround.size.x, portEdge - min.y}},
       kConcrete.Shaded(0.85f), 16, 0.035f);
  s.ground.SetColor(kSlate).Panel({0, -kSlabDepth / 2, min.y}, {kCityGround.size.x, kSlabDepth});
  for (const Area& lot : {kCourseLots[1], kCourseLots[2], kStuntPark}) {
    Pave(s, lot, Color::Hex(0xb5a58e), 20, 0.035f);
  }
  Pave(s, kGravityField, Color::Hex(0x4b4470), 17, 0.08f);
  for (const Area& drive : kDesertDrives) {
    Pave(s, drive, kAsphalt, 24, 0);
  }
  for (const Site& station : kGasStations) {
    // Stations inside the city already stand on its slab; a second one would lie in the same
    // plane.
    if (!kCityGround.Contains(OnPlan(station.position))) {
      Pave(s, ForecourtOf(station), kAsphalt, 26, 0);
    }
  }
}

}  // namespace

float LengthOf(const Road& road) {
  float length = 0;
  for (std::size_t i = 1; i < road.points.size(); ++i) {
    length += glm::distance(road.points[i - 1], road.points[i]);
  }
  return length;
}

// Walks the pieces, taking off the length of each one passed. With pieces of 30 and 40, 50 metres
// leaves 20, the middle of the second. Distances are not clamped: 80 metres runs on past the end
// in line with the last piece, and a negative distance runs back from the first. The road needs at
// least two points, and the piece that is reached must have a length.
Site SiteAlong(const Road& road, float metres) {
  for (std::size_t i = 1;; ++i) {
    const Vec3 piece = road.points[i] - road.points[i - 1];
    const float length = glm::length(piece);
    if (metres <= length || i + 1 == road.points.size()) {
      return {road.points[i - 1] + piece * (metres / length), YawOf(piece)};
    }
    metres -= length;
  }
}

void BuildRoads(GameObject& parent) {
  GameObject& root = parent.AddChild("Roads");
  Scenery s(root, 2);
  MeshBuilder tracks;
  AddLots(s);
  // Row by row, so that the markings in view make few runs.
  std::vector<Road> roads = Roads().roads;
  std::ranges::stable_sort(roads, {}, [](const Road& road) {
    // The sum of the two ends, not their mean, hence the doubled block size: the row is that of
    // the road's middle.
    const Vec3 ends = road.points.front() + road.points.back();
    return std::tuple(road.region, std::floor(ends.z / (2 * kBlockSize)), ends.x);
  });
  // These point into `roads`, which must not be sorted or resized from here on. A node where only
  // city streets meet stays null.
  std::vector<const Road*> widest(Roads().nodes.size());
  for (const Road& road : roads) {
    const bool dirt = road.surface == Surface::kDirt;
    (dirt ? PaintRuts : PaintLanes)(s, road);
    if (road.region == Region::kCity) {
      continue;
    }
    AddCountryRoad(s, dirt ? tracks : s.surface, road);
    for (const int node : {road.from, road.to}) {
      // At equal widths the first road in the sorted order keeps the node, and with it decides
      // between dirt and asphalt.
      if (!widest[node] || widest[node]->width < road.width) {
        widest[node] = &road;
      }
    }
  }
  for (std::size_t node = 0; node < widest.size(); ++node) {
    const Vec3 center = Roads().nodes[node];
    if (widest[node] && !kCityGround.Contains(OnPlan(center))) {
      const bool dirt = widest[node]->surface == Surface::kDirt;
      s.ground.SetColor(dirt ? kTrail : kAsphalt);
      // The same disc is both drawn and driven on, so the two cannot differ in height.
      for (MeshBuilder* b : {&s.ground, dirt ? &tracks : &s.surface}) {
        AddJunction(*b, center, widest[node]->width * 0.85f, dirt ? -kDirtDrop : 0);
      }
    }
  }
  root.AddChild("Tracks").Add<MeshCollider>(tracks.Build()).material =
      Resources::Load<PhysicsMaterial>(kDirtRoadMaterial);
  s.Finish();
}

}  // namespace content::map
