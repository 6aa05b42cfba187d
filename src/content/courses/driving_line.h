// The way round a course. Its arrows are placed by it, and its time limit follows from it.
#pragma once

#include <vector>

#include "content/shapes/mesh_builder.h"

namespace content {

/// Metres between the points of a line.
inline constexpr float kLineStep = 2;

struct LinePoint {
  Vec3 position;
  float speed = 0;       ///< The most that a fair driver does here, in m/s.
  bool reverse = false;  ///< It is reached in reverse gear.
};

using Line = std::vector<LinePoint>;

/// Where something moves across the line. A car waiting at `point` gets through if it sets off as
/// `mover` comes within `kCrossingCue` of `mark`.
struct Crossing {
  static constexpr float kCrossingCue = 2.5f;

  int point = 0;
  Ref<Transform> mover;
  Vec3 mark;
};

/// On a course's root, in whose space its points lie.
class DrivingLine : public Component {
 public:
  Line points;
  bool loop = false;  ///< The first point follows the last.
  std::vector<Crossing> crossings;
};

float PathLength(const Path& path);
/// The same way with evenly spaced points, about `step` metres apart; both ends are kept.
Path Resample(const Path& path, float step = kLineStep);
/// Rounds each corner off, from at most `reach` metres before it to as far after it.
Path RoundOff(const Path& corners, float reach);
/// The path moved `metres` to its own right.
Path ShiftRight(const Path& path, float metres);
/// The level unit vector along the path at that point.
Vec3 HeadingAt(const Path& path, int index);
/// At that point, upright and facing along the path.
Pose PoseAt(const Path& path, int index);
/// One over the radius in metres; positive in a bend to the right.
float BendAt(const Path& path, int index);

/// The speeds at which its bends take `grip` m/s², up to `topSpeed` m/s.
Line LineAlong(const Path& path, float grip, float topSpeed);
/// Lowers speeds so that there is room to brake for whatever is slower.
void AllowForBraking(Line& line, bool loop = false);
/// The seconds that one pass takes a car with that much pull, in m/s², and that top speed.
float SecondsAlong(const Line& line, float acceleration, float topSpeed);

}  // namespace content
