/*
 * Builds the messages that come and go over the driving HUD, from score pop-ups and pickup gains
 * to the claim button, the wrong-way sign and the gravity tint. BuildNotices hands each builder
 * the HUD node and the game object that will use the result. The builder makes the widgets, leaves
 * them switched off and stores references to them, through which the game shows them later.
 */
#include "content/drive/drive_screens.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;
using world::AnimPopUpInGameCtrl;

// The component sits on the very group it animates, so returning it gives callers both the handle
// to store and a parent for their labels.
AnimPopUpInGameCtrl& ScorePopUp(Node hud, const char* name, Vec2 offset, Vec2 size) {
  RectTransform& root = Group(hud, name, Around(kCenter, offset, size));
  auto& popUp = root.gameObject().Add<AnimPopUpInGameCtrl>();
  popUp.anim = OpenClose(root, Entrance::kPop, Call(popUp, &AnimPopUpInGameCtrl::Desable));
  root.SetActive(false);
  return popUp;
}

void BuildScores(world::Scoring& scoring, Node hud) {
  // Centred on their offsets, the three pop-ups stack without touching: cash bonus from 114 to
  // 170, score from 175 to 325, best score from 326 to 394. Making one taller means moving its
  // neighbours.
  scoring.scorePopupParent = ScorePopUp(hud, "scorePopupParent", {0, 250}, {640, 150});
  scoring.scoreTypeLabel =
      Label(scoring.scorePopupParent, "scoreTypeLabel", "", TopRow(0, 60), kTitle.Sized(52));
  scoring.scoreLabel =
      Label(scoring.scorePopupParent, "scoreLabel", "", BottomRow(0, 96), kTitle.Sized(84));

  scoring.cashBonusParent = ScorePopUp(hud, "cashBonusParent", {0, 142}, {220, 56});
  scoring.bonusCashLabel =
      PriceTag(scoring.cashBonusParent, "bonusCashLabel", Currency::kCash, Inside());

  scoring.bestScoreParent = ScorePopUp(hud, "bestScoreParent", {0, 360}, {440, 68});
  Image& plate = Panel(scoring.bestScoreParent, "plate", Inside());
  scoring.bestScoreTextLabel =
      Label(plate, "bestScoreTextLabel", "", Inside(30, 0, 140, 0), kCaption.Left().Colored(kGold));
  scoring.bestScoreTextLabel->icon = "trophy";
  scoring.bestScoreLabel =
      Label(plate, "bestScoreLabel", "", Inside(300, 0, 30, 0), kCaption.Sized(44).Right());
}

/// Returns the amount's label, whose parent is the pivot, whose parent is the hidden notice.
Text& Gain(Node hud, const std::string& name, const char* labelName, Currency currency) {
  RectTransform& notice = Group(hud, name + "Parent", Around(kCenter, {0, -10}, {300, 90}));
  notice.SetActive(false);
  Text& label = PriceTag(notice, labelName, currency, Inside());
  Alpha(label.transform().Parent());
  return label;
}

void BuildGains(world::Pickups& pickups, Node hud) {
  pickups.generalCashLabel = Gain(hud, "generalCash", "generalCashLabel", Currency::kCash);
  // Gain returns only the label, so the rest is found by climbing: label to pivot here, pivot to
  // notice on the next line. Another node put between them would leave these fields pointing at
  // the wrong level.
  pickups.generalCashPivot = Node(pickups.generalCashLabel->transform().Parent()).rect();
  pickups.generalCashParent = pickups.generalCashPivot->gameObject().Parent();
  pickups.diamondBonussText = Gain(hud, "diamondCollect", "diamondBonussText", Currency::kDiamond);
  pickups.diamondCollectPivot = Node(pickups.diamondBonussText->transform().Parent()).rect();
  pickups.diamondCollectParent = pickups.diamondCollectPivot->gameObject().Parent();
}

void BuildClaimButton(world::GamePlayParentCtrl& hud) {
  RectTransform& root = Group(hud, "claimButtonObj", At(kMidRight, {-kMargin, 110}, {380, 116}));
  hud.claimButtonObj = root.gameObject();
  hud.claimAnim = OpenClose(root, Entrance::kFromRight);
  TextButton(root, "ClaimBonuss", "CLAIM x3", kAdIcon, Inside(100, 24, 0, 0), Style::kAd,
             Call(hud, &world::GamePlayParentCtrl::ClaimBonuss));
  // The cash and diamond emblems share this spot, so showing both at once would lay one over the
  // other.
  const Placement medal = At(kTopLeft, {0, -4}, Vec2(84));
  hud.claimCashIcon = Emblem(root, "claimCashIcon", kCashIcon, medal, Style::kCash).gameObject();
  hud.claimDiamondIcon =
      Emblem(root, "claimDiamondIcon", kDiamondIcon, medal, Style::kDiamond).gameObject();
  hud.claimSlider = Bar(root, "claimSlider", At(kBottomRight, {-20, 0}, {264, 16}), kAd);
  root.SetActive(false);
}

void BuildWrongWay(world::WrongWay& watch, Node hud) {
  Image& sign = ButtonFace(hud, "wrongWayParent", "WRONG WAY", "alert-octagon",
                           Around(kCenter, {0, 160}, {520, 110}), Style::kDanger);
  Blink(sign, 0.35f);
  sign.SetActive(false);
  watch.wrongWayParent = sign.gameObject();
}

void BuildGravityOverlay(world::NoGravity& zone, Node hud) {
  Image& tint = Picture(hud, "gravityEffect", Inside(),
                        Sprite::Box().Graded(kAd.WithAlpha(0.9f), kDiamond.WithAlpha(0.2f)));
  // First among its siblings, so that the rest of the HUD is drawn over this full-screen tint.
  tint.rect().SetSiblingIndex(0);
  FadeTweener& fade = FadeOnCue(tint, 0, 0, 0.8f);
  // Acts only when the fade that ended was heading for 0; a finished fade-in leaves the effect on.
  // The lambda keeps a reference to the zone, which must therefore outlive the tint.
  fade.onFinished = [&zone, &fade] {
    if (fade.to == 0) {
      zone.DisableGravityEffect();
    }
  };
  tint.SetActive(false);
  zone.gravityEffect = tint.gameObject();
}

}  // namespace

void BuildNotices(world::MenuController& mc, Node hud) {
  BuildScores(mc.scoring, hud);
  BuildGains(mc.pickups, hud);
  BuildClaimButton(*mc.gamePlayParent);
  BuildWrongWay(mc.wrongWayWatch, hud);
  BuildGravityOverlay(mc.noGravity, hud);
}

}  // namespace content
