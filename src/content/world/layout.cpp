/*
 * Builds the road graph once, on the first call to Roads(). Every road goes through Join, which
 * looks up its ends by position, so roads connect simply by ending at the same place. The city's
 * streets come first, then the country routes, bent into splines and laid on Swell, and at last
 * the two gated highways that tie those routes to the city.
 */
#include "content/world/layout.h"

#include "content/shapes/outlines.h"
#include "content/world/land.h"

namespace content::layout {
namespace {

constexpr float kHighwayWidth = 18;
constexpr float kTrailWidth = 14;
constexpr int kStepsPerBend = 14;

/// A road outside the city: its ends, and the places between that it bends through.
struct Route {
  Outline through;
  Region region;
  Surface surface;
};

// Places where routes meet are named once, so that their ends agree exactly: three trails start at
// kFoot and share one node.
std::vector<Route> CountryRoutes() {
  constexpr Vec2 kFoot{-600, 0}, kFork{-780, 50}, kNorth{-740, 300}, kSummit{-990, 290};
  constexpr Vec2 kWest{-1200, 70}, kMiddle{-970, -30}, kSouth{-1110, -290}, kMeadow{-840, -190};
  constexpr Vec2 kEntry{560, 0}, kCross{880, 0}, kEnd{1200, 0}, kTop{880, 320}, kBase{880, -320};
  const auto trail = [](Outline through) {
    return Route{std::move(through), Region::kHills, Surface::kDirt};
  };
  const auto desert = [](Outline through, Surface surface = Surface::kAsphalt) {
    return Route{std::move(through), Region::kDesert, surface};
  };
  return {
      trail({kFoot, {-660, 4}, {-720, 36}, kFork}),
      trail({kFoot, {-612, 80}, {-590, 170}, {-640, 270}, kNorth}),
      trail({kFoot, {-618, -70}, {-680, -132}, {-770, -140}, kMeadow}),
      trail({kFork, {-800, 130}, {-750, 215}, kNorth}),
      trail({kFork, {-850, 50}, {-905, -5}, kMiddle}),
      trail({kNorth, {-820, 335}, {-905, 285}, kSummit}),
      trail({kSummit, {-1090, 305}, {-1175, 250}, {-1185, 160}, kWest}),
      trail({kSummit, {-965, 205}, {-1005, 120}, {-985, 40}, kMiddle}),
      trail({kWest, {-1125, 40}, {-1060, -25}, kMiddle}),
      trail({kWest, {-1220, -20}, {-1180, -115}, {-1185, -220}, kSouth}),
      trail({kSouth, {-1020, -320}, {-935, -300}, {-870, -255}, kMeadow}),
      trail({kMiddle, {-940, -100}, {-880, -135}, kMeadow}),
      desert({kEntry, kCross}),
      desert({kCross, kEnd}),
      desert({kEntry, {562, 110}, {590, 230}, {670, 302}, {780, 320}, kTop}),
      desert({kTop, {980, 320}, {1100, 304}, {1180, 230}, {1200, 110}, kEnd}),
      desert({kEnd, {1200, -110}, {1180, -230}, {1100, -304}, {980, -320}, kBase}),
      desert({kBase, {780, -320}, {670, -302}, {590, -230}, {562, -110}, kEntry}),
      desert({kCross, {878, 100}, {868, 215}, kTop}, Surface::kDirt),
      desert({kCross, {872, -80}, {835, -160}, {872, -245}, kBase}, Surface::kDirt),
  };
}

// The first node less than 1 m away is reused, height included, so a small rounding error does not
// split a junction. Distinct junctions must lie further apart than that.
int NodeAt(RoadGraph& graph, Vec3 position) {
  const auto found = std::ranges::find_if(
      graph.nodes, [position](const Vec3& node) { return glm::distance(node, position) < 1; });
  if (found != graph.nodes.end()) {
    return static_cast<int>(found - graph.nodes.begin());
  }
  graph.nodes.push_back(position);
  return static_cast<int>(graph.nodes.size()) - 1;
}

// The ends are read before the road is moved into the graph, and `points` must not be empty.
void Join(RoadGraph& graph, Road road) {
  road.from = NodeAt(graph, road.points.front());
  road.to = NodeAt(graph, road.points.back());
  graph.roads.push_back(std::move(road));
}

void AddStreets(RoadGraph& graph) {
  const auto add = [&graph](Vec3 from, Vec3 to, float width) {
    const Vec2 middle = Vec2(from.x + to.x, from.z + to.z) / 2.0f;
    // A street is dropped when its middle lies in the park or the plaza. The one at x = -120 from
    // z = -240 to -120 has its middle at (-120, -180), the centre of the park.
    if (!kPark.Contains(middle) && !kDriftPlaza.Contains(middle)) {
      Join(graph, {.points = {from, to}, .width = width});
    }
  };
  for (int line = -kLastStreet; line <= kLastStreet; ++line) {
    // Each block runs to the next crossing, so the last one starts at 240 and ends at 360, the
    // edge of the street grid.
    for (int block = -kLastStreet; block < kLastStreet; ++block) {
      const float across = static_cast<float>(line) * kBlockSize;
      const float along = static_cast<float>(block) * kBlockSize;
      add({along, 0, across}, {along + kBlockSize, 0, across},
          line == 0 ? kAvenueWidth : kStreetWidth);
      add({across, 0, along}, {across, 0, along + kBlockSize}, kStreetWidth);
    }
  }
}

RoadGraph PlanRoads() {
  RoadGraph graph;
  AddStreets(graph);
  for (const Route& route : CountryRoutes()) {
    Path points;
    for (const Vec2& point : route.through) {
      points.emplace_back(point.x, 0, point.y);
    }
    if (points.size() > 2) {
      points = SplinePath(points, kStepsPerBend);
    }
    // Heights are set after the spline, so that the points in between follow the swell too. Swell
    // is 0 east of x = -620, which keeps the desert's roads level.
    for (Vec3& point : points) {
      point.y = Swell({point.x, point.z});
    }
    Join(graph, {.points = points,
                 .width = route.surface == Surface::kDirt ? kTrailWidth : kHighwayWidth,
                 .region = route.region,
                 .surface = route.surface});
  }
  constexpr float kCityEdge = kLastStreet * kBlockSize;
  // Both ends must match nodes made above: x = -360 is where the avenue's last block ends, and
  // -600 is kFoot, where the swell is still 0. A mismatch of a metre or more would leave the hills
  // cut off from the city.
  Join(graph, {.points = {{-kCityEdge, 0, 0}, {-600, 0, 0}},
               .width = kHighwayWidth,
               .region = Region::kHills,
               .gated = true});
  // The same holds here: 360 is the avenue's other end, and 560 is kEntry.
  Join(graph, {.points = {{kCityEdge, 0, 0}, {560, 0, 0}},
               .width = kHighwayWidth,
               .region = Region::kDesert,
               .gated = true});
  return graph;
}

}  // namespace

const RoadGraph& Roads() {
  static const RoadGraph kGraph = PlanRoads();
  return kGraph;
}

}  // namespace content::layout
