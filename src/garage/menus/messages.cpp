/*
 * Fills and pops up the garage's text boxes, and slides the tutorial's hints in and out of view.
 * The tutorial goes from `Appear` to `OpenCustomTut`, which raises either the vinyl hint, followed
 * by the plain one, or the rim hint. `Finish` lowers the last hint and then switches the tutorial
 * off.
 */
#include "garage/menus/messages.h"

namespace garage {
namespace {

constexpr float kMessageStartScale = 0.01f;
constexpr float kHintAwayY = -600;  ///< Canvas units.
constexpr float kHintSeconds = 0.2f;
constexpr float kVinylHintDelay = 0.4f;  ///< Seconds, while the menu's buttons rise.

Tween MoveHint(RectTransform& hint, float y) {
  return UiTweens::AnchorY(hint, y, kHintSeconds).SetEase(Ease::kInOutCubic).Replacing("hint");
}

// Puts the hint at its low position first, so that it rises the full 600 units wherever it last
// stopped.
Tween RaiseHint(RectTransform& hint, float x) {
  hint.SetActive(true);
  hint.SetAnchoredPosition({x, kHintAwayY});
  return MoveHint(hint, 0);
}

}  // namespace

void Messages::OpenMessage(std::string message) {
  messageLabel->text = std::move(message);
  messagePivot->transform().SetLocalScale(kMessageStartScale);
  Show(messageParent);
  // `CloseMessage` fades this same object out, so its alpha has to be restored before the box can
  // be seen again.
  messageParent->Get<CanvasGroup>()->alpha = 1;
  TheManager.ScaleTweener(messagePivot);
}

void Messages::MainWarning(std::string warningMessage) {
  Show(mainWarningParent);
  mainWarningLabel->text = std::move(warningMessage);
  TheManager.ScaleTweener(mainWarningParent);
}

void Messages::CloseCareerCreatedParent() {
  OpenMessage(
      "  This is your test car to help you start driving. Complete the available challenges and "
      "drive to the Car Shop to buy your first car. Good luck!");
  DisableCareerCreatedParent();
}

void QuestionMarkButton::OnClick() {
  FadeIn(questionParent);
  questionLabel->text = explanation;
}

void TutCtrl::Appear() {
  SetActive(true);
  Show(rectCustomBtn);
  Hide(rectVinylBtn, rectPlainBtn, rectRimBtn);
}

void TutCtrl::OpenCustomTut() {
  Hide(rectCustomBtn);
  const float x = rectVinylBtn->AnchoredPosition().x;
  if (TheManager.openGaraWith == OpenGaraWith::showSkin) {
    RaiseHint(*rectVinylBtn, x).SetDelay(kVinylHintDelay);
  } else {
    RaiseHint(*rectRimBtn, x);
  }
}

void TutCtrl::OpenVinyl() {
  // The vinyl hint is hidden only when its slide ends, while the plain one is already rising.
  MoveHint(*rectVinylBtn, kHintAwayY).OnComplete([this] { Hide(rectVinylBtn); });
  RaiseHint(*rectPlainBtn, rectPlainBtn->AnchoredPosition().x);
}

void TutCtrl::Finish(Ref<RectTransform> hint) {
  // `hint` is captured by value since the completion runs after this call has returned.
  MoveHint(*hint, kHintAwayY).OnComplete([this, hint] {
    Hide(hint);
    Deappear();
  });
}

}  // namespace garage
