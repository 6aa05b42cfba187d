/*
 * Finds the nearest restart place and removes items already collected.
 */
#include "world/triggers/trigger_data.h"

#include "core/the_manager.h"

namespace world {

Ref<Transform> RestartCarPositions::NearestTo(Vec3 position) const {
  // The minimum of an empty list is undefined, so the list must hold a place.
  return std::ranges::min(restartPositions, {}, [position](Ref<Transform> place) {
    return glm::distance(place->Position(), position);
  });
}

void ItemProperties::Awake() {
  if (Prefs::GetInt(TheManager.currentPlayerName + itemType + itemID) == 1) {
    Destroy(gameObject());
  }
}

}  // namespace world
