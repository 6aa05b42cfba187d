/*
 * Works out the height of the land from its distance to roads and lots, once, and answers queries
 * from a grid. The first call to Clearance measures that distance at the samples, which needs
 * Roads(); the first call to GroundHeight then runs Shape over the same grid. Shape takes the
 * highest of the knolls, dunes and barriers, which fade to nothing near a road or lot, adds Swell
 * and sinks the result into the sea in the south. Later calls only interpolate.
 */
#include "content/world/land.h"

#include "content/shapes/noise.h"

namespace content::layout {
namespace {

// Samples sit on both edges, hence one more than there are cells: 2880 / 8 gives 360 cells and 361
// columns, 1200 / 8 gives 150 cells and 151 rows.
constexpr int kColumns = static_cast<int>(kLand.size.x / kLandCell) + 1;
constexpr int kRows = static_cast<int>(kLand.size.y / kLandCell) + 1;
constexpr float kFarthestClearance = 100;
/// More than a cell's diagonal, so that no triangle under a road has a raised corner.
constexpr float kLevelVerge = 12;
constexpr float kSwellHeight = 26;
constexpr float kSeaBed = -9;

struct Mesa {
  Vec2 center;
  float radius;
  float height;
};

constexpr Mesa kMesas[] = {
    {{715, -170}, 52, 46}, {{640, -75}, 16, 30}, {{790, 255}, 20, 34},   {{925, -215}, 10, 26},
    {{1265, 330}, 50, 70}, {{545, 335}, 44, 62}, {{1270, -325}, 46, 58}, {{540, -340}, 40, 66},
};

Vec2 SampleAt(int column, int row) {
  return kLand.Min() + Vec2(column, row) * kLandCell;
}

/// Lowers the clearances around `reach` to `distance`, where that is less.
template <class Distance>
void Stamp(std::vector<float>& clearances, const Area& reach, Distance distance) {
  const Area around = reach.Grown(kFarthestClearance);
  const glm::ivec2 first = glm::max((around.Min() - kLand.Min()) / kLandCell, Vec2(0));
  const glm::ivec2 last =
      glm::min((around.Max() - kLand.Min()) / kLandCell, Vec2(kColumns - 1, kRows - 1));
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      float& clearance = clearances[row * kColumns + column];
      // The old value is the upper bound, so the nearest thing wins whatever the order of
      // stamping. Points on a road come out negative and are raised to 0: 5 m from the middle of a
      // 16 m road gives 5 - 8 = -3.
      clearance = Clamp(distance(SampleAt(column, row)), 0, clearance);
    }
  }
}

std::vector<float> MeasureClearances() {
  std::vector<float> clearances(std::size_t{kColumns} * kRows, kFarthestClearance);
  std::vector<Area> lots{kCityGround, kStuntPark, kGravityField};
  lots.insert(lots.end(), kDesertDrives.begin(), kDesertDrives.end());
  lots.insert(lots.end(), kCourseLots.begin(), kCourseLots.end());
  std::ranges::transform(kGasStations, std::back_inserter(lots), ForecourtOf);
  for (const Area& lot : lots) {
    Stamp(clearances, lot, [&lot](Vec2 point) { return lot.DistanceTo(point); });
  }
  for (const Road& road : Roads().roads) {
    for (std::size_t i = 1; i < road.points.size(); ++i) {
      const Vec2 a{road.points[i - 1].x, road.points[i - 1].z};
      const Vec2 b{road.points[i].x, road.points[i].z};
      Stamp(clearances, {(a + b) / 2.0f, glm::abs(b - a)}, [&](Vec2 point) {
        // The divisor is the squared length of the segment, so neighbouring points of a road must
        // differ.
        const float share = glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
        return glm::distance(point, Lerp(a, b, share)) - road.width / 2;
      });
    }
  }
  return clearances;
}

/// Over the same two triangles to a cell as the terrain's collider has.
float Interpolate(const std::vector<float>& samples, Vec2 point) {
  // Stopping just short of the last sample, at column 359.999, leaves a neighbour at 360 to read.
  // Points outside the land take the value at its edge.
  const Vec2 grid =
      glm::clamp((point - kLand.Min()) / kLandCell, Vec2(0), Vec2(kColumns, kRows) - 1.001f);
  const Vec2 in = glm::fract(grid);
  const float* near = &samples[static_cast<int>(grid.y) * kColumns + static_cast<int>(grid.x)];
  const float* far = near + kColumns;
  if (in.x + in.y <= 1) {
    return near[0] + (near[1] - near[0]) * in.x + (far[0] - near[0]) * in.y;
  }
  return far[1] + (far[0] - far[1]) * (1 - in.x) + (near[1] - far[1]) * (1 - in.y);
}

