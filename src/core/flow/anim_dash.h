// Reveals and hides a pop-up by moving the edges of a full-screen mask, on real time.
#pragma once

#include "core/prelude.h"
#include "platform/ui/canvas.h"

namespace core {

/// Only `center` and `right` move; the others wait for the step time and jump.
enum class MoveFrom { center, left, right, top, bottom };

class AnimDash : public Component {
 public:
  Ref<RectMask> rect;
  bool twoStep = false;  ///< Opens upwards and downwards first, and closes that way last.
  float timeStepH = 0;   ///< Seconds of the vertical step.
  float timeStepW = 0;   ///< Seconds of the horizontal step.
  MoveFrom move = MoveFrom::center;
  float minusH = 0;  ///< Half the height of the band that shows when a reveal starts.
  float minusW = 0;  ///< Half its width.
  float delayStart = 0;
  float delayFinish = 0;

  void OpenAnim();
  void CloseAnim();

 private:
  /// One motion of the padding.
  struct Step {
    float seconds;
    Vec4 from;
    Vec4 to;
    bool moves = true;
  };

  Routine Play(float delay, std::vector<Step> steps);

  float w = 0;  ///< How far the edges travel, as of the last reveal.
  float h = 0;
};

}  // namespace core
