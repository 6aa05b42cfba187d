// The showroom: a twelve-sided hall around a turntable, with a door to the street.
#pragma once

#include "content/prelude.h"
#include "platform/render/cube_map.h"
#include "platform/render/light.h"

namespace content {

struct GarageRoom {
  Ref<GameObject> stand;  ///< On the turntable; a car on it faces the door.
  Ref<Transform> door;    ///< At the door's lower edge.
  Ref<Light> light;
  Ref<GameObject> glows;  ///< The haloes of the lamps, and their streaks on the floor.
  CubeMapPtr reflection;
};

/// `center` is the middle of the turntable's top.
GarageRoom BuildGarageRoom(Vec3 center);

}  // namespace content
