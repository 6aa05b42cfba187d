// The garage's message, warning and help boxes, and the customising tutorial.
#pragma once

#include "garage/prelude.h"

namespace garage {

class Messages : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  Ref<GameObject> messageParent;  ///< Carries a `FadeTweener` that fades it out.
  Ref<Text> messageLabel;
  Ref<GameObject> messagePivot;       ///< Carries a `SizeTweener`.
  Ref<GameObject> mainWarningParent;  ///< So does this.
  Ref<Text> mainWarningLabel;
  Ref<GameObject> newCareerCreatedParent;

  void OpenMessage(std::string message);
  void CloseMessage() { TheManager.AlphaTweener(messageParent); }
  void DisableMessage() { Hide(messageParent); }
  void MainWarning(std::string warningMessage);
  void CloseCareerCreatedParent();
  void DisableCareerCreatedParent() { Hide(newCareerCreatedParent); }
};

class QuestionMarkButton : public Button {
 public:
  std::string explanation;
  Ref<GameObject> questionParent;  ///< Carries a `FadeTweener`.
  Ref<Text> questionLabel;

  void OnClick() override;
};

/// Walks the player to the vinyl or the rim that the world has given. It only points: the menus
/// open through the garage's own operations.
class TutCtrl : public Component {
 public:
  // The hints, each in view at anchored y 0.
  Ref<RectTransform> rectCustomBtn;
  Ref<RectTransform> rectVinylBtn;
  Ref<RectTransform> rectPlainBtn;
  Ref<RectTransform> rectRimBtn;

  void Appear();
  void OpenCustomTut();
  void OpenVinyl();
  void OpenPainVinyl() { Finish(rectPlainBtn); }
  void OpenRim() { Finish(rectRimBtn); }
  void Deappear() { SetActive(false); }

 private:
  void Finish(Ref<RectTransform> hint);
};

}  // namespace garage
