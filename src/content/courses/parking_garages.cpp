// The underground car parks: aisles between rows of bays, with one to three spots to fill.
#include "content/cars/simple_cars.h"
#include "content/courses/course_kit.h"
#include "content/courses/courses.h"
#include "content/courses/markers.h"
#include "content/shapes/outlines.h"
#include "content/shapes/palette.h"
#include "platform/math/rng.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/ui/world_text.h"
#include "world/challenge/course_parts.h"

namespace content {
namespace {

using namespace palette;

// Metres. Aisles run along x, one behind the other in z, and are driven in turn.
constexpr float kBayWidth = 3.6f;
// Two rows of bays and the aisle between them make up one pitch: 9 + 2 * 6 = 21 m from the middle
// of an aisle to the middle of the next.
constexpr float kBayDepth = 6;
constexpr float kAisleWidth = 9;
constexpr float kAislePitch = kAisleWidth + 2 * kBayDepth;
constexpr float kEndRoom = 14;  // Between the last bay and the wall.
constexpr float kCeiling = 5;
constexpr float kTurnRadius = 5;
constexpr float kPointStep = 1;

constexpr int kColumns = 12;
constexpr int kBaysPerPillar = 3;
constexpr float kHalfRow = kColumns * kBayWidth / 2;
constexpr float kHalfLength = kHalfRow + kEndRoom;

constexpr float kAisleSpeed = 8;  // m/s.
constexpr float kCreepSpeed = 2.2f;
constexpr float kGrip = 3;  // m/s².
// From this number on a garage has a third aisle. Half of it, 7 / 2 = 3 in whole numbers, is where
// the bays beside a spot start to be filled.
constexpr int kFirstCrowdedGarage = 7;

constexpr Color kLevelColors[] = {kAzure, kOrange, kEmerald, kPink, kViolet, kScarlet, kTeal};

// A bay by its place in the hall. Positions are relative to the garage's root, with aisle 0 at z =
// 0 and each row centred on x = 0.
struct Bay {
  int aisle;
  int column;
  int side;  ///< 1 on the aisle's +z side, and -1 on the other.

  // The half leads to the middle of the bay: column 0 gives 0.5 * 3.6 - 21.6 = -19.8, and column
  // 11 gives 19.8.
  float X() const { return (column + 0.5f) * kBayWidth - kHalfRow; }
  Vec3 Center() const {
    return {X(), 0, aisle * kAislePitch + side * (kAisleWidth + kBayDepth) / 2};
  }
  /// Facing in from the aisle.
  Quat Facing() const { return Euler(0, side > 0 ? 0 : 180, 0); }
};

/// The lamps are painted in, so that the hour outside makes no difference.
MeshPtr Lamplit(MeshPtr mesh) {
  // Works on positions relative to the root, so the mesh must be built in that space. Light is
  // stored per vertex, and large faces only show it at their corners.
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vec3 at = mesh->vertices[i];
    const Vec3 normal = mesh->normals[i];
    // 1 over the middle of an aisle, where z is a multiple of 21, and 0 halfway to the next.
    const float overAisle = 0.5f + 0.5f * std::cos(at.z / kAislePitch * 2 * kPi);
    // 0 in line with the pillars, which stand at multiples of 10.8 m, and 1 midway between them,
    // where BuildAisle hangs the lamps. The two must stay in step.
    const float underLamp = 0.5f - 0.5f * std::cos(at.x / (kBaysPerPillar * kBayWidth) * 2 * kPi);
    const float facing = 0.82f + 0.18f * normal.y + 0.07f * std::abs(normal.z);
    mesh->colors[i] =
        mesh->colors[i].ToColor().Shaded(facing * (0.7f + overAisle * (0.14f + 0.2f * underLamp)));
  }
  return mesh;
}

// Builds one garage into its root. The shapes gather in two meshes: `look_`, which Lamplit shades,
// and `paint_`, which keeps its full colours. The random numbers come from one sequence seeded by
// the garage's number, so the same number gives the same hall, and an added or moved draw changes
// what is drawn after it.
class Garage {
 public:
  Garage(GameObject& root, int number)
      : root_(root),
        number_(number),
        aisles_(number < kFirstCrowdedGarage ? 2 : 3),
        way_(number % 2 == 0 ? -1 : 1),
        color_(kLevelColors[number % std::size(kLevelColors)]),
        rng_(500 + number) {}

