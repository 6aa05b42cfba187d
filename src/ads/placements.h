// The places in the game that ask for an ad. A member's name is the key of its rule and the
// placement that is reported.
#pragma once

#include <string_view>

namespace ads {

enum class PositionAds {
  menu_settings,
  menu_arrowsController,
  menu_openCars,
  menu_openVisual,
  menu_buyCar,
  menu_button,
  menu_Play,
  menu_choose_mode,
  gameplay_interads_ingame,
  gameplay_main_button,
  gameplay_settings,
  gameplay_repair_car,
  gameplay_event_archievement_accept,
  gameplay_event_archievement,
  gameplay_checkpoint,
  gameplay_item,
  gameplay_finish,
  gameplay_askloadmap,
  gameplay_claim_quest,
  gameplay_speed_cam,
  gameplay_claim_progess_bar,
  gameplay_full_energy,
  gameplay_close_rescue,
};

/// Rewarded placements; these have no rules.
enum class AdsRwPos {
  bonus_gara,
  buy_car,
  bonus_ingame,
  processbar,
  speed_cam,
  claim,
  repairCar,
  customize,
  gas_station,
};

std::string_view NameOf(PositionAds placement);
std::string_view NameOf(AdsRwPos placement);

}  // namespace ads
