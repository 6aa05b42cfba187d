/*
 * Shows one page of a horizontal strip at a time by sliding the content until that page stands
 * where the first one began. Jumps, page turns and finished drags all go through Glide, which
 * locks the scroll view while it moves and ignores requests when busy. Select keeps the page
 * index, the page markers and the target position in step.
 */
#include "kits/shop/custom_scoll_view.h"

namespace kits {
namespace {

constexpr int kFirstPageShown = 2;
constexpr float kTurnSpeed = 1500;  // Canvas units a second.
constexpr float kJumpSpeed = 3000;
constexpr float kLongestJump = 0.5f;  // Seconds.

}  // namespace

void CustomScollView::Start() {
  ChangeInstant(kFirstPageShown);
}

float CustomScollView::Select(int page) {
  // Clamped, so turning past either end glides to the page already shown.
  index = std::clamp(page, 0, static_cast<int>(objChil.size()) - 1);
  for (int i = 0; i < std::ssize(imgPaper); ++i) {
    imgPaper[i]->sprite = sprPaper[i == index ? 0 : 1];
  }
  // With the first page at 400 and the chosen one at 2000, the content moves to -1600.
  return objChil.front()->AnchoredPosition().x - objChil[index]->AnchoredPosition().x;
}

void CustomScollView::ChangeInstant(int _index) {
  Tweens::Kill(rectContent);
  // The flags are reset here as well, so unlocking does not depend on the killed tween's
  // completion.
  isTweening = false;
  scrollRect->SetEnabled(true);
  rectContent->SetAnchoredX(Select(_index));
}

void CustomScollView::ChangeToggle(int _index) {
  if (_index != index) {
    Glide(_index, kJumpSpeed, kLongestJump);
  }
}

void CustomScollView::Turn(int pages) {
  Glide(index + pages, kTurnSpeed, std::numeric_limits<float>::max());
}

void CustomScollView::Glide(int page, float unitsPerSecond, float longestSeconds) {
  if (Busy()) {
    return;
  }
  scrollRect->SetEnabled(false);
  isTweening = true;
  const float x = Select(page);
  // Time follows distance: 750 units at the turning speed take 0.5 s. A jump of 2400 would take
  // 0.8 s and is cut to half a second.
  const float seconds = std::abs(x - rectContent->AnchoredPosition().x) / unitsPerSecond;
  UiTweens::AnchorX(*rectContent, x, std::min(seconds, longestSeconds)).OnComplete([this] {
    isTweening = false;
    scrollRect->SetEnabled(true);
  });
}

int CustomScollView::GetindexParent(Ref<GameObject> obj) const {
  for (int page = 0; page < std::ssize(objChil); ++page) {
    if (obj.Get() == &objChil[page]->gameObject()) {
      return page;
    }
  }
  // An object that is not a page gives 0, the same answer as the first page.
  return 0;
}

void CustomScollView::OnBeginDrag() {
  if (!Busy()) {
    isDrag = true;
    startPos = scrollRect->Pointer().x;
  }
}

void CustomScollView::OnEndDrag() {
  // A drag that began while the view was busy never set the flag, so its end is ignored.
  if (!std::exchange(isDrag, false)) {
    return;
  }
  const float dragged = scrollRect->Pointer().x - startPos;
  if (std::abs(dragged) <= screenWidth / 3) {
    // A drag of up to a third of the screen's width slides back to the current page.
    Turn(0);
  } else if (dragged > 0) {
    Previous();
  } else {
    Next();
  }
}

}  // namespace kits
