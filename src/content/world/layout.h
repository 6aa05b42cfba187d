// The plan of the map, as plain data: regions, roads, reserved lots and the height of the land.
// From west to east lie the hills, the city and the desert; the avenue joins them along z = 0.
#pragma once

#include <array>
#include <vector>

#include "content/shapes/mesh_builder.h"

namespace content::layout {

enum class Region { kCity, kHills, kDesert };
enum class Surface { kAsphalt, kDirt };

/// A level rectangle; the second coordinate is z.
struct Area {
  Vec2 center;
  Vec2 size;

  constexpr Vec3 Center(float y = 0) const { return {center.x, y, center.y}; }
  Vec2 Min() const { return center - size / 2.0f; }
  Vec2 Max() const { return center + size / 2.0f; }
  Area Grown(float margin) const { return {center, size + 2 * margin}; }
  /// Metres to its edge; 0 inside.
  float DistanceTo(Vec2 point) const {
    return glm::length(glm::max(glm::abs(point - center) - size / 2.0f, Vec2(0)));
  }
  bool Contains(Vec2 point) const { return DistanceTo(point) == 0; }
};

/// A two-way road between two junctions.
struct Road {
  int from = 0;  ///< Indices into `RoadGraph::nodes`.
  int to = 0;
  /// Its middle, on the surface, from node to node. A straight level road has just its two ends.
  Path points;
  float width = 0;
  Region region = Region::kCity;
  Surface surface = Surface::kAsphalt;
  bool gated = false;  ///< It joins two regions, through a barrier at x = +-`kGateX`.
};

struct RoadGraph {
  std::vector<Vec3> nodes;
  std::vector<Road> roads;
};

/// All asphalt is level at y = 0; the hills' trails rise and fall.
const RoadGraph& Roads();
/// The level of roads and lots, and of the land elsewhere.
float GroundHeight(float x, float z);
/// Metres to the edge of the nearest road, lot or forecourt, up to about 100; 0 on one.
float Clearance(Vec2 point);

inline constexpr float kGateX = 440;

/// By `Region`: where a car can drive.
inline constexpr std::array<Area, 3> kRegions{{
    {{0, -70}, {880, 940}},
    {{-870, 0}, {860, 800}},
    {{870, 0}, {860, 800}},
}};

// The city's streets run along every multiple of the block size, up to the last, in x and in z.
inline constexpr float kBlockSize = 120;
inline constexpr int kLastStreet = 3;
inline constexpr float kStreetWidth = 16;
inline constexpr float kAvenueWidth = 24;
/// All of the city that is paved. The sea begins at its southern edge.
inline constexpr Area kCityGround{{0, -80}, {768, 928}};
inline constexpr Area kPark{{-120, -180}, {224, 104}};

// Level at y = 0, paved and empty, with nothing overhead.
inline constexpr Area kDriftPlaza{{120, 180}, {208, 88}};
/// By `Region`: for the courses that are put up for a challenge.
inline constexpr std::array<Area, 3> kCourseLots{{
    {{0, -455}, {200, 140}},
    {{-660, -230}, {200, 140}},
    {{730, 130}, {200, 140}},
}};

// The desert's playgrounds, level too.
inline constexpr Area kStuntPark{{1035, 140}, {230, 190}};
inline constexpr Area kGravityField{{1030, -170}, {170, 150}};
/// The drives from the highway to those two.
inline constexpr std::array<Area, 2> kDesertDrives{{{{992, 27}, {24, 36}}, {{992, -52}, {24, 86}}}};

/// Far from everything else, with no ground of its own: the car parks bring their floors.
inline constexpr Vec3 kBasementOrigin{0, 0, 1500};
/// Whatever sinks below this, anywhere, is put back on a road.
inline constexpr float kRestartLevel = -20;

/// A place on the ground, and the way it faces.
struct Site {
  Vec3 position;
  float yaw = 0;

  Pose GetPose() const { return {position, Euler(0, yaw, 0)}; }
};

/// On the avenue, outside the garage.
inline constexpr Site kStart{{-205, 0, -5.8f}, 90};
/// The middle of the garage's yard, which opens towards the avenue.
inline constexpr Site kGarage{{-180, 0, -34}, 0};

/// Forecourts lie along x, and have the road on their left.
inline constexpr Vec2 kForecourtSize{84, 26};
inline constexpr std::array<Site, 5> kGasStations{{
    {{180, 0, -25}, 90},
    {{-300, 0, 141}, -90},
    {{-530, 0, 22}, -90},
    {{700, 0, -22}, 90},
    {{1060, 0, -22}, 90},
}};

/// At the kerb of streets that run along z.
inline constexpr std::array<Vec3, 8> kParkingStarters{{
    {-114.5f, 0, 60},
    {5.5f, 0, -70},
    {245.5f, 0, 60},
    {-234.5f, 0, 300},
    {125.5f, 0, -190},
    {-354.5f, 0, -180},
    {5.5f, 0, 300},
    {245.5f, 0, -300},
}};

}  // namespace content::layout
