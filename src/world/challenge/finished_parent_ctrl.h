// The results panel, with a page for a win and one for a loss.
#pragma once

#include "core/flow/anim_dash.h"
#include "world/prelude.h"

namespace ads {
class NativeUI;
}

namespace world {

class FinishedParentCtrl : public Component {
 public:
  Ref<GameObject> win;
  Ref<AnimDash> winParent;
  Ref<AnimDash> winBg;
  Ref<RectTransform> winIconRec;
  Ref<CanvasGroup> winIconAlpha;
  Ref<GameObject> completedObj;
  Ref<RectTransform> completedRec;
  Ref<CanvasGroup> completedAlpha;
  // The three counted lines; each object carries a `CanvasGroup`.
  Ref<GameObject> leagueObj;
  Ref<Text> leagueTxt;
  Ref<GameObject> yourObj;
  Ref<Text> yourTxt;
  Ref<GameObject> totalObj;
  Ref<Text> totalTxt;
  Ref<GameObject> continueObj;
  Ref<RectTransform> continueRec;
  Ref<CanvasGroup> continueAlpha;
  Ref<GameObject> claimAdsObj;
  Ref<RectTransform> claimAdsRec;
  Ref<CanvasGroup> claimAdsAlpha;

  Ref<GameObject> lose;
  Ref<AnimDash> loseParent;
  Ref<AnimDash> loseBg;
  Ref<RectTransform> loseIconRec;
  Ref<CanvasGroup> loseIconAlpha;
  Ref<GameObject> retryObj;
  Ref<RectTransform> retryRec;
  Ref<CanvasGroup> retryAlpha;
  Ref<GameObject> leaveObj;  ///< In free roam.
  Ref<RectTransform> leaveRec;
  Ref<CanvasGroup> leaveAlpha;
  Ref<GameObject> homeObj;  ///< In a series.
  Ref<RectTransform> homeRec;
  Ref<CanvasGroup> homeAlpha;

  Ref<ads::NativeUI> native;

  void OpenWin();
  void ShowCompleted();
  /// Shows a line and counts its number up.
  void OpenPlus(int to, Ref<Text> text, Ref<GameObject> line);
  void ShowWinButtons();
  void OpenLose();
  void ShowLossButtons(bool inSeries);
  void Close();

 private:
  void OpenPage(bool won);
  Routine Plus(int to, Ref<Text> text);
  Routine OpenNative();
  Routine Disable();
};

}  // namespace world
