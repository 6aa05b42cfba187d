// Parkours: lays a plan's pieces end to end as a raised track.
#include "content/courses/course_kit.h"
#include "content/courses/courses.h"
#include "content/courses/markers.h"
#include "content/courses/parkour_obstacles.h"
#include "content/courses/parkour_plan.h"
#include "content/shapes/palette.h"
#include "platform/physics/collider.h"
#include "world/challenge/course.h"
#include "world/challenge/course_parts.h"

namespace content {
namespace {

using namespace palette;

// Metres. The deck is high enough that no checkpoint can be touched from the ground.
constexpr float kDeckHeight = 8.5f;
constexpr float kStep = 3;
constexpr float kGroundLift = 0.05f;
constexpr float kRailHeight = 0.75f;
constexpr float kKerbWidth = 0.45f;
// The end of the first of the jump's two cells, so the gap and the landing share the second.
constexpr float kLip = 28;  // Along a jump.
constexpr float kKickerLength = 10;
constexpr float kKickerHeight = 1.2f;
constexpr float kPlatformLength = 12;
constexpr float kWaitAt = 4;  // Along a piece with something that moves.
constexpr float kHammerAt = 10;
constexpr float kSlalomSway = 1.3f;

// m/s, and m/s².
constexpr float kCruise = 14;
constexpr float kJumpSpeed = 17;
constexpr float kCarefulSpeed = 10;
constexpr float kGrip = 7;

// Up to this level the corners have rails. The start, the climb and the finish have them at any
// level.
constexpr int kLastRailedLevel = 2;
constexpr Color kDeckColors[] = {kCobalt, kTeal, kViolet, kEmerald, kOrange, kPink};

float Eased(float from, float to, float value) {
  return glm::smoothstep(from, to, value);
}

/// The track across, at one place along it.
struct Section {
  // On the middle of the deck's surface, facing along the track.
  Pose pose;
  float width = 0;
  float sway = 0;  ///< Metres by which the driving line is right of the middle.
  float speed = kCruise;
  Color color;
  // Of the stretch that ends here.
  bool gap = false;
  // Both flags belong to the stretch from the section before, so the first section's are never
  // used.
  bool railed = false;

  Vec3 At(float right, float up = 0) const {
    return pose.position + pose.rotation * Vec3(right, up, 0);
  }
};

// Lays the track in one pass over the plan and then builds from what it gathered. Each piece is
// furnished and cut into sections, starting from the pose where the last one ended. BuildDeck
// turns the sections into the meshes, and MarkLine makes the driving line, with a point for each
// section. Crossings rely on that match, as they name their waiting point by index.
class Track {
 public:
  Track(GameObject& root, int number, int level)
      : root_(root),
        level_(level),
        hardness_(std::sqrt(static_cast<float>(level) / world::kHighestCourseLevel)),
        width_(Mix(10.0f, 7.5f, hardness_)),
        color_(kDeckColors[(number + level) % std::size(kDeckColors)]) {}

  // Walks the plan in order. Furnish has to come before the piece's own sections, since it takes
  // the last section so far for the entry.
  void Lay(const ParkourPlan& plan, Vec3 middle) {
    entry_ = {plan.entry.position + middle + kUp * kGroundLift, plan.entry.rotation};
    sections_ = {SectionOf(Piece::kStart, 0)};
    for (const Piece piece : plan.pieces) {
      Furnish(piece);
      // A corner is a quarter circle of 14 m radius, 28 * pi / 4 = 22 m long, and the other pieces
      // are 28 m a cell.
      const int steps = RoundToInt(LengthOf(piece) / kLineStep);
      // Starts at 1 because the piece before has already laid the section at 0. The last step
      // falls exactly on the piece's end.
      for (int step = 1; step <= steps; ++step) {
        sections_.push_back(SectionOf(piece, LengthOf(piece) * step / steps));
      }
      // Carries position, heading and height on to the next piece. Only a climb, a rise or a dip
      // ends at another height than it began.
      entry_ = sections_.back().pose;
    }
    BuildDeck();
    MarkLine();
  }

 private:
  static bool IsCorner(Piece piece) { return piece == Piece::kLeft || piece == Piece::kRight; }

  static float LengthOf(Piece piece) {
    return kParkourCell * (IsCorner(piece) ? kPi / 4 : CellsOf(piece));
  }

  /// That many metres straight on from the piece's entry, and to the right.
  Pose Ahead(float along, float right = 0) const {
    return {entry_.position + entry_.rotation * Vec3(right, 0, along), entry_.rotation};
  }

