// The closed loop of a lap race, and each car's progress along it.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace kits {

class WaypointManager;

struct RoutePoint {
  Vec3 position;
  Vec3 direction;  ///< A unit vector, or zero.
};

struct WaypointNodes {
  std::vector<Ref<Transform>> waypoints;
  Ref<WaypointManager> track;
};

class WaypointManager : public Component {
 public:
  bool smoothNodes = true;  ///< A spline; otherwise straight pieces.
  WaypointNodes listWaypointNodes;

  const std::vector<Ref<Transform>>& Waypoints() const { return listWaypointNodes.waypoints; }
  /// Metres, along the straight pieces.
  float Length() const { return distances.empty() ? 0 : distances.back(); }
  /// `dist` metres along the loop. A circuit of no length answers with its first point, or with the
  /// origin when it has none.
  Vec3 GetRoutePosition(float dist) const;
  RoutePoint GetRoutePoint(float dist) const;

  void Awake() override;

 private:
  std::vector<Vec3> nodes;       ///< One for each waypoint.
  std::vector<float> distances;  ///< To each node, and lastly back to the first.
};

/// On each car: measures its progress, and keeps its driver's target ahead of it.
class TrackManager : public Component {
 public:
  static constexpr float kLapMetres = 1860;

  Ref<WaypointManager> _waypointManager;
  Ref<Transform> _target;
  // How far ahead the target stands, and looks: metres, and seconds at the car's speed.
  float _lato = 5;
  float _latf = 0.1f;
  float _laso = 10;
  float _lasf = 0.2f;
  std::string _cName;
  int _startPosition = 1;       ///< Its place in the race.
  float _progressDistance = 0;  ///< Metres, over all laps.
  float _speed = 0;
  RoutePoint _progressPoint;

  int CurrentLap() const { return static_cast<int>(_progressDistance / kLapMetres) + 1; }

  void Start() override;
  void Update() override;

 private:
  Vec3 _lastPosition;
};

}  // namespace kits
