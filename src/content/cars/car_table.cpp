/*
 * Holds the numbers of every car in three parallel tables, for its sale, its look and its driving,
 * and joins them row by row into CarEntry records. CarTable does this once, on its first call, and
 * from then on hands out a view of the same records. CarEntryOf searches that view by ID. Other
 * code keeps references into the records, so they must neither move nor change.
 */
#include "content/cars/car_table.h"

#include "content/cars/designs/designs.h"
#include "content/shapes/palette.h"
#include "core/enums.h"

namespace content {
namespace {

using namespace palette;

/// A first win pays about 4,000 with its bonus and takes a few minutes, so with the starting cash
/// the second car is a quarter of an hour away.
struct Offer {
  // Becomes the carID, from which the paths of the car's meshes, models and lamp material are
  // formed, so it has to be unique.
  const char* id;
  const char* name;
  const char* type;
  // Not owned: it points at a design with static storage, as a constexpr table requires.
  const CarShape* shape;
  int level;
  int stars;
  Money money;
  // Counted in whatever `money` says, so prices compare only within one kind: 40 diamonds is not
  // less than 12000 in cash.
  int price;
};

// Carries no ID of its own; a row belongs to the car at the same position in kOffers.
struct Look {
  Color paint;
  Color rims;
  Color calipers;
  // Completes the path "Wheels/Rims/", so a rim of that name must be registered.
  const char* rimID;
  // Names the tyre model below "Wheels/Tires/Standard/" and is also the key by which the rim's
  // size is looked up.
  const char* tireSizeID;
  float camber;
  // Metres. The rig uses it as the travel of the suspension too, so a low car is also one with
  // short springs.
  float suspensionHeight;
  float viewDistance;
};

// Matched to its car by position, like Look. The names at the ends of the rows are only comments,
// which nothing checks.
struct Tuning {
  float torque;
  float topSpeed;
  // Also shown unscaled as the showroom bar, so it should stay between 0 and 1.
  float handling;
  float gearDelay;
  float offroad;
  // Kilograms. It becomes the mass of the rigid body, and the springs are computed from it, so a
  // heavier car does not sag more.
  float weight;
  float grip;
  float driftAngle;
  // The pitch at the lowest engine level; the higher levels add to it.
  float enginePitch;
};

// clang-format off
constexpr Offer kOffers[] = {
    {"130", "Vexa GT",    "Coupe",        &kCoupe,       1, 1, Money::cash,    12000},
    {"131", "Pipit RS",   "Hatch",        &kHotHatch,    1, 1, Money::cash,    28000},
    {"132", "Ormond S",   "Saloon",       &kSaloon,      2, 2, Money::cash,    45000},
    {"133", "Oxbow 4X",   "Pickup",       &kPickup,      2, 2, Money::cash,    65000},
    {"134", "Brawlen V8", "Muscle",       &kMuscle,      3, 3, Money::cash,    95000},
    {"135", "Tarnak",     "Off-roader",   &kOffRoader,   3, 3, Money::cash,    130000},
    {"136", "Sorrano",    "Grand tourer", &kGrandTourer, 4, 4, Money::cash,    200000},
    {"137", "Ignara",     "Supercar",     &kSupercar,    5, 5, Money::cash,    340000},
    {"138", "Quillon R",  "Track car",    &kTrackCar,    4, 4, Money::diamond, 40},
    {"139", "Nyxar",      "Hypercar",     &kHypercar,    6, 5, Money::diamond, 90},
    {"140", "Dulcet 68",  "Classic",      &kClassic,     2, 2, Money::ads,     5},
    {"141", "Skerra WX",  "Rally wagon",  &kRallyWagon,  3, 3, Money::ads,     10},
};

// A new car needs a row at the same place in all three tables. The assertion below compares only
// their lengths, so two swapped rows would compile and give cars each other's looks.
constexpr Look kLooks[] = {
  // paint       rims       calipers    rim   tyre   camber height view
    {kAmber,     kChalk,    kScarlet,   "01", "030", 1.5f,  0.14f, 3.6f},
    {kAzure,     kChalk,    kScarlet,   "04", "030", 2,     0.13f, 3.4f},
    {kSilver,    kSilver,   kSilver,    "03", "030", 1,     0.14f, 3.9f},
    {kCobalt,    kSilver,   kSlate,     "08", "060", 0,     0.21f, 4.6f},
    {kScarlet,   kSilver,   kSunflower, "02", "040", 1,     0.15f, 4.0f},
    {kSand,      kChalk,    kSlate,     "11", "070", 0,     0.22f, 4.4f},
    {kEmerald,   kSilver,   kSunflower, "07", "020", 1.5f,  0.12f, 3.9f},
    {kSunflower, kSteel,    kScarlet,   "05", "020", 2,     0.1f,  3.7f},
    {kChalk,     kGold,     kScarlet,   "06", "020", 3.5f,  0.09f, 3.8f},
    {kViolet,    kSilver,   kSunflower, "10", "010", 2,     0.08f, 3.9f},
    {kTeal,      kSilver,   kSlate,     "09", "050", 0.5f,  0.15f, 3.5f},
    {kLime,      kChalk,    kScarlet,   "12", "040", 1.5f,  0.18f, 3.8f},
};

constexpr Tuning kTunings[] = {
  // torque top    steer  gear   rough  kg     grip   drift  pitch
    {2800,  216,   0.3f,  0.3f,  1,     1400,  1,     34,    2},      // Vexa GT
    {2950,  222,   0.42f, 0.28f, 1.1f,  1250,  1.04f, 29,    2.15f},  // Pipit RS
    {3300,  240,   0.36f, 0.28f, 1,     1550,  1,     32,    1.9f},   // Ormond S
    {4300,  216,   0.3f,  0.34f, 2.6f,  1750,  0.92f, 30,    1.7f},   // Oxbow 4X
    {3900,  258,   0.26f, 0.32f, 1,     1600,  0.97f, 42,    1.75f},  // Brawlen V8
    {4300,  228,   0.38f, 0.3f,  4,     1650,  0.94f, 28,    1.8f},   // Tarnak
    {4100,  282,   0.5f,  0.22f, 0.9f,  1500,  1.07f, 35,    2.1f},   // Sorrano
    {4400,  300,   0.62f, 0.18f, 0.85f, 1380,  1.12f, 33,    2.35f},  // Ignara
    {4150,  276,   0.68f, 0.16f, 0.85f, 1300,  1.15f, 30,    2.3f},   // Quillon R
    {4600,  312,   0.7f,  0.14f, 0.85f, 1350,  1.15f, 32,    2.4f},   // Nyxar
    {2900,  228,   0.3f,  0.34f, 1.1f,  1220,  0.96f, 38,    1.95f},  // Dulcet 68
    {3600,  246,   0.52f, 0.22f, 3,     1420,  1.03f, 38,    2.2f},   // Skerra WX
};
// clang-format on
static_assert(std::size(kLooks) == std::size(kOffers) && std::size(kTunings) == std::size(kOffers));

CarEntry MakeEntry(const Offer& offer, const Look& look, const Tuning& tuning) {
  // What a full showroom bar stands for.
  constexpr float kFullTorque = 5000;
  // Same unit as Tuning::topSpeed. A car with 312 fills 312 / 340, about 0.92 of its bar. Nothing
  // clamps the quotient, so a faster car than 340 would need a larger value here.
  constexpr float kFullTopSpeed = 340;
  // Level 1 gives a multiplier of 1, and each further level adds a tenth: level 6 gives 1.5.
  constexpr float kPointsPerLevel = 0.1f;
  return {.stock = {.carID = offer.id,
                    .requiredLevel = offer.level,
                    .nameCar = offer.name,
                    .countStar = offer.stars,
                    .money = offer.money,
                    .price = offer.price,
                    .stockColor = look.paint,
                    .stockRimColor = look.rims,
                    .stockTireSizeID = look.tireSizeID,
                    .stockRimID = look.rimID,
                    .stockTorque = tuning.torque,
                    .stockTopSpeed = tuning.topSpeed,
                    .stockHandling = tuning.handling,
                    .stockGearDelay = tuning.gearDelay,
                    .stockAccelerationMenu = tuning.torque / kFullTorque,
                    .stockTopSpeedMenu = tuning.topSpeed / kFullTopSpeed,
                    .stockHandlingMenu = tuning.handling,
                    .stockCamber = look.camber,
                    .stockSuspensionHeight = look.suspensionHeight,
                    .stockLevelPointMultiplier = 1 + kPointsPerLevel * (offer.level - 1),
                    .stockCarViewDistance = look.viewDistance,
                    .stockCaliperColor = look.calipers,
                    .stockOffroadAbility = tuning.offroad,
                    .carType = offer.type,
                    .weight = tuning.weight},
          .shape = offer.shape,
          .grip = tuning.grip,
          .driftAngle = tuning.driftAngle,
          .enginePitch = tuning.enginePitch};
}

}  // namespace

// The static local is built on the first call, whichever code makes it, so no set-up order is
// needed. Being const, the vector never reallocates, and references to its entries last as long as
// the program.
std::span<const CarEntry> CarTable() {
  static const std::vector<CarEntry> table = [] {
    std::vector<CarEntry> entries;
    for (std::size_t i = 0; i < std::size(kOffers); ++i) {
      entries.push_back(MakeEntry(kOffers[i], kLooks[i], kTunings[i]));
    }
    return entries;
  }();
  return table;
}

// Returns a reference into the static table, so the caller may keep it.
const CarEntry& CarEntryOf(std::string_view id) {
  const auto found =
      std::ranges::find_if(CarTable(), [id](const CarEntry& car) { return car.stock.carID == id; });
  // An unknown or empty ID yields the first car, "130", and not an error. Callers that must tell
  // the two apart have to compare the carID of the result.
  return found == CarTable().end() ? CarTable().front() : *found;
}

}  // namespace content