  // The section `along` metres into the piece. It reads `entry_`, so it only holds for the piece
  // being laid.
  Section SectionOf(Piece piece, float along) const {
    Section s{.pose = Ahead(along), .width = width_, .color = color_};
    const float share = along / LengthOf(piece);
    float& y = s.pose.position.y;
    switch (piece) {
      case Piece::kStart:
      case Piece::kFinish:
        s.railed = true;
        break;
      case Piece::kClimb:
        // Level at both ends, so that the slope joins its neighbours without a kink.
        y += kDeckHeight * Eased(0, 1, share);
        s.railed = true;
        break;
      case Piece::kLeft:
      case Piece::kRight: {
        const float side = piece == Piece::kRight ? 1 : -1;
        // The corner's centre is half a cell to the side of the entry. Turning the entry pose
        // about it by 90 degrees ends 14 m ahead and 14 m to the side, in the middle of the cell's
        // edge.
        const Vec3 center = Ahead(0, side * kParkourCell / 2).position;
        const Quat turn = Euler(0, side * 90 * share, 0);
        s.pose = {center + turn * (entry_.position - center), turn * entry_.rotation};
        s.railed = level_ <= kLastRailedLevel;
        break;
      }
      case Piece::kRise:
      case Piece::kDip:
        y += (piece == Piece::kRise ? kStep : -kStep) * Eased(0, 1, share);
        break;
      case Piece::kWaves:
        // Two humps, 0.5 to 0.72 m high, that start and end level with the deck.
        y += Mix(0.25f, 0.36f, hardness_) * (1 - std::cos(share * 4 * kPi));
        s.speed = kCarefulSpeed;
        break;
      case Piece::kNarrow:
        // The difference of the two curves rises from 0 to 1 in the first quarter, holds, and
        // falls back in the last. At the lowest hardness the width goes from 10 m to 4.6 and back.
        s.width = Mix(width_, Mix(4.6f, 3.0f, hardness_),
                      Eased(0, 0.25f, share) - Eased(0.75f, 1, share));
        s.color = kAmber;
        s.speed = kCarefulSpeed;
        break;
      case Piece::kSlalom:
        s.sway =
            kSlalomSway * std::sin(share * 2 * kPi) * Eased(0, 0.15f, std::min(share, 1 - share));
        s.speed = 0.75f * kCarefulSpeed;
        break;
      case Piece::kHammer:
        s.color = std::abs(along - kLineStep / 2 - kHammerAt) < kLineStep ? kScarlet : color_;
        break;
      case Piece::kPlatform:
        // Half a step back is the middle of the stretch that ends here. Stretches with their
        // middle between 8 and 20 m are left out, for the platform to fill.
        s.gap = std::abs(along - kLineStep / 2 - kParkourCell / 2) < kPlatformLength / 2;
        break;
      case Piece::kJump: {
        const float kick = InverseLerp(kLip - kKickerLength, kLip, along);
        // The tolerance keeps the section at the lip on the kicker, even if rounding puts it
        // slightly past 28. Beyond it the deck is back at its old height, 1.2 m lower.
        const bool flown = along > kLip + 0.1f;
        y += flown ? 0 : kKickerHeight * std::pow(kick, 1.4f);
        // The gap is 6.5 m at the lowest hardness and 10 m at the highest, as far as whole steps
        // allow.
        s.gap = flown && along < kLip + Mix(6.5f, 10.0f, hardness_);
        s.color = kick > 0 && !flown ? kSunflower : color_;
        s.speed = kJumpSpeed;
        break;
      }
    }
    return s;
  }

