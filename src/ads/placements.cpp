/*
 * Maps each ad placement to its name by using the enum value as an index into a table, so the
 * tables must follow the order of the enums. The views point at string literals and stay valid for
 * the whole run.
 */
#include "ads/placements.h"

#include <array>

namespace ads {

std::string_view NameOf(PositionAds placement) {
  static constexpr std::array kNames = {
      "menu_settings",
      "menu_arrowsController",
      "menu_openCars",
      "menu_openVisual",
      "menu_buyCar",
      "menu_button",
      "menu_Play",
      "menu_choose_mode",
      "gameplay_interads_ingame",
      "gameplay_main_button",
      "gameplay_settings",
      "gameplay_repair_car",
      "gameplay_event_archievement_accept",
      "gameplay_event_archievement",
      "gameplay_checkpoint",
      "gameplay_item",
      "gameplay_finish",
      "gameplay_askloadmap",
      "gameplay_claim_quest",
      "gameplay_speed_cam",
      "gameplay_claim_progess_bar",
      "gameplay_full_energy",
      "gameplay_close_rescue",
  };
  // This catches a missing or extra name but not two that are swapped. A new last member has to be
  // named here too, or the check still measures against the old end.
  static_assert(kNames.size() == static_cast<int>(PositionAds::gameplay_close_rescue) + 1);
  return kNames[static_cast<int>(placement)];
}

std::string_view NameOf(AdsRwPos placement) {
  static constexpr std::array kNames = {
      "bonus_gara", "buy_car",   "bonus_ingame", "processbar",  "speed_cam",
      "claim",      "repairCar", "customize",    "gas_station",
  };
  static_assert(kNames.size() == static_cast<int>(AdsRwPos::gas_station) + 1);
  // The value must be a declared member, as the index is not checked at run time.
  return kNames[static_cast<int>(placement)];
}

}  // namespace ads
