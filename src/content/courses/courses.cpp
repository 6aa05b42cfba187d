/*
 * Registers a builder under a resource path for the starters, the course levels and the parking
 * garages, and has the markers registered too. For a starter, a row of kStarterSets gives the base
 * prize, PrizeTerms works out the terms for its number and level, and the row's build function
 * adjusts them, finds the place and puts up the pad or speed camera. Terms have to be complete by
 * then, because the trigger receives a copy. Courses take no terms: RegisterLevels passes just the
 * number and level to their build function.
 */
#include "content/courses/courses.h"

#include <fmt/format.h>

#include "content/courses/markers.h"
#include "content/courses/road_routes.h"
#include "world/challenge/course.h"
#include "world/challenge/course_parts.h"
#include "world/challenge/markers.h"

namespace content {
namespace {

using layout::Region;
using world::EventValues;

// Each starter stands at the edge of the road that is nearest to its place here.
constexpr Vec2 kTrialPlaces[kTimeTrials] = {{-70, 0},    {-180, -120}, {-665, 5},   {-610, 100},
                                            {360, -290}, {-360, 60},   {-800, 130}, {-890, -272}};
constexpr Vec2 kParkourPlaces[kParkours] = {{60, -360},   {-60, 120}, {300, 120},  {-300, -240},
                                            {-690, -135}, {-850, 50}, {-830, 335}, {-1180, -115},
                                            {640, 0},     {876, 130}, {1200, -90}, {780, -320}};
constexpr Vec2 kDriftPlaces[kDrifts] = {{-60, -360}, {180, -360}, {-760, -140}, {-620, -70},
                                        {60, 240},   {180, 120},  {-940, -100}, {-1125, 40}};

/// A capture moves the camera by `step`, so that the next one is not sprung on the spot.
struct CameraSite {
  Vec2 place;
  Vec2 step;
  float kmh;
  float kmhPerLevel;
};

// Site 0 at level 2 looks for the road nearest to {300, 0} + 2 * {-120, 0} = {60, 0} and asks for
// 110 + 2 * 25 = 160 km/h.
constexpr CameraSite kCameraSites[kSpeedCameras] = {
    {{300, 0}, {-120, 0}, 110, 25},    {{-240, 190}, {0, -120}, 90, 22},
    {{-170, 360}, {120, 0}, 100, 25},  {{360, 170}, {0, -120}, 120, 25},
    {{190, -240}, {-120, 0}, 100, 20}, {{-1000, 110}, {8, 38}, 70, 12},
    {{-1120, 290}, {60, 0}, 80, 12},   {{800, 0}, {115, 0}, 140, 28},
    {{980, 320}, {-65, 0}, 130, 28},   {{1010, -320}, {-55, 0}, 150, 30},
};

constexpr float kPrizeByLevel[kStarterLevels] = {1, 1.7f, 2.6f, 4};
constexpr int kPrizePerNumber = 50;
constexpr int kFeeShare = 10;
constexpr float kInFromTheEdge = 1.5f;  // Metres.

/// At the southern edge, so that the car is set down on the road, 10 m to the north.
Pose Roadside(Vec2 place) {
  const auto [pose, road] = NearestRoadPlace(place);
  // The half turn makes the pose's right-hand side point south (-z), so one offset to the right
  // serves roads laid in either direction.
  const Quat rotation =
      (pose.rotation * kRight).z > 0 ? pose.rotation * Euler(0, 180, 0) : pose.rotation;
  // On a road 12 m wide this moves 12 / 2 - 1.5 = 4.5 m from the middle.
  Vec3 position = pose.position + rotation * kRight * (road->width / 2 - kInFromTheEdge);
  // The sideways step leaves the point whose height the pose had, so the ground is measured again
  // here.
  position.y = layout::GroundHeight(position.x, position.z);
  return {position, rotation};
}

// One type of starter. `numbers` and `levels` bound the loops in RegisterStarters, so they must
// fit the tables that PrizeTerms and `build` index with them.
struct StarterSet {
  const char* type;
  int numbers;
  int levels;
  int firstPrize;
  void (*build)(GameObject& root, EventValues& terms, int number, int level);
};

void Stand(GameObject& root, const EventValues& terms, const Pose& pose) {
  root.transform().SetPose(pose);
  BuildStarter(root, terms);
}

constexpr StarterSet kStarterSets[] = {
    {world::kTimeTrial, kTimeTrials, kStarterLevels, 1100,
     [](GameObject& root, EventValues& terms, int number, int level) {
       // Goes before Stand, which has the terms copied into the trigger; a later change would not
       // reach it.
       SetTimeTrialTerms(terms, number, level);
       Stand(root, terms, Roadside(kTrialPlaces[number]));
     }},
    {world::kParkour, kParkours, kStarterLevels, 1200,
     [](GameObject& root, EventValues& terms, int number, int) {
       Stand(root, terms, Roadside(kParkourPlaces[number]));
     }},
    {world::kDriftExtreme, kDrifts, kDriftStarterLevels, 1100,
     [](GameObject& root, EventValues& terms, int number, int level) {
       SetDriftTerms(terms, number, level);
       Stand(root, terms, Roadside(kDriftPlaces[number]));
     }},
    {world::kParking, kParkingStarters, 1, 800,
     [](GameObject& root, EventValues& terms, int number, int) {
       Stand(root, terms, {layout::kParkingStarters[number], {}});
     }},
    {world::kSpeedCamera, kSpeedCameras, kStarterLevels, 800,
     [](GameObject& root, EventValues& terms, int number, int level) {
       const CameraSite& site = kCameraSites[number];
       const auto [pose, road] =
           NearestRoadPlace(site.place + site.step * static_cast<float>(level));
       // Overrides the share that PrizeTerms worked out, so a camera has no cash to lose; its cups
       // go from 1 to 4 by level.
       terms.loseCash = 0;
       terms.cupReward = level + 1;
       root.transform().SetPose(pose);
       BuildSpeedCamera(root, terms, site.kmh + site.kmhPerLevel * level, road->width);
     }},
};

EventValues PrizeTerms(const StarterSet& set, int number, int level) {
  EventValues terms;
  terms.eventType = set.type;
  terms.eventNo = std::to_string(number);
  // Time trial 3 at level 2 pays (1100 + 50 * 3) * 2.6 = 3250, and loseCash becomes a tenth of
  // that, 325.
  terms.winCash = RoundToInt((set.firstPrize + kPrizePerNumber * number) * kPrizeByLevel[level]);
  terms.cashReward = terms.winCash;
  terms.loseCash = terms.winCash / kFeeShare;
  return terms;
}

void RegisterStarters(const StarterSet& set) {
  for (int level = 0; level < set.levels; ++level) {
    for (int number = 0; number < set.numbers; ++number) {
      // The set is captured by reference, which holds because kStarterSets has static storage;
      // number and level are copied, as they change and end with the loops.
      Resources::AddModel(fmt::format("Events/EventStarters/{}/{}/{}", level, set.type, number),
                          [&set, number, level](GameObject& root) {
                            EventValues terms = PrizeTerms(set, number, level);
                            set.build(root, terms, number, level);
                          });
    }
  }
}

void RegisterLevels(const char* type, int numbers, void (*build)(GameObject&, int, int)) {
  // The highest level is included here, whereas RegisterStarters stops before `levels`.
  for (int level = 0; level <= world::kHighestCourseLevel; ++level) {
    for (int number = 0; number < numbers; ++number) {
      Resources::AddModel(fmt::format("Events/{0}/{1}s/{2}_{1}", level, type, number),
                          [=](GameObject& root) { build(root, number, level); });
    }
  }
}

}  // namespace

Region TrialRegion(int number) {
  return number % 4 < 2 ? Region::kCity : Region::kHills;
}

Region ParkourRegion(int number) {
  // Numbers 0 to 3 give the value 0, 4 to 7 give 1 and 8 to 11 give 2, so the result rests on the
  // order of the values in Region.
  return static_cast<Region>(number / 4);
}

void RegisterCourses() {
  RegisterMarkers();
  Resources::AddModel("TimerObject", [](GameObject& root) { root.Add<world::TimerObject>(); });
  Resources::AddModel("Events/EventsParent",
                      [](GameObject& root) { root.Add<world::EventKeeper>(); });
  for (const StarterSet& set : kStarterSets) {
    RegisterStarters(set);
  }
  RegisterLevels(world::kTimeTrial, kTimeTrials, BuildTimeTrial);
  RegisterLevels(world::kParkour, kParkours, BuildParkour);
  RegisterLevels(world::kDriftExtreme, kDrifts, BuildDrift);
  for (int number = 0; number < kParkingGarages; ++number) {
    Resources::AddModel(fmt::format("Events/0/Parking/ParkingGarage_{}", number),
                        [number](GameObject& root) { BuildParkingGarage(root, number); });
  }
}

}  // namespace content
