// The garage, the gas stations and the tutorial's points.
#include "content/cars/simple_cars.h"
#include "content/props/props.h"
#include "content/world/kit/furniture.h"
#include "content/world/places/places.h"
#include "platform/render/mesh_renderer.h"
#include "world/guide/gates.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace content::map {
namespace {

// Width and height. The slats, the dark opening behind them and the door's trigger all take their
// size from it.
constexpr Vec2 kDoor{10, 6.6f};
constexpr float kGarageFront = 18;  // Metres into the yard from its middle.

// Builds eleven slats of 0.6 about the door's own middle, from -3.3 to 3.3. The door then hangs
// 3.3 up in its frame and so reaches from the ground to 6.6. The moving part is returned, not the
// frame, so its local position stays relative to the opening.
Transform& AddDoor(Scenery& s) {
  constexpr int kSlats = 11;
  constexpr float kSlat = kDoor.y / kSlats;
  MeshBuilder b;
  for (int slat = 0; slat < kSlats; ++slat) {
    b.SetColor(slat == 2 ? kOrange : kSilver.Shaded(slat % 2 == 0 ? 1 : 0.86f));
    b.Box({0, (static_cast<float>(slat) + 0.5f) * kSlat - kDoor.y / 2, 0}, {kDoor.x, kSlat, 0.1f});
  }
  // The door hangs at 17.8, just before the dark panel at 17.94, which in turn lies just before
  // the wall at 18. Equal depths would make the surfaces flicker, and another order would hide the
  // door.
  GameObject& frame = s.Object("DoorFrame", {0, 0, kGarageFront - 0.2f});
  GameObject& door = frame.AddChild("Door", {0, kDoor.y / 2, 0});
  door.Add<MeshRenderer>(b.Build(), Resources::Load<Material>(kPlainMaterial));
  return door.transform();
}

void AddGarageBuilding(Scenery& s) {
  s.SolidBlock({0, 0, kGarageFront + 13}, {64, 10, 26}, kCharcoal.Shaded(1.5f));
  s.bulk.SetColor(kInk).Panel({0, kDoor.y / 2, kGarageFront - 0.06f}, kDoor);
  s.bulk.SetColor(kCharcoal).Box({0, 9.6f, kGarageFront - 0.2f}, {26, 6, 1.6f});
  s.lamps.SetColor(kOrange).Box({0, 10, kGarageFront + 13}, {64.6f, 0.7f, 26.6f});
  s.lamps.Box({0, 6.8f, kGarageFront - 0.4f}, {26.2f, 0.4f, 1.6f});
  s.Lettering({2, 9.8f, kGarageFront - 1.2f}, "GARAGE", 4.4f, kWhite);
  s.Lettering({-9, 9.8f, kGarageFront - 1.2f}, "wrench", 3.8f, kOrange, Font::kIcons);
  for (const float side : {-1.0f, 1.0f}) {
    s.lamps.SetColor(kOrange).Block({side * 5.4f, 0, kGarageFront - 0.3f}, {0.8f, 6.6f, 0.8f});
    // Four windows on each side, at 11, 16.6, 22.2 and 27.8; the last ends at 30.3, within the
    // wall's half width of 32.
    for (float x = 11; x < 30; x += 5.6f) {
      const Vec3 window{side * x, 3.2f, kGarageFront - 0.08f};
      s.bulk.SetColor(kGlass.Shaded(1.4f)).Panel(window, {5, 4.6f});
      s.glow.SetColor(kWarmLight.WithAlpha(0.6f)).Panel(window, {5, 4.6f});
    }
    for (float x = 13; x < 46; x += 3.6f) {
      s.markings.SetColor(kChalk).Floor({side * x, 0, 13}, {0.16f, 6});
      // The kind and colour are drawn only for a taken bay, so a change to this chance also
      // changes the cars in the bays after it.
      if (s.rng.Chance(0.4f)) {
        const auto kind = static_cast<SimpleCar>(s.rng.Int(0, kSimpleCarCount - 1));
        const auto bay = s.At({side * (x + 1.8f), 0, 13});
        // The parked car is only added to the yard's shared mesh, so it needs an obstacle of its
        // own size to stop the player's car.
        s.detail.SetColor(kWhite).Append(*BuildSimpleCar(kind, s.rng.Pick(kCarColors)));
        s.Obstacle({}, SimpleCarSize(kind));
      }
    }
    s.markings.SetColor(kOrange).Floor({side * 5.4f, 0, 2}, {0.5f, 32});
    AddStreetLamp(s, {side * 30, 0, -19}, 0);
    AddPalm(s, {side * 46, 0, -17}, 9);
    AddPalm(s, {side * 38, 0, 22}, 11);
  }
  AddLightPool(s.glow, {0, 0.05f, 10}, 20, kWarmLight.WithAlpha(0.25f));
}

/// The road lies at -x; the lane nearest to it stays clear for the tow truck.
void AddStationBuildings(Scenery& s) {
  s.markings.SetColor(kConcrete.Shaded(0.8f)).Floor({3, 0, 0}, {19, 34});
  s.bulk.SetColor(kChalk).Box({2, 6.6f, 0}, {17, 1.2f, 24});
  // A little wider than the canopy but lower, so it shows as a band around the canopy's edge.
  s.lamps.SetColor(kEmerald).Box({2, 6.7f, 0}, {17.2f, 0.6f, 24.2f});
  for (const float z : {-6.0f, 0.0f, 6.0f}) {
    // The canopy's underside is at 6.6 - 0.6 = 6, and these strips fill 5.9 to 6, flush beneath
    // it.
    s.lamps.SetColor(kWhite).Box({2, 5.95f, z}, {12, 0.1f, 0.7f});
  }
  AddLightPool(s.glow, {1, 0.05f, 0}, 19, kWhite.WithAlpha(0.35f));
  s.SolidBlock({5, 0, 0}, {1.6f, 0.25f, 18}, kSunflower);
  for (const float side : {-1.0f, 1.0f}) {
    s.SolidBlock({5, 0, side * 7.5f}, {0.7f, 6, 0.7f}, kChalk);
    s.SolidBlock({5, 0, side * 2.6f}, {0.8f, 2.1f, 1.2f}, kScarlet);
    s.lamps.SetColor(kChalk).Box({5, 1.55f, side * 2.6f}, {0.86f, 0.55f, 0.9f});
    s.detail.SetColor(kRubber).Rod({4.55f, 1.2f, side * 3.3f}, {4.5f, 0.4f, side * 3.4f}, 0.05f, 4);
  }
  s.SolidBlock({8, 0, 29}, {9, 4.6f, 18}, kCream);
  s.lamps.SetColor(kEmerald).Box({8, 4.5f, 29}, {9.8f, 0.8f, 18.8f});
  // Wider than the shop by 0.1 and pushed forward to z = 19.95, so the glass stands just proud of
  // walls that begin at z = 20. The glow is larger again for the same reason. Box counts from its
  // middle and Block from its base, so both span 0.8 to 3.2 in height.
  s.bulk.SetColor(kGlass).Box({8, 2, 27}, {9.1f, 2.4f, 14.1f});
  s.glow.SetColor(kWarmLight.WithAlpha(0.7f)).Block({8, 0.8f, 27}, {9.2f, 2.4f, 14.2f});
  s.SolidBlock({0, 0, -38}, {0.7f, 10, 0.7f}, kChalk);
  s.lamps.SetColor(kEmerald).Box({0, 11.5f, -38}, {4.6f, 4.6f, 0.8f});
  // The sign is 0.8 deep, so an icon at 0.55 from its middle clears the face; the half turn puts
  // the second icon on the back.
  for (const float yaw : {0.0f, 180.0f}) {
    const auto face = s.At({0, 11.5f, -38}, yaw);
    s.Lettering({0, 0, -0.55f}, "gas-station", 3.8f, kWhite, Font::kIcons);
  }
}

Transform& AddPump(Scenery& s) {
  GameObject& trigger = s.Object("GasStation");
  MakeTrigger(trigger, "gas_station", {6, 4, 10});
  const auto place = [&trigger](const char* name, Vec3 position, float yaw = 0) -> Transform& {
    return trigger.AddChild(name, position, Euler(0, yaw, 0)).transform();
  };
  world::GasPumpCtrl& pump = trigger.Add<world::GasPumpCtrl>();
  pump.objPark = AddBeacon(trigger, 3, kLime, "gas-station");
  pump.carTrs = place("Car", {1.2f, 0.6f, 0});
  pump.humanTrs = place("Attendant", {3.2f, 0, -1.2f}, -90);
  pump.startCarRescue = place("TowStart", {-9, 0, -36});
  pump.endCarRescue = place("TowEnd", {-9, 0, 20});
  pump.trsCarRescue = place("TowParked", {-5, 0, -14});
  return trigger.transform();
}

}  // namespace

