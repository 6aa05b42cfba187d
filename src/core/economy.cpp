// The wallet, and the level, league and price formulas.
#include "core/keys.h"
#include "core/the_manager.h"

namespace core {
namespace {

constexpr float kRootPointsPerLevel = 20;
constexpr int kHighestHeat = 6;

/// A value for each league from `firstLeague` on, and one for every other index.
struct LeagueTable {
  int firstLeague;
  int otherwise;
  std::vector<int> values;

  // An index outside the list, negative ones included, gets `otherwise`. In kBonusCash, which
  // starts at league 1, league 1 gives 100 while leagues 0 and 11 give 0.
  int At(int league) const {
    const bool listed = league >= firstLeague && league - firstLeague < std::ssize(values);
    return listed ? values[league - firstLeague] : otherwise;
  }
};

const LeagueTable kCupReward{0, 0, {3, 7, 11, 21, 52, 55, 80, 105, 125, 150, 300}};
const LeagueTable kBonusCash{1, 0, {100, 200, 400, 600, 800, 1000, 1200, 1500, 2000, 3000}};
const LeagueTable kBonusPoints{
    0, 500, {200, 500, 700, 1000, 1500, 2000, 3000, 4000, 5000, 7000, 10000}};
const LeagueTable kPromotionCash{
    0, 500, {0, 1000, 3000, 6000, 10000, 20000, 30000, 50000, 70000, 100000, 200000}};
// `otherwise` must not be 0 here, because currentChallengeHeat divides by the result.
const LeagueTable kDesiredBet{2, 100, {200, 500, 1000, 1500, 2000, 3000, 4000, 6000, 10000}};

constexpr int kLastLeague = static_cast<int>(Economy::requiredCups.size()) - 1;

// Values are stored per player: the saved player name is the key's prefix.
int SavedPlayerInt(const char* key) {
  return Prefs::GetInt(Prefs::GetString(keys::kCurrentPlayerName) + key);
}

}  // namespace

void Economy::GetMoney() {
  cash = Prefs::GetInt(keys::kCash);
  diamond = Prefs::GetInt(keys::kDiamond);
}

void Economy::SaveMoney() const {
  Prefs::SetInt(keys::kCash, cash);
  Prefs::SetInt(keys::kDiamond, diamond);
}

int Economy::currentLevelPoint() const {
  return SavedPlayerInt(keys::kLevelPoint);
}

// The level is the square root of the points divided by 20, rounded down: 1599 points are level 1,
// 1600 are level 2. Negative points count as 0, which keeps them out of the square root.
int Economy::currentLevel() const {
  const auto points = static_cast<float>(std::max(currentLevelPoint(), 0));
  return static_cast<int>(std::sqrt(points) / kRootPointsPerLevel);
}

// The inverse of currentLevel, so the two must change together: level 3 needs 60 * 60 = 3600
// points.
int Economy::requiredLevelPointForLevel(int level) const {
  const float root = kRootPointsPerLevel * static_cast<float>(level);
  return RoundToInt(root * root);
}

int Economy::LevelPointDifference() const {
  return requiredLevelPointForLevel(currentLevel() + 1) -
         requiredLevelPointForLevel(currentLevel());
}

// With 2000 points the level is 2, which began at 1600, so this gives 400 of the 2000 that
// LevelPointDifference reports.
int Economy::LevelPointTowardsNextLevel() const {
  return currentLevelPoint() - requiredLevelPointForLevel(currentLevel());
}

float Economy::currentCarAttraction() const {
  return Prefs::GetFloat(currentCarID + car_keys::kCurrentCarAttraction);
}

float Economy::currentCarPointMultiplier() const {
  return Prefs::GetFloat(currentCarID + car_keys::kCurrentCarPointMultiplier);
}

// Attraction acts as a percentage on top of the car's multiplier: 1.5 with attraction 20 gives
// 1.8.
float Economy::currentLevelPointMultiplier() const {
  return currentCarPointMultiplier() * ((currentCarAttraction() + 100) / 100);
}

void Economy::AddLevelPoints(float levelPoint) const {
  // The key uses `currentPlayerName`, while currentLevelPoint takes the name from the preferences.
  // The two names must agree for the added points to show in the level.
  Prefs::AddInt(currentPlayerName + keys::kLevelPoint,
                RoundToInt(currentLevelPointMultiplier() * levelPoint));
}

int Economy::currentCup() const {
  return SavedPlayerInt(keys::kCup);
}

std::string Economy::currentLeague(int cup) const {
  // Finds the first requirement above `cup` and steps back one, so a count equal to a requirement
  // is already in that league. This relies on `requiredCups` being in ascending order and starting
  // no higher than 0.
  const auto firstOutOfReach = std::ranges::upper_bound(requiredCups, std::max(cup, 0));
  return std::string(leagues[firstOutOfReach - requiredCups.begin() - 1]);
}

int Economy::currentEventLevel(std::string_view /*leagueName*/) const {
  return Prefs::GetInt(keys::kCurrentEventLevel);
}

int Economy::cupDifference() const {
  const int league = LeagueIndex();
  // The last league has no next one to measure against, so it yields 0.
  return league >= 0 && league < kLastLeague ? requiredCups[league + 1] - requiredCups[league] : 0;
}

int Economy::cupTowardsNextLeague() const {
  // The clamp keeps the subscript in range whatever LeagueIndex returns.
  return currentCup() - requiredCups[std::clamp(LeagueIndex(), 0, kLastLeague)];
}

int Economy::cupReward() const {
  return kCupReward.At(LeagueIndex());
}

int Economy::currentBonus() const {
  return bonusCashForLeague(LeagueIndex());
}

int Economy::bonusCashForLeague(int leagueNo) const {
  return kBonusCash.At(leagueNo);
}

int Economy::bonusSPForLeague(int leagueNo) const {
  return kBonusPoints.At(leagueNo);
}

int Economy::bonusCashForLeaguePromotion(int leagueNo) const {
  return kPromotionCash.At(leagueNo);
}

int Economy::desiredCashBet() const {
  return kDesiredBet.At(LeagueIndex());
}

float Economy::loseDifficulty() const {
  // Rises by 1/30 per league: league 10 gives 15 / 30 = 0.5.
  return (static_cast<float>(LeagueIndex()) + 5) / 30;
}

int Economy::currentChallengeHeat(int currentCashBet) const {
  // Integer division drops the remainder: a bet of 1200 against a desired 500 is heat 2.
  return std::clamp(currentCashBet / desiredCashBet(), 0, kHighestHeat);
}

// Grows with the square of the car's level, unlike paintPrice: at level 3 a base of 50 costs 9 *
// 50 * 4 = 1800, against 150 for paint.
int Economy::partPrice(int price) const {
  const auto level = static_cast<float>(currentCarLevel);
  return RoundToInt(level * level * static_cast<float>(price) * 4);
}

int Economy::paintPrice(int price) const {
  return price * currentCarLevel;
}

int Economy::performancePackRequiredLevel(int packLevel) const {
  return 2 * packLevel - 1;
}

}  // namespace core
