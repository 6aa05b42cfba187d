// The right half of a car's body while it is being made; the left is its mirror image.
#pragma once

#include "content/cars/body/car_body.h"
#include "content/cars/body/shells.h"

namespace content {

/// Which material something takes, and the colour that tints it.
struct Finish {
  BodyPart part;
  Color color = kWhite;
};

namespace finish {
inline constexpr Finish kPaint{kPaintPart};
inline constexpr Finish kSeam{kPaintPart, Color::Hex(0x484848)};
inline constexpr Finish kHood{kHoodPart};
inline constexpr Finish kSpoiler{kSpoilerPart};
inline constexpr Finish kVoid{kTrimPart, Color::Hex(0x0b0c0f)};
inline constexpr Finish kCarbon{kTrimPart, Color::Hex(0x1e2126)};
inline constexpr Finish kPlastic{kTrimPart, Color::Hex(0x363a42)};
inline constexpr Finish kPlate{kTrimPart, Color::Hex(0xeeeee6)};
inline constexpr Finish kChrome{kGlossPart, Color::Hex(0xe4e8ee)};
inline constexpr Finish kGunmetal{kGlossPart, Color::Hex(0x5a626e)};
inline constexpr Finish kPiano{kGlossPart, Color::Hex(0x111318)};
inline constexpr Finish kBeam{kHeadLampPart};
inline constexpr Finish kLens{kHeadLampPart, Color::Hex(0x9fb0c4)};
inline constexpr Finish kAmber{kHeadLampPart, Color::Hex(0xff9a1a)};
inline constexpr Finish kBrake{kTailLampPart};
inline constexpr Finish kRuby{kTailLampPart, Color::Hex(0x707070)};
inline constexpr Finish kEmber{kTailLampPart, Color::Hex(0x404040)};
}  // namespace finish

/// The hull seen from one direction, to draw on. Outlines must be convex.
class Face {
 public:
  /// A point (x, y) of an outline lies at `origin` + (x, y) x `scale` in the view.
  Face(Bodywork& body, const SkinView& view, Vec2 origin = {}, Vec2 scale = Vec2(1))
      : body_(body), view_(view), origin_(origin), scale_(scale) {}

  /// Lies flush on the skin; higher layers cover lower ones.
  void Inlay(const Outline& outline, Finish finish, int layer = 1) const;
  /// A line of that many metres' width.
  void Stroke(const Outline& points, float width, Finish finish, int layer = 2) const;
  void Raise(const Outline& outline, float height, Finish finish) const;
  /// A dark opening with level slats across it.
  void Grille(const Outline& outline, int slats = 0, Finish slatFinish = finish::kPlastic) const;
  void Recess(const Outline& outline, float depth, Finish finish) const;

  /// A true circle, with its radius in metres.
  Outline Circle(Vec2 center, float radius, int sides = 10) const;
  /// The outline with its corners rounded over that many metres.
  Outline Soft(const Outline& outline, float reach = 0.035f) const;
  /// The point of the skin that is seen there.
  Vec3 Point(Vec2 at) const;
  Vec2 Scale() const { return scale_; }

 private:
  Outline InMetres(Outline outline) const;

  Bodywork& body_;
  SkinView view_;
  Vec2 origin_;
  Vec2 scale_;
};

class Bodywork {
 public:
  explicit Bodywork(const CarShape& carShape);

  const CarShape& shape;
  /// x runs from 0 in the middle to 1 at the car's side, y from 0 at that end's bottom edge to 1 at
  /// its top edge.
  const Face nose;
  const Face tail;
  const Face side;  ///< z and y in metres.
  const Face top;   ///< x and z in metres.
  CarBody result;   ///< The dresser notes here where the lamps are.

  /// The builder of that finish's mesh, set to its colour.
  MeshBuilder& Pen(Finish finish) { return pens_[finish.part].SetColor(finish.color); }

  /// Makes both halves of everything, and leaves the meshes in `result`.
  void Build();

 private:
  friend class Face;

  void CutArch(float z);
  void CutPanels();
  void FitCabin();
  void FitInterior(const Outline& footprint);
  void FitMirror();

  Skin paint_;  ///< What is left of the hull to be painted.
  Skin whole_;  ///< The hull with nothing cut from it but the arches.
  std::array<MeshBuilder, kBodyPartCount> pens_;
};

/// Where door handles sit: 0 at the sill, 1 at the belt line.
inline constexpr float kHandleRise = 0.82f;
inline constexpr SkinView kFromAbove{kRight, kForward, kUp, 0};
inline constexpr SkinView kFromTheSide{kForward, kUp, kRight, 0.45f};

}  // namespace content
