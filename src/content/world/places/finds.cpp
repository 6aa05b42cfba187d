// What there is to collect and to knock over.
#include "content/props/props.h"
#include "content/shapes/outlines.h"
#include "content/world/city/city.h"
#include "content/world/country/country.h"
#include "content/world/ground/ground.h"
#include "content/world/places/places.h"

namespace content::map {
namespace {

// A road in the city gets cash with this chance; a road elsewhere gets one bundle without a draw.
constexpr float kCashChance = 0.4f;  // For each road.

/// Diamonds that lie on the ground, in corners worth finding.
constexpr Vec2 kHiddenDiamonds[] = {
    {78, 180},   {162, 180},  {-120, -163}, {230, -532},   {-312, -425}, {372, -500},
    {-376, 376}, {-140, -70}, {-880, 160},  {-1060, -150}, {715, -95},   {800, 14},
};
// Diamonds are numbered 0 to 29. The list is brought to this length whatever the sources yield: a
// longer one loses its tail, a shorter one is filled up with default places.
constexpr std::size_t kDiamonds = 30;

/// Just where a car flies that leaves the ramp at a fair speed.
Vec3 PastLip(const Jump& jump) {
  // The point lies 6 beyond the lip, lifted by the climb of the ramp less a drop of 0.7. A jump 2
  // high and 8 long has a slope of 1.6 * 2 / 8 = 0.4, so the diamond hangs 6 * 0.4 - 0.7 = 1.7
  // above the lip.
  constexpr float kReach = 6;
  const float slope = 1.6f * jump.size.y / jump.size.z;
  return jump.Lip() + jump.site.GetPose().rotation * Vec3(0, kReach * slope - 0.7f, kReach);
}

void Put(GameObject& parent, const char* model, Vec3 position, float yaw = 0) {
  Instantiate(std::string("Props/") + model, position, Euler(0, yaw, 0), parent);
}

// A block belongs to the area that holds its centre, so a block that straddles the edge is
// furnished whole. Hydrants and bins stand near two opposite corners, set in from the kerb by 1.3.
void FillStreets(GameObject& props, const Area& area) {
  for (const Area& block : CityBlocks()) {
    if (area.Contains(block.center)) {
      const Area kerb = block.Grown(-1.3f);
      Put(props, "Hydrant", Raised(kerb.Min() + Vec2(5, 0), kKerbHeight));
      Put(props, "Hydrant", Raised(kerb.Max() - Vec2(5, 0), kKerbHeight));
      Put(props, "Bin", Raised(kerb.Min() + Vec2(0, 5), kKerbHeight));
      Put(props, "Bin", Raised(kerb.Max() - Vec2(0, 5), kKerbHeight));
    }
  }
}

void FillPlaza(GameObject& props, const Area& area) {
  for (const float side : {-1.0f, 1.0f}) {
    for (const Vec2& point : EllipseOutline(area.center + Vec2(side * 42, 0), Vec2(8), 8)) {
      Put(props, "Cone", Raised(point));
    }
    for (const float z : {-24.0f, 0.0f, 24.0f}) {
      // The middle box on each side is the AntiBox, the outer two are PointBoxes.
      Put(props, z == 0 ? "AntiBox" : "PointBox", area.Center() + Vec3(side * 92, 0, z));
    }
  }
}

void FillQuay(GameObject& props, const Area& area) {
  for (const float x : {-330.0f, -270.0f, 130.0f}) {
    for (const Vec2& point : EllipseOutline({x, area.center.y - 20}, Vec2(1.2f), 5)) {
      Put(props, "Barrel", Raised(point));
    }
  }
  // Gives twelve cones, from x = -340 to x = -164.
  for (float x = -340; x < -150; x += 16) {
    Put(props, "Cone", {x, 0, area.center.y - 35});
  }
}

void FillPaddock(GameObject& props, const Area& area) {
  for (float x = area.Min().x; x < area.Max().x; x += 3) {
    Put(props, "Fence", OnLand({x, area.center.y}));
  }
}

}  // namespace

// The seed depends on the number alone, so one number lays the same cash each time. The draws come
// from one sequence: another road or another draw shifts all the cash after it.
void BuildCashLayout(GameObject& root, int number) {
  Rng rng(100 + number);
  for (const Road& road : Roads().roads) {
    if (road.region == Region::kCity && !rng.Chance(kCashChance)) {
      continue;
    }
    const Site site = SiteAlong(road, LengthOf(road) * rng.Range(0.2f, 0.8f));
    // At most 0.3 of the width to either side: on a road 10 wide the cash lies within 3 of the
    // middle.
    const Vec3 across = site.GetPose().rotation * kRight * road.width * rng.Range(-0.3f, 0.3f);
    const Vec2 point = OnPlan(site.position + across);
    // The height is taken at the shifted point, not at the middle of the road.
    Put(root, "Cash", Raised(point, Swell(point)));
  }
}

void BuildDiamonds(GameObject& parent) {
  std::vector<Vec3> places;
  for (const Vec2& point : kHiddenDiamonds) {
    places.push_back(Raised(point, GroundHeight(point.x, point.y)));
  }
  for (const Site& ramp : kPortRamps) {
    places.push_back(PastLip({ramp, kPortRampSize}));
  }
  std::ranges::transform(DesertJumps(), std::back_inserter(places), PastLip);
  std::ranges::transform(HillJumps(), std::back_inserter(places), PastLip);
  places.resize(kDiamonds);
  // A diamond is saved by its number, so new ones go at the end.
  GameObject& diamonds = parent.AddChild("Diamonds");
  // The index becomes the diamond's name, so the order in which the places were gathered decides
  // which is which.
  for (std::size_t number = 0; number < places.size(); ++number) {
    AddDiamond(diamonds, places[number], std::to_string(number));
  }
}

std::vector<Ref<GameObject>> BuildDetailAreas(GameObject& parent) {
  struct Filling {
    Area area;
    void (*fill)(GameObject& props, const Area& area);
  };
  // The first two areas part the city at x = 0, each 360 wide, so that one half can be shown
  // without the other.
  constexpr Filling kFillings[] = {
      {{{-180, 0}, {360, 720}}, FillStreets},
      {{{180, 0}, {360, 720}}, FillStreets},
      {kDriftPlaza, FillPlaza},
      {{{0, -455}, {760, 170}}, FillQuay},
      {{{-530, -14}, {60, 2}}, FillPaddock},
  };
  std::vector<Ref<GameObject>> areas;
  for (const Filling& filling : kFillings) {
    // The zone reaches past the filled area by the draw distance, while the filling gets the area
    // itself. Props therefore stay within their own bounds.
    const Area reach = filling.area.Grown(kPropDrawDistance);
    GameObject& zone = AddZone(parent, "detailArea", reach.Center(), Raised(reach.size, 200));
    filling.fill(zone.AddChild("Props"), filling.area);
    areas.push_back(zone);
  }
  return areas;
}

}  // namespace content::map
