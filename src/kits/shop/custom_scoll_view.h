// A row of pages that a swipe turns one at a time.
#pragma once

#include <array>

#include "core/prelude.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"

namespace kits {

class CustomScollView : public Component {
 public:
  Ref<ScrollView> scrollRect;
  Ref<RectTransform> rectContent;
  std::vector<Ref<RectTransform>> objChil;  ///< The pages, in order.
  std::vector<Ref<Image>> imgPaper;         ///< An indicator for each.
  std::array<Sprite, 2> sprPaper;           ///< Of the current page, and of the others.
  float screenWidth = 420;                  ///< Pixels; a third of it is a swipe.
  int index = 0;
  bool isTweening = false;
  bool isDrag = false;

  void Next() { Turn(1); }
  void Previous() { Turn(-1); }
  /// Glides straight to a page.
  void ChangeToggle(int _index);
  void ChangeInstant(int _index);
  /// 0 for an object that is no page.
  int GetindexParent(Ref<GameObject> obj) const;

  void OnBeginDrag();
  void OnEndDrag();

  void Start() override;

 private:
  bool Busy() const { return isTweening || !scrollRect->Enabled(); }
  /// Makes that page the current one, and gives the content's x for it.
  float Select(int page);
  /// By no pages at all is snapping back.
  void Turn(int pages);
  void Glide(int page, float unitsPerSecond, float longestSeconds);

  float startPos = 0;
};

}  // namespace kits