  // The spots are chosen first, because Park needs them to know which bays stay free. MarkLine
  // also paints arrows, so it has to run before `paint_` is built.
  void Build() {
    // The last aisle always has a spot, and the earlier ones as the numbers rise.
    const int spots = std::min(1 + number_ / 3, aisles_);
    // Garage 1 has one spot, in aisle 1 of 0 and 1. Garage 4 has 1 + 4 / 3 = 2, one in each aisle.
    // From garage 7 on there are three.
    for (int aisle = aisles_ - spots; aisle < aisles_; ++aisle) {
      // The braces fix the order of the draws, column before side. Keeping off the ends of the row
      // leaves room for the turn into the bay.
      spots_.push_back({aisle, rng_.Int(3, kColumns - 3), rng_.Chance(0.5f) ? 1 : -1});
    }
    BuildHall();
    for (int aisle = 0; aisle < aisles_; ++aisle) {
      BuildAisle(aisle);
    }
    auto& system = root_.Add<world::ParkingSystem>();
    for (const Bay& bay : spots_) {
      AddSpot(system, bay);
    }
    MarkLine();
    AddLook(root_, Lamplit(look_.Build()), Shading::kUnlit).castShadows = false;
    AddPaint(root_, paint_.Build());
  }

 private:
  /// 1 where the aisle is driven towards +x.
  float WayAlong(int aisle) const { return aisle % 2 == 0 ? way_ : -way_; }

  // An unseen collider. `base` is the middle of the underside, hence the lift by half the height.
  void AddBox(Vec3 base, Vec3 size) {
    root_.AddChild("Solid", base + kUp * size.y / 2.0f).Add<BoxCollider>(size);
  }

  /// Pale, with a band of the garage's colour.
  void AddMasonry(Vec3 base, Vec2 size, float height) {
    AddBox(base, {size.x, height, size.y});
    look_.SetColor(kChalk.Shaded(0.92f)).Block(base, {size.x, height, size.y});
    // The band is 4 cm larger each way, so it stands 2 cm proud of the wall and their faces don't
    // coincide.
    look_.SetColor(color_).Block(base + kUp * 0.5f, {size.x + 0.04f, 0.9f, size.y + 0.04f});
  }

  void BuildHall() {
    const Vec2 size(2 * kHalfLength, aisles_ * kAislePitch);
    // Aisle 0 lies at z = 0, so the hall's middle moves with the number of aisles: z = 10.5 for
    // two, and 21 for three.
    const Vec3 middle = kForward * (aisles_ - 1.0f) * kAislePitch / 2.0f;
    // The ground's top is at 0. It reaches 4 m past the hall on each side and so carries the 2 m
    // thick walls as well.
    AddBox(middle - kUp * 4.0f, {size.x + 8, 4, size.y + 8});
    AddBox(middle + kUp * kCeiling, {size.x, 1, size.y});
    // Small tiles give Lamplit enough vertices for its pools of light. The count is cut to whole
    // tiles and the tile stretched to fit: 71.2 m gives 28 tiles of 2.54 m.
    const glm::ivec2 tiles(size / 2.5f);
    const Vec2 tile = size / Vec2(tiles);
    for (int x = 0; x < tiles.x; ++x) {
      for (int z = 0; z < tiles.y; ++z) {
        const Vec2 at = (Vec2(x, z) + 0.5f) * tile - size / 2.0f;
        look_.SetColor(kSteel).Floor(middle + Vec3(at.x, 0, at.y), tile);
      }
    }
    look_.SetColor(kSilver).Box(middle + kUp * (kCeiling + 0.5f), {size.x, 1, size.y});
    for (const float side : {-1.0f, 1.0f}) {
      AddMasonry(middle + kRight * side * (kHalfLength + 1), {2, size.y}, kCeiling);
      AddMasonry(middle + kForward * side * (size.y / 2 + 1), {size.x, 2}, kCeiling);
    }
  }

