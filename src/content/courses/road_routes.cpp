/*
 * Turns junction positions into a chain of corners over the road graph, and finds the place on a
 * road nearest to a point. CornersThrough walks from node to node: RoadTowards picks the next
 * road, AppendRoad adds its points, and FarEnd gives the node to go on from. Places are compared
 * in plan, with a Vec2's y standing for the world's z.
 */
#include "content/courses/road_routes.h"

#include "content/courses/driving_line.h"

namespace content {
namespace {

using layout::Road;

constexpr float kCornerStep = 10;  // Metres.

float Apart(Vec3 position, Vec2 point) {
  return glm::distance(Vec2(position.x, position.z), point);
}

int NearestNode(Vec2 point) {
  const Path& nodes = layout::Roads().nodes;
  const auto distance = [point](Vec3 node) { return Apart(node, point); };
  return static_cast<int>(std::ranges::min_element(nodes, {}, distance) - nodes.begin());
}

/// Of the roads from that junction, the one that ends nearest to `goal`.
const Road& RoadTowards(int node, Vec2 goal) {
  const layout::RoadGraph& graph = layout::Roads();
  return *std::ranges::min_element(graph.roads, {}, [&](const Road& road) {
    return road.from == node || road.to == node ? Apart(graph.nodes[FarEnd(road, node)], goal)
                                                : std::numeric_limits<float>::max();
  });
}

}  // namespace

RoadPlace NearestRoadPlace(Vec2 point) {
  RoadPlace nearest;
  for (const Road& road : layout::Roads().roads) {
    for (std::size_t i = 1; i < road.points.size(); ++i) {
      const Vec3 from = road.points[i - 1];
      const Vec3 along = Flat(road.points[i] - from);
      // The point's projection as a share of the segment. With a segment from x = 0 to x = 10 and
      // the point at x = 4, that is 40 / 100 = 0.4.
      const float share =
          glm::dot(Vec3(point.x, 0, point.y) - from, along) / glm::dot(along, along);
      const Vec3 position = Lerp(from, road.points[i], share);
      if (!nearest.road || Apart(position, point) < Apart(nearest.pose.position, point)) {
        nearest = {{position, LookRotation(along)}, &road};
      }
    }
  }
  return nearest;
}

void AppendRoad(Path& corners, const Road& road, int node) {
  Path points = Resample(road.points, kCornerStep);
  if (road.from != node) {
    std::ranges::reverse(points);
  }
  // Drops what lies within 38 m of either end. A straight road of 100 m keeps 40, 50 and 60, and
  // its end is then added back.
  std::ranges::copy_if(points, std::back_inserter(corners), [&points](Vec3 point) {
    return std::min(glm::distance(point, points.front()), glm::distance(point, points.back())) >
           2 * kJunctionReach;
  });
  corners.push_back(points.back());
}

int FarEnd(const Road& road, int node) {
  return road.from == node ? road.to : road.from;
}

Path CornersThrough(const Outline& junctions) {
  int node = NearestNode(junctions.front());
  Path corners{layout::Roads().nodes[node]};
  for (const Vec2& goal : junctions) {
    // The first goal is the node it starts from, so it adds no road.
    while (node != NearestNode(goal)) {
      const Road& road = RoadTowards(node, goal);
      AppendRoad(corners, road, node);
      node = FarEnd(road, node);
    }
  }
  return corners;
}

}  // namespace content
