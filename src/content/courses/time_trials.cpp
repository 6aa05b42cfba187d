// Time trials: sprints and circuits over the streets and the trails.
#include "content/courses/course_kit.h"
#include "content/courses/courses.h"
#include "content/courses/markers.h"
#include "content/courses/road_routes.h"
#include "content/shapes/palette.h"

namespace content {
namespace {

using namespace palette;

/// The junctions that each passes. One that ends where it began is a circuit.
const Outline kRoutes[kTimeTrials] = {
    {{-120, 0}, {120, 0}, {120, 120}, {0, 120}, {0, 240}, {360, 240}},
    {{-240, -120}, {0, -120}, {0, -360}, {-120, -360}, {-120, -240}, {-240, -240}, {-240, -120}},
    {{-600, 0}, {-780, 50}, {-970, -30}, {-840, -190}, {-600, 0}},
    {{-600, 0}, {-740, 300}, {-990, 290}, {-1200, 70}},
    {{360, -360}, {360, -120}, {240, -120}, {240, 240}, {360, 240}, {360, 360}, {0, 360}},
    {{-360, 0}, {-360, 240}, {-120, 240}, {-120, 120}, {-240, 120}, {-240, 0}, {-360, 0}},
    {{-780, 50}, {-740, 300}, {-990, 290}, {-970, -30}, {-780, 50}},
    {{-840, -190}, {-1110, -290}, {-1200, 70}, {-970, -30}, {-990, 290}},
};

/// How a starter's level sets its limit: the car that it has in mind, and the time to spare.
struct Pace {
  float acceleration;  ///< m/s².
  float topSpeed;      ///< m/s.
  float slack;
  int laps;
};

constexpr Pace kPaces[kStarterLevels] = {
    {3, 30, 1.3f, 2}, {3.4f, 36, 1.2f, 2}, {4, 42, 1.1f, 3}, {4.8f, 50, 1.02f, 3}};

// m/s², and m/s.
constexpr float kStreetGrip = 9;
constexpr float kTrailGrip = 6;
constexpr float kTopSpeed = 55;

// In points of the line.
constexpr int kGridPoints = 11;  // From the car to the starting line.
constexpr int kCheckpointEvery = 60;
constexpr int kAfterBend = 14;
constexpr int kArrowEvery = 5;

constexpr float kMarkedBend = 1 / 70.0f;  // Tighter ones get boards.

bool IsCircuit(int number) {
  return kRoutes[number].front() == kRoutes[number].back();
}

/// Odd levels run the other way round.
Path RouteOf(int number, int level) {
  Path corners = CornersThrough(kRoutes[number]);
  if (level % 2 == 1) {
    std::ranges::reverse(corners);
  }
  // It starts and ends along a road, not in a junction.
  corners.pop_back();
  if (IsCircuit(number)) {
    std::rotate(corners.begin(), corners.begin() + 2, corners.end());
    corners.push_back(corners.front());
  } else {
    corners.erase(corners.begin());
  }
  Path path = Resample(RoundOff(corners, kJunctionReach));
  for (Vec3& point : path) {
    point.y = layout::GroundHeight(point.x, point.z);
  }
  return path;
}

Line LineOf(int number, const Path& path) {
  const bool street = TrialRegion(number) == layout::Region::kCity;
  Line line = LineAlong(path, street ? kStreetGrip : kTrailGrip, kTopSpeed);
  AllowForBraking(line, IsCircuit(number));
  return line;
}

bool Bends(const Path& path, int index) {
  return std::abs(BendAt(path, index)) > kMarkedBend;
}

/// Never in a bend. One follows each bend, so that no block can be cut.
std::vector<Pose> CheckpointsOn(const Path& path) {
  std::vector<Pose> checkpoints;
  int last = 0;
  int lastBend = -kCheckpointEvery;
  for (int i = 0; i + kCheckpointEvery / 2 < std::ssize(path); ++i) {
    const bool afterBend = i == lastBend + kAfterBend && i - last > kCheckpointEvery / 2;
    if (Bends(path, i)) {
      lastBend = i;
    } else if (afterBend || (i - last >= kCheckpointEvery && i >= lastBend + kAfterBend)) {
      checkpoints.push_back(PoseAt(path, i));
      last = i;
    }
  }
  return checkpoints;
}

/// Boards with an arrow, round the outside of each bend. A car passes through them unharmed.
MeshPtr BendBoards(const Path& path, Color color) {
  constexpr float kOutside = 8.5f;  // Metres from the line.
  MeshBuilder b;
  for (int i = kGridPoints; i < std::ssize(path); i += 2) {
    if (!Bends(path, i)) {
      continue;
    }
    const float turn = BendAt(path, i) > 0 ? 1 : -1;
    const Pose pose = PoseAt(path, i);
    Vec3 foot = pose.position - pose.rotation * kRight * turn * kOutside;
    foot.y = layout::GroundHeight(foot.x, foot.z);
    const auto board = b.At(foot, pose.rotation * Euler(0, -turn * 45, 0));
    b.SetColor(kSlate).Block({}, {0.16f, 1, 0.16f});
    b.SetColor(kInk).Box({0, 1.9f, 0}, {2.2f, 1.9f, 0.12f});
    const auto face = b.At({0, 1.9f, -0.1f}, Euler(0, 0, -turn * 90) * Euler(-90, 0, 0));
    DrawChevron(b.SetColor(color), 1.6f);
  }
  return b.Build();
}

}  // namespace

void BuildTimeTrial(GameObject& root, int number, int level) {
  const Color color = ChallengeColor(world::kTimeTrial);
  const bool circuit = IsCircuit(number);
  const Path path = RouteOf(number, level);
  const Pose start = PoseAt(path, kGridPoints);
  const Pose finish = circuit ? start : PoseAt(path, static_cast<int>(path.size()) - kGridPoints);
  std::vector<Pose> checkpoints = CheckpointsOn(path);
  checkpoints.push_back(finish);
  Mark(root, PoseAt(path, 0), checkpoints, LineOf(number, path), circuit);

  MeshBuilder paint;
  const auto addLine = [&](const Pose& pose, const char* text) {
    const float width = NearestRoadPlace({pose.position.x, pose.position.z}).road->width;
    DrawChequers(paint, pose, width);
    AddGantry(root, pose, width + 3, text, color);
  };
  addLine(start, circuit ? "START / FINISH" : "START");
  if (!circuit) {
    addLine(finish, "FINISH");
  }
  DrawArrows(paint.SetColor(color), path, kArrowEvery, 4.6f);
  AddPaint(root, paint.Build());
  AddLook(root, BendBoards(path, color), Shading::kUnlit);
  AddMapLine(root, path, color);
}

// A series pairs a starter with a course of another level, so a limit has to suit every level of
// its number. That is why levels share their route.
void SetTimeTrialTerms(world::EventValues& terms, int number, int level) {
  const Pace& pace = kPaces[level];
  const Line line = LineOf(number, RouteOf(number, level));
  terms.lap = IsCircuit(number) ? pace.laps : 0;
  terms.time = std::ceil(SecondsAlong(line, pace.acceleration, pace.topSpeed) *
                         static_cast<float>(std::max(terms.lap, 1)) * pace.slack);
}

}  // namespace content
