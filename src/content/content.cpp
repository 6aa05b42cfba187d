/*
 * Calls the registration function of each content module once, in a fixed order, with the sounds
 * and the vehicle resources ahead of the cars and the scenes. A new module of scenes or resources
 * joins the game through a call in this list.
 */
#include "content/content.h"

#include "content/arena/arena.h"
#include "content/cars/car_models.h"
#include "content/courses/courses.h"
#include "content/garage/garage_scene.h"
#include "content/kits/lap_race.h"
#include "content/kits/shop_scene.h"
#include "content/props/props.h"
#include "content/scenes/freeroam.h"
#include "content/scenes/intro_scene.h"
#include "content/scenes/waiting_scenes.h"
#include "content/scenes/workbench.h"
#include "content/sounds/clips.h"
#include "content/vehicle/vehicle_resources.h"

namespace content {

void RegisterContent() {
  RegisterSounds();
  RegisterVehicleResources();
  RegisterCars();
  RegisterProps();
  RegisterCourses();
  RegisterWaitingScenes();
  RegisterIntro();
  RegisterGarage();
  RegisterFreeroam();
  RegisterWorkbench();
  RegisterLapRace();
  RegisterShop();
  RegisterArena();
}

}  // namespace content
