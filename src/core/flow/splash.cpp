/*
 * Shows the native ad if it is ready and fills the bar steadily over eight seconds.
 */
#include "core/flow/splash.h"

#include "ads/native/native_ui.h"

namespace core {
namespace {

constexpr float kFillPerSecond = 0.125f;

}  // namespace

void Splash::Start() {
  fillImage->SetFillAmount(0);
  native->ShowIfReady();
}

void Splash::Update() {
  temp += Time::Delta() * kFillPerSecond;
  fillImage->SetFillAmount(temp);
}

}  // namespace core
