// The stand-alone lap race: its circuit, its four cars and its screens.
#pragma once

#include "content/prelude.h"

namespace kits {
class CarEngine;
class UiManager;
class WaypointManager;
}  // namespace kits

namespace content {

inline constexpr char kRaceMenuModel[] = "Kits/PauseMenu";

void RegisterLapRace();

/// The start line is at the origin, and is crossed along +z. Also gives `race` its start lights.
kits::WaypointManager& BuildCircuit(kits::UiManager& race);
/// Grid slot 0 is the player's, at the back.
Vec3 GridPlace(int slot);
kits::CarEngine& BuildRaceCar(int slot, kits::WaypointManager& circuit);
/// The dials and the wheel. Returns where the driver's eye is.
Transform& BuildCockpit(kits::CarEngine& car);
void BuildRaceHud(kits::UiManager& race);
void RegisterRaceMenu();

}  // namespace content