  void BuildAisle(int aisle) {
    const float z = aisle * kAislePitch;
    const float way = WayAlong(aisle);
    // The divider starts at the wall where the aisle is entered and stops at the last bay. For
    // `way` 1 it runs from x = -35.6 to 21.6, which leaves 14 m to turn in.
    if (aisle + 1 < aisles_) {
      // Open only at the far end, where the way turns into the next aisle.
      AddMasonry({-way * kEndRoom / 2, 0, z + kAislePitch / 2}, {2 * kHalfRow + kEndRoom, 0.3f},
                 1.5f);
    }
    // Twelve bays need thirteen lines, so the last round has a `column` that is no bay. It only
    // draws the line and the pillar, and must not reach Park.
    for (int column = 0; column <= kColumns; ++column) {
      const float x = column * kBayWidth - kHalfRow;
      for (const int side : {-1, 1}) {
        const Bay bay{aisle, column, side};
        paint_.SetColor(kSilver).Floor({x, 0.02f, bay.Center().z}, {0.14f, kBayDepth});
        if (column % kBaysPerPillar == 0) {
          AddMasonry({x, 0, bay.Center().z}, Vec2(0.7f), kCeiling);
        }
        if (column < kColumns) {
          Park(bay);
        }
      }
      if (column % kBaysPerPillar == 0) {
        look_.SetColor(kChalk).Box({x, kCeiling - 0.25f, z}, {0.7f, 0.5f, kAislePitch});
        // One and a half bays past the pillar is midway to the next, on the bright spot that
        // Lamplit paints. Being in `paint_`, the lamp itself isn't dimmed.
        paint_.SetColor(kWhite).Box({x + way * kBayWidth * 1.5f, kCeiling - 0.1f, z},
                                    {4, 0.15f, 0.5f});
      }
    }
    look_.SetColor(kScarlet).Rod({-kHalfLength, kCeiling - 0.7f, z + 3},
                                 {kHalfLength, kCeiling - 0.7f, z + 3}, 0.1f, 5);

    WorldText& sign =
        root_.AddChild("Sign", {way * (kHalfLength - 0.1f), 3, z}, Euler(0, way * 90, 0))
            .Add<WorldText>();
    sign.size = 2.6f;
    sign.color = color_;
    sign.SetText("LEVEL " + std::to_string(number_));
    // For the player's car, which takes no painted light.
    Light& lamp = root_.AddChild("Lamp", {0, 14, z}).Add<Light>();
    lamp.type = LightType::kPoint;
    lamp.range = 2 * kHalfLength;
    lamp.intensity = 0.12f;
  }

  /// Parks a car there, unless the bay stays free. Early garages leave room beside each spot.
  void Park(const Bay& bay) {
    // Stands for a row without a spot. Real distances end at 11, so it can't be mistaken for one.
    int fromSpot = kColumns;
    for (const Bay& spot : spots_) {
      if (spot.aisle == bay.aisle && spot.side == bay.side) {
        fromSpot = std::abs(spot.column - bay.column);
      }
    }
    // The spot itself, at distance 0, stays free. Its neighbours are free below garage 3 and
    // filled from there on. Other bays go by chance, 0.65 in garage 10. The first two cases draw
    // no random number.
    const bool taken = fromSpot == 1 ? number_ >= kFirstCrowdedGarage / 2
                                     : fromSpot > 0 && rng_.Chance(0.45f + 0.02f * number_);
    if (!taken) {
      return;
    }
    const auto kind = static_cast<SimpleCar>(rng_.Int(0, kSimpleCarCount));
    const Vec3 size = SimpleCarSize(kind);
    // The box isn't turned with the car. That is enough, since the car only ever faces along z,
    // one way or the other.
    AddBox(bay.Center(), size);
    const auto place =
        look_.At(bay.Center(), bay.Facing() * Euler(0, rng_.Chance(0.3f) ? 180 : 0, 0));
    // The hall's mesh casts no shadows, so a dark patch a little larger than the car grounds it.
    look_.SetColor(kCharcoal).Floor(kUp * 0.03f, {size.x + 0.2f, size.z + 0.1f});
    look_.SetColor(kWhite).Append(*BuildSimpleCar(kind, rng_.Pick(kCarColors)));
  }

  void AddSpot(world::ParkingSystem& system, const Bay& bay) {
    const Color color = ChallengeColor(world::kParking);
    GameObject& object = root_.AddChild("Spot", bay.Center(), bay.Facing());
    // Has to be asked before the spot joins the list: the first finds it empty and starts active,
    // and the later ones start inactive.
    object.SetActive(system.parkCtrl.empty());
    auto& spot = object.Add<world::ParkcheckerCtrl>();
    spot.parkSys = system;
    system.parkCtrl.push_back(spot);
    MeshBuilder b;
    b.SetColor(color).Floor(kUp * 0.03f, {kBayWidth - 0.3f, kBayDepth - 0.2f});
    // 1 cm above the brighter sheet and 0.5 m smaller each way, which leaves a rim 0.25 m wide.
    b.SetColor(color.Shaded(0.45f)).Floor(kUp * 0.04f, {kBayWidth - 0.8f, kBayDepth - 0.7f});
    for (const Vec3& at : {Vec3(-0.55f, 0, -1.6f), Vec3(0.55f, 0, -1.6f), Vec3(-0.55f, 0, 1.8f),
                           Vec3(0.55f, 0, 1.8f)}) {
      b.SetColor(kChalk).Disc(at + kUp * 0.05f, 0.25f, 10);
      GameObject& sensor = object.AddChild("Sensor", at + kUp * 0.7f);
      auto& check = sensor.Add<world::Parkcheck>();
      check.parkcheckerCtrl = spot;
      check.box = sensor.Add<BoxCollider>(Vec3(0.4f, 1.4f, 0.4f));
      // A trigger, so that the car can drive into the sensor. The box reaches from the ground to
      // 1.4 m.
      check.box->isTrigger = true;
    }
    AddPaint(object, b.Build());
    // The bay faces in from the aisle, so negative z puts the sign on the aisle's side of the
    // middle.
    Instantiate("Events/Icons/Parking", object.AddChild("Sign", {0, 2.3f, -1.5f}))
        ->transform()
        .SetLocalScale(0.5f);
  }

