#include "world/hud/message_banner.h"

#include "world/menu_controller.h"

namespace world {
namespace {

// Letters that a player reads in a second; a newcomer is given longer.
constexpr int kReadingSpeed = 5;
constexpr int kNewcomerReadingSpeed = 2;

}  // namespace

Routine MessageBanner::OpenMessageYield(float wait, std::string text) {
  co_await WaitRealSeconds(wait);
  OpenMessage(text);
}

void MessageBanner::OpenMessage(const std::string& text) {
  messageLabel->text = text;
  Show(messageParent);
  const int speed = mc.speedCameras.eventLevel == 0 ? kNewcomerReadingSpeed : kReadingSpeed;
  const int wholeSeconds = static_cast<int>(text.size()) / speed;
  messageLabel->Get<FadeTweener>()->duration = static_cast<float>(wholeSeconds);
  TheManager.PositionTweener(messagePivot);
  TheManager.AlphaTweener(messageLabel->gameObject());
}

}  // namespace world
