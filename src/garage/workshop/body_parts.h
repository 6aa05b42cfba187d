// The menu of exchangeable hoods and spoilers. No car has any, so the garage does not offer it.
#pragma once

#include "core/car/car_keepers.h"
#include "garage/prelude.h"

namespace garage {

class BodyParts : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<GameObject> partsParent;  ///< Carries a canvas group and a `FadeTweener`.
  ObjectList spoilers;
  ObjectList hoods;

  void OpenParts();
  /// Swaps the part that the selector has just left for the one it is on.
  void UpdateShowingPart();
  void InstantiateSpoilers() { spoilers = PlaceAll("Spoilers"); }
  void InstantiateHoods() { hoods = PlaceAll("Hoods"); }

 private:
  ObjectList PlaceAll(std::string_view folder) const;
};

}  // namespace garage