float Knolls(Vec2 point, float clearance) {
  const float shape = FractalNoise(point / 95.0f, 3, 11);
  return shape * shape * 52 * Ramp(kLevelVerge, 90, clearance);
}

float Dunes(Vec2 point, float clearance) {
  const float crest = std::sin((point.x + point.y * 0.6f) / 11 + Noise(point / 70.0f, 5) * 7);
  float height = (crest + 1) * (1 + 3 * Noise(point / 90.0f, 6)) * Ramp(kLevelVerge, 45, clearance);
  for (const Mesa& mesa : kMesas) {
    const float outside = glm::distance(point, mesa.center) - mesa.radius;
    if (outside < 50) {
      const float edge = outside + (Noise(point / 22.0f, 7) - 0.5f) * 14;
      // A steep cliff over 9 m makes up 72% of the height, and a gentler apron out to 34 m the
      // rest. Where `edge` is 9 the cliff is gone and the apron still gives about 0.26 of the
      // height.
      const float rise = 0.72f * Ramp(9, 0, edge) + 0.28f * Ramp(34, 4, edge);
      height = std::max(height, mesa.height * rise * Ramp(kLevelVerge, 26, clearance));
    }
  }
  return height;
}

/// The mountains around the map, and the ridges that part its regions.
float Barriers(Vec2 point, float clearance) {
  const float rough = FractalNoise(point / 70.0f, 3, 21);
  const Vec2 away = glm::abs(point);
  const float beyond = std::max(away.y - 375, away.x - 1275);
  const float rim = Ramp(0, 45, beyond) * (22 + 30 * rough) + Ramp(30, 130, beyond) * 80 * rough;
  // Taking |x| puts a ridge on both gate lines. It is at full height within 6 m of the line, at
  // half 27 m away and gone at 48 m.
  const float ridge = Ramp(48, 6, std::abs(away.x - kGateX)) * (18 + 40 * rough);
  return std::max(rim, ridge) * Ramp(kLevelVerge, 42, clearance);
}

float Shape(Vec2 point) {
  const float clearance = Clearance(point);
  float wild = Barriers(point, clearance);
  if (point.x < -kGateX) {
    wild = std::max(wild, Knolls(point, clearance));
  } else if (point.x > kGateX) {
    wild = std::max(wild, Dunes(point, clearance));
  }
  // The bay opens southwards from the quay, between the two ridges.
  const float quay = kCityGround.Min().y;
  // The quay is at z = -544, so the fade ends on one row of samples and starts on the next, at
  // -536: the land drops to the sea bed within a single cell.
  const float bay = Ramp(quay + kLandCell, quay, point.y) * Ramp(420, 388, std::abs(point.x));
  const float shore = Ramp(quay - 20, kLand.Min().y, point.y);
  return Lerp(Swell(point) + wild, kSeaBed, std::max(bay, shore));
}

std::vector<float> SampleHeights() {
  std::vector<float> heights;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      heights.push_back(Shape(SampleAt(column, row)));
    }
  }
  return heights;
}

}  // namespace

// Works with `from` above `to` as well, which turns it into a fall: Ramp(48, 6, 27) is 0.5.
float Ramp(float from, float to, float value) {
  return glm::smoothstep(0.0f, 1.0f, InverseLerp(from, to, value));
}

Area ForecourtOf(const Site& station) {
  return {{station.position.x, station.position.z}, kForecourtSize};
}

// Measures the distance to the lot itself rather than calling Clearance: Roads() calls Swell while
// it is being built and Clearance needs Roads(), so that call would re-enter an unfinished static.
float Swell(Vec2 point) {
  const Area& lot = kCourseLots[static_cast<int>(Region::kHills)];
  const float room = Ramp(-620, -900, point.x) * Ramp(kLevelVerge, 260, lot.DistanceTo(point));
  if (room == 0) {
    return 0;
  }
  const float waves = std::sin(point.x / 83 + 1) * std::cos(point.y / 97) +
                      0.3f * std::sin((point.x + point.y) / 47);
  return room * kSwellHeight * (0.6f + 0.3f * waves);
}

float Clearance(Vec2 point) {
  static const std::vector<float> kClearances = MeasureClearances();
  return Interpolate(kClearances, point);
}

float GroundHeight(float x, float z) {
  static const std::vector<float> kHeights = SampleHeights();
  // The city is answered without the grid, whose southernmost cell there already slopes into the
  // bay: at x = 0, z = -540 it would give about -4.5.
  return kCityGround.Contains({x, z}) ? 0 : Interpolate(kHeights, {x, z});
}

Vec3 OnLand(Vec2 point) {
  return {point.x, GroundHeight(point.x, point.y) - kLandSink, point.y};
}

}  // namespace content::layout
