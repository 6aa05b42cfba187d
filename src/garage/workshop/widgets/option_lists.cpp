/*
 * Opening a list refreshes each item's lock, looks for the installed item, frames and scrolls to
 * it, and slides the rows in view in one after another. A tap runs from the item to SelectItem,
 * which moves the frame and lets the subclass hand the id to the garage manager. The subclasses
 * also decide what counts as installed and from which side the rows enter.
 */
#include "garage/workshop/widgets/option_lists.h"

#include "garage/main_garage_manager.h"

namespace garage {
namespace {

constexpr float kEntranceDistance = 1000;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kStaggerSeconds = 0.15f;
constexpr int kRowsAboveSelected = 3;

}  // namespace

void OptionItem::OpenItem(int i) {
  rect().SetAnchoredX(rect().AnchoredPosition().x + list->Entrance());
  UiTweens::AnchorX(rect(), 0, kEntranceSeconds)
      .SetDelay(kStaggerSeconds * static_cast<float>(i))
      .SetEase(Ease::kInOutBack)
      .Replacing("entrance");
}

void OptionItem::CheckUnLock() {
  SetShown(lockObj, !list->Installed(optionID));
}

void OptionItem::ClickMe() {
  list->SelectItem(id);
}

void OptionList::Open() {
  SetActive(true);
  for (const Ref<OptionItem>& item : items) {
    item->CheckUnLock();
    if (Installed(item->optionID)) {
      index = item->id;
    }
  }
  Frame(index);
  content->SetAnchoredPosition({0, ScrollFor(index)});
  for (int i = 0; i < kRowsInView; ++i) {
    items.at(FirstRowFor(index) + i)->OpenItem(i);
  }
}

void OptionList::SelectItem(int id) {
  Frame(id);
  Choose(id);
}

int OptionList::FirstRowFor(int id) const {
  // The first row is clamped at both ends so that a full view remains: with 10 items, id 1 gives
  // row 0, id 5 row 2 and id 8 row 4.
  const int lastFirstRow = static_cast<int>(items.size()) - kRowsInView;
  return std::min(std::max(id - kRowsAboveSelected, 0), lastFirstRow);
}

void OptionList::Frame(int id) {
  selectRect->SetParent(items.at(id)->transform(), false);
  selectRect->SetAnchoredPosition({});
  Show(selectRect);
}

void VinylList::Open() {
  // With another type on the car no item here matches, so an index left from an earlier opening
  // would stay framed.
  if (TheManager.currentVinylType != vinylType) {
    index = 0;
  }
  OptionList::Open();
}

bool VinylList::Installed(const std::string& optionID) const {
  return TheManager.currentVinylType == vinylType && TheManager.currentVinylID == optionID;
}

float VinylList::Entrance() const {
  return -kEntranceDistance;
}

void VinylList::Choose(int id) {
  mgm->styling.SelectVinyl(id);
}

bool ScrollRimsCtrl::Installed(const std::string& optionID) const {
  return TheManager.currentRimID == optionID;
}

float ScrollRimsCtrl::Entrance() const {
  return kEntranceDistance;
}

void ScrollRimsCtrl::Choose(int id) {
  mgm->wheels.SelectRims(id);
}

}  // namespace garage
