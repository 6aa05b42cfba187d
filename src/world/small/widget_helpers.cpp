/*
 * Fits a background to tall screens and moves the two fades along by game time.
 */
#include "world/small/widget_helpers.h"

namespace world {

void ScalerBG::Start() {
  constexpr float kWideScreen = 9.0f / 16;
  // A 4:3 screen gives 0.75 / 0.5625, so 1.33; 16:9 gives 1 and stays as it is.
  const float scale = Screen::Size().y / Screen::Size().x / kWideScreen;
  if (scale > 1) {
    transform().SetLocalScale({scale, scale, 1});
  }
}

void AlphaFaderClose::Update() {
  value = std::min(value + Time::Delta() / duration, 1.0f);
  widget->color.a = value;
}

void StartAlphaFaderUpdate::Update() {
  value -= Time::Delta() / duration;
  widget->color.a = Clamp01(value);
  if (value < 0) {
    Destroy(gameObject());
  }
}

}  // namespace world
