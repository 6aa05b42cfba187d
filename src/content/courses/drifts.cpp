// Drift courses: a painted circuit of linked bends on a walled pad. Even numbers run twice round it
// through checkpoints, and odd ones against the clock.
#include "content/courses/course_kit.h"
#include "content/courses/courses.h"
#include "content/courses/markers.h"
#include "content/shapes/palette.h"
#include "platform/physics/collider.h"

namespace content {
namespace {

using namespace palette;

/// An oval that is pinched in `lobes` times; with none, a figure of eight.
struct Figure {
  // Dips of the radius in one round; 0 selects the figure of eight, which ignores the other two
  // fields.
  int lobes;
  float pinch;  ///< The share of the radius that a pinch takes.
  float phase;  ///< Degrees.
};

constexpr Figure kFigures[kDrifts] = {{2, 0.55f, 180}, {0, 0, 0},     {3, 0.3f, 0},
                                      {2, 0.6f, 140},  {3, 0.3f, 90}, {4, 0.2f, 180},
                                      {3, 0.3f, 180},  {0, 0, 0}};

constexpr Vec2 kRadii{78, 48};   // Metres.
constexpr float kGrip = 9;       // m/s².
constexpr float kTopSpeed = 19;  // m/s.
constexpr int kLaps = 2;
constexpr int kCheckpointsInALap = 7;
constexpr int kGridPoints = 9;
constexpr float kTyredBend = 1 / 45.0f;

// Metres of drift, by the starter's level.
constexpr int kPointsOverCheckpoints[kDriftStarterLevels] = {300, 420};
constexpr int kPointsAgainstTheClock[kDriftStarterLevels] = {350, 550};
constexpr float kSeconds = 60;

// BuildDrift and SetDriftTerms both ask this, which keeps the course and the terms of a number in
// step.
bool HasCheckpoints(int number) {
  return number % 2 == 0;
}

/// Around the origin; it ends where it began.
Path CircuitOf(int number, int level) {
  const Figure& figure = kFigures[number];
  // Going through the angles backwards gives the same figure driven the other way. The direction
  // changes with each level, and numbers 1 and 7, which share a figure, run opposite ways at the
  // same level.
  const float way = (level + number / 4) % 2 == 0 ? 1 : -1;
  Path path;
  // One full turn in steps of 2 degrees. Starting at 45 keeps the start of the figure of eight
  // away from its crossing, which is at 0 and 180.
  for (int degrees = 45; degrees <= 405; degrees += 2) {
    const float angle = way * degrees * kDegToRad;
    // The wave runs from 0 to 1 and takes up to `pinch` off the radius. Figure 0 keeps its full 78
    // m at 0 degrees, where the cosine is -1, and shrinks to 48 * (1 - 0.55) = 21.6 m at 90
    // degrees.
    const float wave = 0.5f + 0.5f * std::cos(figure.lobes * angle + figure.phase * kDegToRad);
    const Vec2 unit = figure.lobes == 0
                          ? Vec2(std::sin(angle), 0.8f * std::sin(2 * angle))
                          : Vec2(std::cos(angle), std::sin(angle)) * (1 - figure.pinch * wave);
    path.emplace_back(unit.x * kRadii.x, 0, unit.y * kRadii.y);
  }
  // The two ends are computed from 45 and 405 degrees and may differ by rounding; the copy closes
  // the circuit exactly, and Resample keeps both ends.
  path.back() = path.front();
  return Resample(path);
}

/// Low blocks in alternate colours, round the edge of the lot.
void AddWalls(GameObject& root, MeshBuilder& b, Vec2 size, Color color) {
  constexpr float kBlock = 5;
  constexpr float kHeight = 1.3f;
  for (int side = 0; side < 4; ++side) {
    const Quat turn = Euler(0, 90.0f * side, 0);
    const float length = size[side % 2];
    // Sides 0 and 2 take their length from size[0] and their distance from size[1], sides 1 and 3
    // the reverse. The wall's middle line is 1 m inside the edge.
    const Vec3 middle = turn * kForward * (size[1 - side % 2] / 2 - 1);
    root.AddChild("Wall", middle, turn).Add<BoxCollider>(Vec3(length, 2 * kHeight, 1.4f));
    const auto place = b.At(middle, turn);
    for (int block = 0; block * kBlock < length; ++block) {
      b.SetColor(block % 2 == 0 ? color : kChalk);
      b.Taper({(block + 0.5f) * kBlock - length / 2, 0, 0}, {kBlock, 1.4f}, {kBlock, 0.7f},
              kHeight);
    }
  }
}

/// Stacks of tyres that mark the inside of each bend.
void AddTyres(GameObject& root, MeshBuilder& b, const Path& path, float inside) {
  for (int i = 0; i < std::ssize(path); i += 5) {
    const float bend = BendAt(path, i);
    // A bend with a radius over 45 m gets no tyres.
    if (std::abs(bend) < kTyredBend) {
      continue;
    }
    // BendAt is positive in a bend to the right, so copysign puts the stack on the side that the
    // bend turns to.
    const Vec3 foot = path[i] + PoseAt(path, i).rotation * kRight * std::copysign(inside, bend);
    for (int tyre = 0; tyre < 3; ++tyre) {
      b.SetColor(tyre == 1 ? kSunflower : kRubber)
          .Cylinder(foot + kUp * 0.4f * float(tyre), 0.7f, 0.38f, 8);
    }
    root.AddChild("Tyres", foot).Add<BoxCollider>(Vec3(1.2f, 2.4f, 1.2f));
  }
}

/// Dark tarmac between striped kerbs.
MeshPtr PaintTrack(const Path& path, float width, Color color) {
  MeshBuilder b;
  for (const float side : {-0.5f, 0.5f}) {
    const Path kerb = ShiftRight(path, side * width);
    const auto lift = b.At(kUp * 0.02f);
    for (std::size_t i = 1; i < kerb.size(); ++i) {
      b.SetColor(i % 2 == 0 ? color : kChalk).Ribbon({kerb[i - 1], kerb[i]}, 1.2f);
    }
  }
  // One centimetre above the kerbs, so the tarmac hides their inner half and 0.6 m of each shows.
  const auto lift = b.At(kUp * 0.03f);
  return b.SetColor(kAsphalt.Shaded(0.8f)).Ribbon(path, width).Build();
}

}  // namespace

void BuildDrift(GameObject& root, int number, int level) {
  const layout::Area& lot = layout::kCourseLots[static_cast<int>(TrialRegion(number))];
  root.transform().SetPosition(lot.Center());
  const Color color = ChallengeColor(world::kDriftExtreme);
  const float width = std::max(20.0f - level, 16.0f);
  const Path path = CircuitOf(number, level);
  // The last point repeats the first and is not counted.
  const int points = static_cast<int>(path.size()) - 1;

  std::vector<Pose> checkpoints;
  for (int i = 1; HasCheckpoints(number) && i <= kLaps * kCheckpointsInALap; ++i) {
    // With 200 points, the first checkpoint is at point 9 + 28 = 37. The seventh and fourteenth
    // come to 9 and 209 after whole laps, wrapped to 9, so each lap ends on the chequered line.
    checkpoints.push_back(PoseAt(path, (kGridPoints + i * points / kCheckpointsInALap) % points));
  }
  Line line = LineAlong(path, kGrip, kTopSpeed);
  AllowForBraking(line, true);
  Mark(root, PoseAt(path, 0), checkpoints, std::move(line), true);

  MeshRenderer& track = AddLook(root, PaintTrack(path, width, color));
  track.material->decalOrder = 1;
  track.castShadows = false;
  MeshBuilder b;
  DrawChequers(b, PoseAt(path, kGridPoints), width);
  DrawArrows(b.SetColor(color), path, 5, 4);
  AddPaint(root, b.Build());
  AddWalls(root, b, lot.size, color);
  AddTyres(root, b, path, width / 2 + 2);
  AddGlowingLook(root, b.Build());
  AddGantry(root, PoseAt(path, kGridPoints), width + 4, "DRIFT-X", color);
  AddMapLine(root, path, color);
}

void SetDriftTerms(world::EventValues& terms, int number, int level) {
  terms.driftCheckpointMode = HasCheckpoints(number);
  // `level` must be below kDriftStarterLevels. Number 3 at level 1 asks for 550 points in 60
  // seconds; number 2 asks for 420 and has a time of 0.
  terms.requiredPointsToComplete =
      (HasCheckpoints(number) ? kPointsOverCheckpoints : kPointsAgainstTheClock)[level];
  terms.time = HasCheckpoints(number) ? 0 : kSeconds;
}

}  // namespace content
