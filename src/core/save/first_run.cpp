/*
 * Fills Prefs with a new player's wallet, settings and first car. SetFirstTimeSettings and
 * SeedFirstCar overwrite what is there, so SeedAsAfterFirstVisit calls them only while
 * "GameStatus" is 0.
 */
#include "core/save/first_run.h"

#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/records/data_car_manager.h"

namespace core {
namespace {

constexpr int kStartingCash = 10000;
constexpr int kMediumGraphics = 1;

}  // namespace

void SeedWallet() {
  if (!Prefs::HasKey(keys::kStory)) {
    Prefs::SetInt(keys::kCash, kStartingCash);
    Prefs::SetInt(keys::kAds, 0);
  }
}

void SetFirstTimeSettings() {
  Prefs::SetInt(keys::kCurrentGraphicsLevel, kMediumGraphics);
  Prefs::SetString(keys::kDistanceUnit, "KM");
  Prefs::SetFloat(keys::kAudioVolume, 1);
  Prefs::SetFloat(keys::kSoundFxVolume, 1);
  Prefs::SetFloat(keys::kCarViewDistanceMultiplier, 1);
}

void SeedFirstCar() {
  Prefs::SetString(keys::kCurrentCarID, kFirstCarID);
  Prefs::SetInt(kFirstCarID, 1);
  const StockCarProperties& stock = StockOf(kFirstCarID);
  Prefs::SetInt(keys::kRimID + stock.stockRimID, 1);
  WriteCarDefaults(stock);
}

void SeedAsAfterFirstVisit() {
  // Must come before "Story" is written below, since SeedWallet pays out the starting cash only
  // while that key is absent.
  SeedWallet();
  if (Prefs::GetInt(keys::kGameStatus) == 0) {
    Prefs::AddInt(keys::kMainGarageOpenedNew);
    SetFirstTimeSettings();
    SeedFirstCar();
    // Closes the branch, so a second call leaves settings and car alone.
    Prefs::SetInt(keys::kGameStatus, 1);
  }
  if (!Prefs::HasKey(keys::kStory)) {
    Prefs::SetInt(keys::kStory, 1);
  }
}

}  // namespace core
