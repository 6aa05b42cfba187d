// The garage's rows of buttons, which rise into view one after another.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace garage {

/// One button of such a row. Its place in view is at local y 0.
class ItemUpgrade : public Component {
 public:
  /// `i` is its position in the row, which delays it.
  void MoveUp(int i);
  void MoveDown(int i);
};

class AnimUpgradeCtrl : public Component {
 public:
  std::vector<Ref<ItemUpgrade>> item;

  void Open();
  /// Drops the buttons, then hides the object.
  void Close();
  void Desable() { SetActive(false); }

 private:
  TaskHandle hiding_;
};

}  // namespace garage