  /// Adds what the piece carries, before it is laid.
  void Furnish(Piece piece) {
    const Color gantryColor = ChallengeColor(world::kParkour);
    // Alternates over hammers and platforms together, so that neighbouring ones move in opposite
    // ways.
    const float side = crossings_.size() % 2 == 0 ? 1 : -1;
    // An index into the driving line. The last section so far is the piece's entry, and the rest
    // counts the steps to 4 m beyond it.
    const int waitingPoint =
        static_cast<int>(sections_.size()) - 1 + RoundToInt(kWaitAt / kLineStep);
    // Of several corners in a row only the first gets a checkpoint.
    if (IsCorner(piece) && !afterCorner_) {
      // The corner is the run-up of a car that is put back here.
      checkpoints_.push_back(entry_);
    } else if (piece == Piece::kStart) {
      start_ = Ahead(9);
      DrawChequers(paint_, Ahead(26), width_ - 1);
      AddGantry(root_, Ahead(27), width_ + 1.5f, "START", gantryColor);
    } else if (piece == Piece::kFinish) {
      // The finish is the plan's last piece, so this checkpoint ends the list. KeepLandmarks
      // counts on that.
      checkpoints_.push_back(Ahead(14));
      DrawChequers(paint_, Ahead(9), width_ - 1);
      AddGantry(root_, Ahead(9), width_ + 1.5f, "FINISH", gantryColor);
      AddRoadBlock(root_, Ahead(kParkourCell - 1), {width_, 1.6f, 1.5f});
    } else if (piece == Piece::kSlalom) {
      // Each block reaches from the edge to 0.9 m short of the middle. On a 10 m deck it is 4.1 m
      // wide, centred 2.95 m out, and leaves 5.9 m to pass.
      const float blocked = width_ / 2 - 0.9f;
      const float offset = (width_ - blocked) / 2;
      AddRoadBlock(root_, Ahead(kParkourCell * 0.25f, -offset), {blocked, 1.1f, 0.8f});
      AddRoadBlock(root_, Ahead(kParkourCell * 0.75f, offset), {blocked, 1.1f, 0.8f});
    } else if (piece == Piece::kHammer) {
      const Pose pose = Ahead(kHammerAt);
      crossings_.push_back(
          {waitingPoint, AddHammer(root_, pose, width_, side), pose.position + kUp});
    } else if (piece == Piece::kPlatform) {
      const Pose pose = Ahead(kParkourCell / 2);
      // 0.1 m shorter than the gap, so that the slab slides with 5 cm to spare at each end.
      const Vec2 size(width_, kPlatformLength - 0.1f);
      crossings_.push_back({waitingPoint, AddPlatform(root_, pose, size, side * 8), pose.position});
    }
    afterCorner_ = IsCorner(piece);
  }

  /// The face between the same two (right, up) places of both sections, seen with `left` on the
  /// left.
  static void Span(MeshBuilder& b, const Section& from, const Section& to, Vec2 left, Vec2 right) {
    // Places are measured in from the edge that their sign names.
    const auto at = [](const Section& s, Vec2 place) {
      // A place is an inset from an edge and its height, and the sign bit names the edge. So -0.0f
      // is the left edge itself and 0 the right one, and the minus can't be dropped. An inset of
      // -0.45 is 0.45 m in from the left.
      return s.At(std::copysign(s.width / 2, place.x) - place.x, place.y);
    };
    b.Quad(at(from, left), at(to, left), at(to, right), at(from, right));
  }

  void BuildDeck() {
    MeshBuilder look;
    MeshBuilder solid;
    for (std::size_t i = 1; i < sections_.size(); ++i) {
      const Section& from = sections_[i - 1];
      const Section& to = sections_[i];
      // Closes the deck's cut end on either side of a gap. In both cases `from` is the section on
      // the boundary. The cap sits 1 cm low, so it doesn't share a face with the top.
      if (from.gap != to.gap) {
        const auto end = look.At(from.pose.position, from.pose.rotation);
        look.SetColor(kSunflower)
            .Box(-kUp * (kDeckThickness / 2 + 0.01f), {from.width, kDeckThickness, 0.1f});
      }
      if (to.gap) {
        continue;
      }
      const float rail = to.railed ? kRailHeight : 0;
      // Once around the cross-section: up the left side, over the kerb, across the deck, over the
      // right kerb, down and back underneath. Each pair of neighbours is a face, with its colour
      // at the same index.
      const Vec2 profile[] = {
          {-0.0f, -kDeckThickness}, {-0.0f, rail},      {-kKerbWidth, rail}, {-kKerbWidth, 0},
          {kKerbWidth, 0},          {kKerbWidth, rail}, {0, rail},           {0, -kDeckThickness},
          {-0.0f, -kDeckThickness}};
      const Color kerb = i % 2 == 0 ? kChalk : kScarlet;
      const Color colors[] = {kerb, kerb, kerb, to.color.Shaded(i / 2 % 2 == 0 ? 0.9f : 0.8f),
                              kerb, kerb, kerb, kSlate};
      for (std::size_t face = 0; face < std::size(colors); ++face) {
        // The inner sides of the rails. Without rails they have no height, so they are left out.
        const bool railFace = face == 2 || face == 4;
        if (!railFace || to.railed) {
          Span(look.SetColor(colors[face]), from, to, profile[face], profile[face + 1]);
        }
        if (railFace && to.railed) {
          Span(solid, from, to, profile[face], profile[face + 1]);
        }
      }
      // The colliding surface is a single face from edge to edge. With the inner sides of the
      // rails it is all that cars touch of the deck.
      Span(solid, from, to, {-0.0f, 0}, {0, 0});
      // A pier under each ninth section, up to the deck's underside. Gaps have been skipped above,
      // and where the deck is too low there is no room for one.
      if (i % 9 == 0 && to.pose.position.y > 2 * kDeckThickness) {
        const float height = to.pose.position.y - kDeckThickness;
        const auto pier = look.At(Flat(to.pose.position), to.pose.rotation);
        look.SetColor(kSilver).Taper({}, {1, 1}, {to.width * 0.5f, 1}, height);
      }
    }
    AddGlowingLook(root_, look.Build());
    AddSolid(root_, solid.Build());
  }

