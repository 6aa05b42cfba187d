// The city's kinds of building, and the atlas of their windows.
#pragma once

#include "content/world/kit/scenery.h"

namespace content::map {

inline constexpr std::string_view kDayAtlas = "Misc/MainBuildingAtlasDay";
inline constexpr std::string_view kNightAtlas = "Misc/MainBuildingAtlasNight";

/// The atlas has one column for each of these; it repeats upwards.
enum class Windows { kSash, kRibbon, kCurtain, kBalcony };
inline constexpr int kWindowStyles = 4;
inline constexpr int kAtlasBays = 4;  ///< Windows across a column.
inline constexpr int kAtlasFloors = 8;

void RegisterBuildingAtlases();

// Each fills a plot of that size around the scenery's present origin.
void AddTower(Scenery& s, Vec2 plot);
void AddApartments(Scenery& s, Vec2 plot);
void AddTownHouse(Scenery& s, Vec2 plot);
/// Its entrance faces +x.
void AddCarPark(Scenery& s, Vec2 plot);

}  // namespace content::map
