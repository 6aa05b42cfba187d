/*
 * Shapes lists of points into paths and turns a path into a line with a speed at each point.
 * LineAlong sets the speeds from the bends, AllowForBraking lowers them, and SecondsAlong times
 * one pass. That order matters, since SecondsAlong does not look ahead for slower points and
 * relies on speeds that already allow for braking.
 */
#include "content/courses/driving_line.h"

namespace content {
namespace {

constexpr float kBraking = 5.5f;  // m/s².
constexpr int kBendReach = 3;     // Points to either side over which a bend is measured.

Vec3 Clamped(const Path& path, int index) {
  return path[std::clamp(index, 0, static_cast<int>(path.size()) - 1)];
}

}  // namespace

float PathLength(const Path& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    length += glm::distance(path[i - 1], path[i]);
  }
  return length;
}

Path Resample(const Path& path, float step) {
  const float length = PathLength(path);
  // The spacing is fitted to the length: 101.4 m at a step of 2 gives 51 pieces of about 1.99 m.
  const int pieces = std::max(RoundToInt(length / step), 1);
  Path even;
  float passed = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float end = passed + glm::distance(path[i - 1], path[i]);
    while (std::ssize(even) < pieces) {
      const float along = length * static_cast<float>(even.size()) / static_cast<float>(pieces);
      if (along > end) {
        break;
      }
      even.push_back(Mix(path[i - 1], path[i], InverseLerp(passed, end, along)));
    }
    passed = end;
  }
  even.push_back(path.back());
  return even;
}

Path RoundOff(const Path& corners, float reach) {
  constexpr int kPieces = 10;
  Path path{corners.front()};
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec3 back = corners[i - 1] - corners[i];
    const Vec3 on = corners[i + 1] - corners[i];
    // Half a leg at most, so that the roundings of neighbouring corners cannot overlap: a reach of
    // 10 with legs of 30 and 12 m gives 6.
    const float cut = std::min({reach, glm::length(back) / 2, glm::length(on) / 2});
    for (int piece = 0; piece <= kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      path.push_back(corners[i] +
                     (Normalized(back) * (1 - t) * (1 - t) + Normalized(on) * t * t) * cut);
    }
  }
  path.push_back(corners.back());
  return path;
}

Path ShiftRight(const Path& path, float metres) {
  Path shifted;
  for (int i = 0; i < std::ssize(path); ++i) {
    shifted.push_back(path[i] + glm::cross(kUp, HeadingAt(path, i)) * metres);
  }
  return shifted;
}

Vec3 HeadingAt(const Path& path, int index) {
  return Normalized(Flat(Clamped(path, index + 1) - Clamped(path, index - 1)));
}

Pose PoseAt(const Path& path, int index) {
  return {path[index], LookRotation(HeadingAt(path, index))};
}

float BendAt(const Path& path, int index) {
  // Keeps a point on either side for the two chords, so the path needs at least three points.
  const int middle = std::clamp(index, 1, static_cast<int>(path.size()) - 2);
  const Vec3 before = Flat(path[middle] - Clamped(path, middle - kBendReach));
  const Vec3 after = Flat(Clamped(path, middle + kBendReach) - path[middle]);
  // The turn over the mean of both chords: 0.2 rad with two chords of 6 m is 0.2 * 2 / 12, a
  // radius of 30 m.
  return DeltaAngle(YawOf(before), YawOf(after)) * kDegToRad * 2 /
         (glm::length(before) + glm::length(after));
}

Line LineAlong(const Path& path, float grip, float topSpeed) {
  Line line;
  for (int i = 0; i < std::ssize(path); ++i) {
    // The lower limit on the bend caps the speed at topSpeed and avoids dividing by zero on a
    // straight.
    const float bend = std::max(std::abs(BendAt(path, i)), grip / (topSpeed * topSpeed));
    line.push_back({path[i], std::sqrt(grip / bend)});
  }
  return line;
}

void AllowForBraking(Line& line, bool loop) {
  const int count = static_cast<int>(line.size());
  // Backwards, so that each point sees a successor that is already lowered. A loop takes two
  // rounds, as its last points may have to brake for its first.
  for (int i = (loop ? 2 * count : count) - 2; i >= 0; --i) {
    LinePoint& point = line[i % count];
    const LinePoint& next = line[(i + 1) % count];
    const float room = glm::distance(point.position, next.position);
    point.speed = std::min(point.speed, std::sqrt(next.speed * next.speed + 2 * kBraking * room));
  }
}

float SecondsAlong(const Line& line, float acceleration, float topSpeed) {
  float seconds = 0;
  float speed = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const float metres = glm::distance(line[i - 1].position, line[i].position);
    const float reached = std::sqrt(speed * speed + 2 * acceleration * metres);
    const float next = std::min({reached, line[i].speed, topSpeed});
    // Distance over the mean of the two speeds, which is exact under constant acceleration.
    seconds += 2 * metres / (speed + next);
    speed = next;
  }
  return seconds;
}

}  // namespace content