  void MarkLine() {
    Path middle;
    for (const Section& section : sections_) {
      middle.push_back(section.pose.position);
    }
    // The jump's speed is the limit here because it is the highest. The loop below lowers it to
    // what each section allows.
    Line line = LineAlong(middle, kGrip, kJumpSpeed);
    paint_.SetColor(kChalk);
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Section& section = sections_[i];
      line[i] = {section.At(section.sway), std::min(line[i].speed, section.speed)};
      // Chevrons keep clear of the start, the finish and the gaps. The limits on `i` also make
      // sure that both neighbours used for the heading exist.
      if (i % 4 == 0 && i > 15 && i + 14 < line.size() && !section.gap && !sections_[i + 1].gap) {
        const auto place =
            paint_.At(line[i].position + kUp * 0.08f, LookRotation(middle[i + 1] - middle[i - 1]));
        DrawChevron(paint_, 1.8f);
      }
    }
    // After the speeds are capped, since the caps are what the car has to brake for.
    AllowForBraking(line);
    Mark(root_, start_, checkpoints_, std::move(line)).crossings = crossings_;
    // Reads the checkpoints from the root's CheckPointKeeper, so it must follow Mark, which is
    // given them.
    KeepLandmarks();
    AddPaint(root_, paint_.Build());
    AddMapLine(root_, middle, ChallengeColor(world::kParkour));
  }

  /// The finish, and the gates on the way to it.
  void KeepLandmarks() {
    const std::vector<Ref<GameObject>>& gates = root_.Get<world::CheckPointKeeper>()->checkpoints;
    auto& keeper = root_.Add<world::ImpossibleKeeper>();
    keeper.finishTransform = gates.back()->transform();
    // Stops before the last gate, which is the finish and already has its own field.
    for (std::size_t i = 0; i + 1 < gates.size(); ++i) {
      keeper.starTransforms.push_back(gates[i]->transform());
    }
  }

  GameObject& root_;
  int level_;
  float hardness_;  ///< 0..1.
  float width_;
  Color color_;
  Pose entry_;  ///< Of the piece that is being laid.
  bool afterCorner_ = false;
  std::vector<Section> sections_;
  MeshBuilder paint_;
  Pose start_;
  // In driving order, the finish last.
  std::vector<Pose> checkpoints_;
  std::vector<Crossing> crossings_;
};

/// All of the lot's ground, but for the two cells in which the track leaves it.
void AddFallZones(GameObject& root, const Pose& entry, Vec3 middle) {
  constexpr float kHeight = 2.5f;
  const Vec2 size = Vec2(kParkourGrid) * kParkourCell;
  // The entry is relative to the grid's middle and never 0 on either axis, so this gives -1 or 1
  // for each: the direction from the entry corner into the lot.
  const Vec2 away = -glm::sign(Vec2(entry.position.x, entry.position.z));
  // Two overlapping boxes leave a corner free. The first spares 56 m along the way, by when the
  // climb is above the zone's 2.5 m. The second spares a strip 21 m deep: the deck reaches at most
  // 5 m past its middle line, 19 m from the edge of the lot.
  for (const Vec2& spared : {Vec2(2 * kParkourCell, 0), Vec2(0, 0.75f * kParkourCell)}) {
    const Vec2 center = away * spared / 2.0f;
    GameObject& zone = root.AddChild("FallZone", middle + Vec3(center.x, kHeight / 2, center.y));
    zone.Add<BoxCollider>(Vec3(size.x - spared.x, kHeight, size.y - spared.y)).isTrigger = true;
    zone.Add<world::FallZone>();
  }
}

}  // namespace

// The plan is centred on its grid, and `middle` moves it to the lot. The track and the fall zones
// must be given the same one.
void BuildParkour(GameObject& root, int number, int level) {
  const Vec3 middle = layout::kCourseLots[static_cast<int>(ParkourRegion(number))].Center();
  const ParkourPlan plan = PlanParkour(number, level);
  Track(root, number, level).Lay(plan, middle);
  AddFallZones(root, plan.entry, middle);
}

}  // namespace content
