// The values that tagged triggers carry.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace world {

enum class ActiveMap { city, urban, desert, gravity };

/// On "interactiveTrigger": an active one switches its region on at entry, an inactive one
/// switches it off at exit.
class InteractiveTrigger : public Component {
 public:
  bool isActive = false;
  ActiveMap activeMap = ActiveMap::city;
};

/// On "destructibleProp".
class DestructibleProp : public Component {
 public:
  std::string objectToInstantiate;  ///< The path of the broken model.
  int bountyPower = 0;
};

/// On "restartZone".
class RestartCarPositions : public Component {
 public:
  std::vector<Ref<Transform>> restartPositions;  ///< At least one.

  /// The first of those that are equally near.
  Ref<Transform> NearestTo(Vec3 position) const;
};

/// On "diamond".
class DiamondProperties : public Component {
 public:
  std::string diamondID;
};

/// Removes an item that has been collected before.
class ItemProperties : public Component {
 public:
  std::string itemType;
  std::string itemID;

  void Awake() override;
};

}  // namespace world
