/*
 * Turns a list of waypoints into a closed loop measured in metres, and follows one car along it.
 * Awake caches the waypoint positions and their running distances, and the route queries read
 * those caches, so waypoints moved later have no effect. TrackManager asks for a position and a
 * direction ahead of its progress to pose the driver's target, then moves that progress on as the
 * car passes it.
 */
#include "kits/race/circuit.h"

#include <glm/gtx/spline.hpp>

namespace kits {

void WaypointManager::Awake() {
  listWaypointNodes.track = this;
  for (const Ref<Transform>& waypoint : Waypoints()) {
    nodes.push_back(waypoint->Position());
  }
  distances = {0};
  // Ends with one more distance than there are nodes: four corners 10 m apart give 0, 10, 20, 30,
  // 40, the last being the way back to the first.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(nodes[i], nodes[(i + 1) % nodes.size()]));
  }
}

Vec3 WaypointManager::GetRoutePosition(float dist) const {
  if (Length() <= 0) {
    return nodes.empty() ? Vec3() : nodes.front();
  }
  const float along = Repeat(dist, Length());
  // The wrapped distance is at least 0 and below the length, so next is never 0 and may equal the
  // node count, which wraps to the first node. At 25 m on that square, next is 3 and share 0.5,
  // halfway from node 2 to node 3.
  const std::size_t next = std::ranges::upper_bound(distances, along) - distances.begin();
  const float share = InverseLerp(distances[next - 1], distances[next], along);
  const auto node = [&](int offset) {
    return nodes[(next + nodes.size() + offset) % nodes.size()];
  };
  return smoothNodes ? glm::catmullRom(node(-2), node(-1), node(0), node(1), share)
                     : Lerp(node(-1), node(0), share);
}

RoutePoint WaypointManager::GetRoutePoint(float dist) const {
  constexpr float kStep = 0.1f;
  // Metres: a shorter step has no direction worth following.
  constexpr float kShortestStep = 0.00001f;
  const Vec3 position = GetRoutePosition(dist);
  const Vec3 step = GetRoutePosition(dist + kStep) - position;
  return {position, glm::length(step) < kShortestStep ? Vec3() : step / glm::length(step)};
}

void TrackManager::Start() {
  _progressDistance = 0;
  _lastPosition = transform().Position();
}

void TrackManager::Update() {
  const Vec3 position = transform().Position();
  _speed = Lerp(_speed, glm::distance(position, _lastPosition) / Time::kFixedStep, Time::Delta());
  const WaypointManager& circuit = *_waypointManager;
  _target->SetPose(
      circuit.GetRoutePosition(_progressDistance + _lato + _latf * _speed),
      LookRotation(circuit.GetRoutePoint(_progressDistance + _laso + _lasf * _speed).direction));

  _progressPoint = circuit.GetRoutePoint(_progressDistance);
  const Vec3 toPoint = _progressPoint.position - position;
  // A negative dot product means the car is past its progress point. Progress then gains half the
  // gap, so it closes in over several frames and never runs backwards.
  if (glm::dot(toPoint, _progressPoint.direction) < 0) {
    _progressDistance += glm::length(toPoint) / 2;
  }
  _lastPosition = position;
}

}  // namespace kits
