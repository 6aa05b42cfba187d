// The measurements from which a car's body is lofted. Metres, with y = 0 on the ground and z = 0
// midway between the axles.
#pragma once

#include "content/prelude.h"

namespace content {

class Bodywork;

/// The nose or the tail.
struct EndShape {
  float overhang = 0.8f;  ///< Beyond the axle.
  float height = 0.7f;    ///< Of its top edge.
  float lift = 0;         ///< Of its bottom edge above the sills.
  float rake = 0.14f;     ///< How far the top edge lies back from the bumper.
  float sweep = 0.2f;     ///< How far the corners lie back from the middle.
  float corner = 0.26f;   ///< Their radius.
  float taper = 0.07f;    ///< The share of the width that it loses.
  float hump = 0.03f;     ///< How far the wing swells above its wheel.
};

/// The glasshouse. Each z is on the centre line.
struct CabinShape {
  float screenZ = 0.85f;  ///< The foot of the windscreen.
  float roofFrontZ = 0.1f;
  float roofRearZ = -0.85f;
  float backZ = -1.7f;  ///< The foot of the rear window.
  float height = 1.3f;
  float arch = 0.045f;      ///< How far the roof falls towards its ends.
  float tumble = 0.2f;      ///< How far the sides lean in.
  float pillarZ = -0.5f;    ///< The pillar behind the front door.
  float glassEndZ = -1.1f;  ///< Where the side glass ends,
  float glassLean = 0.3f;   ///< and how much further forward it does so at the top.
  bool blackPillars = false;
};

struct CarShape {
  float wheelbase = 2.6f;
  float width = 1.88f;
  float wheelRadius = 0.345f;
  float wheelWidth = 0.27f;
  float sill = 0.16f;      ///< The ground clearance.
  float archGap = 0.035f;  ///< Between tyre and arch.
  float flare = 0.02f;     ///< How far the arches stand out.
  bool cladding = false;   ///< The arches are bare plastic.
  float cowl = 0.92f;      ///< The height at the foot of the windscreen,
  float deck = 0.98f;      ///< and at the foot of the rear window.
  float waist = 0.035f;    ///< How much narrower each side is at the doors.
  EndShape nose;
  EndShape tail;
  CabinShape cabin;
  /// Adds what makes the car itself: grille, lamps, vents, exhausts and spoiler.
  void (*dress)(Bodywork&) = nullptr;

  float HalfWidth() const { return width / 2; }
  float AxleZ() const { return wheelbase / 2; }
  float NoseZ() const { return AxleZ() + nose.overhang; }
  float TailZ() const { return -AxleZ() - tail.overhang; }
  float ArchRadius() const { return wheelRadius + archGap; }
  float DoorFrontZ() const {
    return std::min(cabin.screenZ - 0.2f, AxleZ() - ArchRadius() - 0.14f);
  }
  /// Front left, front right, rear left, rear right.
  Vec3 Hub(int wheel) const {
    const float x = HalfWidth() + flare - wheelWidth / 2 - 0.008f;
    return {wheel % 2 == 0 ? -x : x, wheelRadius, wheel < 2 ? AxleZ() : -AxleZ()};
  }
};

}  // namespace content
