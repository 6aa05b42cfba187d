// The rim, tyre size and stance screens.
#pragma once

#include "core/car/car_keepers.h"
#include "garage/workshop/customization.h"
#include "garage/workshop/widgets/option_lists.h"
#include "garage/workshop/widgets/rim_size_parent_ctrl.h"
#include "garage/workshop/widgets/tuning_stance_setter.h"

namespace garage {

class Wheels : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<ScrollRimsCtrl> scrollRimsCtrl;
  Ref<RimSizeParentCtrl> rimSizeParentCtrl;
  ObjectList showingRims;  ///< Every rim model.
  std::vector<std::string> tireIDs;
  int currentTireSizeArrayNumber = 0;  ///< Of the car's stock size in `tireIDs`.
  std::string selectedTireSizeID;
  int currentRimSizeLevel = 0;

  Ref<GameObject> tuningStanceParent;
  Ref<TuningStanceSetter> tuningStanceSetter;
  Ref<SliderPercentage> camberPercentage;
  Ref<SliderPercentage> heightPercentage;

  void OpenRims();
  void SelectRims(int index);
  void UpdateShowingRim();
  void PriceSelectedRim();
  void SetRimSize(const std::string& tireSizeID);
  /// Previews the step that the size panel was released on.
  void SetRimSizeShow();
  void SetRimSizeSlider();
  /// Previews the car's stock tyre size.
  void UpdateTireSizeButton();
  void InstantiateRims();
  void InstantiateTires();
  /// Takes the previews off the car and mounts its saved rims and tyres.
  void RestoreWheels();

  void OpenTuningStance();
  void RestoreStance();

 private:
  WheelObjects Mount(Ref<GameObject> model) const;
  const PartProperties& SelectedRim() const;
  void SaveRims() const;
  void SaveStance() const;

  // A copy of every model on every wheel, while the rim screen is open.
  std::vector<WheelObjects> rimCopies_;
  std::vector<WheelObjects> tireCopies_;
};

}  // namespace garage