  /// From the middle of the aisle into the bay.
  Path TurnInto(const Bay& bay) const {
    const float z = bay.aisle * kAislePitch;
    const float way = WayAlong(bay.aisle);
    Path path;
    // The arc starts 5 m before the bay on the aisle's middle and ends 5 m to the side, in line
    // with the bay. For column 6 driven towards +x, x goes from -3.2 to 1.8.
    for (const Vec2& point : ArcOutline({0, kTurnRadius}, Vec2(kTurnRadius), -90, 0, 8)) {
      path.emplace_back(bay.X() + way * (point.x - kTurnRadius), 0, z + bay.side * point.y);
    }
    path.push_back(bay.Center() + kForward * (bay.side * 0.6f));
    return Resample(path, kPointStep);
  }

  // Joins the way through the aisles and the turns into the spots into one driving line. `cruise`
  // has a point for each point of `aisles`, so `next` serves as the index of both.
  void MarkLine() {
    const float turnX = kHalfRow + kEndRoom / 2;
    Path corners;
    for (int aisle = 0; aisle < aisles_; ++aisle) {
      // Neighbouring aisles run opposite ways, so one ends at the same x where the next begins,
      // and the corners form a winding way.
      corners.emplace_back(-WayAlong(aisle) * turnX, 0, aisle * kAislePitch);
      corners.emplace_back(WayAlong(aisle) * turnX, 0, aisle * kAislePitch);
    }
    corners.front().x += way_ * 3;  // Room for the camera.
    Path aisles = Resample(RoundOff(corners, 9), kPointStep);
    const Line cruise = LineAlong(aisles, kGrip, kAisleSpeed);
    Line line;
    std::size_t next = 0;
    for (const Bay& bay : spots_) {
      const Path turn = TurnInto(bay);
      // Relies on `spots_` being in driving order, as `next` never goes back. A turn starts on the
      // aisle's middle, so some point of the aisle comes within a step of it.
      for (; glm::distance(aisles[next], turn.front()) > kPointStep; ++next) {
        line.push_back(cruise[next]);
      }
      for (const Vec3& point : turn) {
        line.push_back({point, kCreepSpeed});
      }
      // Backs out over the same points, without repeating the innermost one. The last spot is
      // where the line ends, so it has no way back.
      for (auto point = turn.rbegin() + 1; &bay != &spots_.back() && point != turn.rend();
           ++point) {
        line.push_back({*point, kCreepSpeed, true});
      }
      // The point found lies up to 1 m before the turn. Two further on is past it, so the car goes
      // on ahead of where it backed out.
      next += 2;
    }
    // Needs the complete line, because the drops from cruising to creeping speed arise only where
    // the pieces meet.
    AllowForBraking(line);
    Mark(root_, PoseAt(aisles, 0), {}, std::move(line));
    // Cuts off the way beyond the last spot, so that the arrows and the map line don't lead past
    // it.
    aisles.resize(next);
    DrawArrows(paint_.SetColor(ChallengeColor(world::kParking)), aisles, 6, 1.5f);
    AddMapLine(root_, aisles, ChallengeColor(world::kParking));
  }

  GameObject& root_;
  int number_;
  int aisles_;
  float way_;
  Color color_;
  Rng rng_;
  // In driving order, with at most one in an aisle.
  std::vector<Bay> spots_;
  MeshBuilder look_;
  MeshBuilder paint_;
};

}  // namespace

void BuildParkingGarage(GameObject& root, int number) {
  Garage(root, number).Build();
}

}  // namespace content
