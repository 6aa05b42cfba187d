/*
 * Opens the parts menu, places the hoods and spoilers of the current car, and swaps the visible
 * one as the selector moves.
 */
#include "garage/workshop/body_parts.h"

#include "garage/main_garage_manager.h"

namespace garage {

void BodyParts::OpenParts() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    mgm.menus.LeaveShowroom(menu::kParts, "PARTS");
    mgm.menus.currentCustomizationMenu = submenu::kMain;
    mgm.camera.RaiseCenter(GarageCamera::kWorkshopHeight);
    FadeIn(partsParent);
    mgm.customization.installTextLabel->text = "INSTALL";
  });
}

void BodyParts::UpdateShowingPart() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    const Selector& selector = mgm.selector;
    const int selected = selector.currentArrayNumber;
    // The selector has already moved, so the part to hide lies one step back: at index 2 with
    // direction 1 it is index 1.
    Hide(selector.currentShowingArray.at(selected - mgm.showroom.currentDirection));
    Show(selector.currentShowingArray.at(selected));
  });
}

ObjectList BodyParts::PlaceAll(std::string_view folder) const {
  const Ref<GameObject> pivot = mgm.lineUp.partsPivot;
  ObjectList copies;
  // The copies hang on the shown car's pivot, so that car must be placed first. An empty folder
  // gives an empty list.
  for (const std::string& path :
       Resources::List(fmt::format("CarParts/{}/{}/", TheManager.currentCarID, folder))) {
    copies.push_back(Instantiate(path, pivot->transform().Position(), {}, pivot));
  }
  return copies;
}

}  // namespace garage