std::vector<Ref<GameObject>> BuildGarage(GameObject& parent) {
  Scenery s(parent.AddChild("Garage"), 4);
  // The placement must be kept in a named local, which spans everything built below; the building
  // is modelled facing the other way, hence the half turn.
  const auto place = s.At(kGarage.position, kGarage.yaw + 180);
  AddGarageBuilding(s);
  GameObject& door = s.Object("GarageDoor", {0, 0, kGarageFront - 3});
  MakeTrigger(door, "Gara_Ask", {kDoor.x, 5, 6});
  door.Add<world::AskGara>().trsDoor = AddDoor(s);
  GameObject& phone = s.Object("GaragePhone", {-18, 0, -4});
  MakeTrigger(phone, "Gara", {5, 4, 5});
  AddBeacon(phone, 3, kOrange, "home");
  s.Finish();
  // Both have the same type, so callers can tell them apart only by this order: door first, then
  // phone.
  return {door, phone};
}

// The triggers come back in the order of kGasStations, each station with a scenery of its own.
std::vector<Ref<Transform>> BuildGasStations(GameObject& parent) {
  std::vector<Ref<Transform>> triggers;
  for (const Site& station : kGasStations) {
    Scenery s(parent.AddChild("Forecourt"), 5);
    const auto place = s.At(station.position, station.yaw);
    AddStationBuildings(s);
    triggers.push_back(AddPump(s));
    s.Finish();
  }
  return triggers;
}

// The points are returned in the order of the list. The last is offset along the world's z, so it
// does not turn with the garage's yaw.
std::vector<Ref<Transform>> BuildTutorialPoints(GameObject& parent) {
  // The boss speaks of the city at the first, of the desert at the second, and then of the garage.
  constexpr Vec3 kPoints[] = {{-50, 0, -6}, {535, 0, -4}, kGarage.position + Vec3(0, 0, 10)};
  std::vector<Ref<Transform>> points;
  for (const Vec3& position : kPoints) {
    GameObject& point = parent.AddChild("TutorialPoint", position);
    MakeTrigger(point, "TutPoint", {10, 6, 10});
    AddBeacon(point, 5, kSunflower, "map-marker");
    points.push_back(point.transform());
  }
  return points;
}

}  // namespace content::map
