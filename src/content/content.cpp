#include "content/content.h"

#include "content/cars/car_models.h"
#include "content/sounds/clips.h"
#include "content/vehicle/vehicle_resources.h"

namespace content {

void RegisterContent() {
  RegisterSounds();
  RegisterVehicleResources();
  RegisterCars();
}

}  // namespace content
