/*
 * Builds the rating pop-up: a question with a row of stars and two answers, and a line of thanks
 * in the same window, all handed to UiRateCtrl, whose methods the buttons call.
 */
#include "content/rewards/rate_pop_up.h"

namespace content {
namespace {

using namespace ui;
using rewards::UiRateCtrl;

constexpr int kStars = 5;
constexpr float kStarPitch = 136;

}  // namespace

UiRateCtrl& BuildRatePopUp(Node canvas) {
  const PopUpParts popUp = PopUp(canvas, "UiRate", "ENJOYING KERBLINE?", "heart", {940, 560});
  UiRateCtrl& rate = popUp.root.gameObject().Add<UiRateCtrl>();
  rate.rectMain = popUp.window;
  rate.cvMain = popUp.group;

  rate.objRate = Group(popUp.body, "objRate").gameObject();
  for (int star = 0; star < kStars; ++star) {
    // Centres the row: star 0 is at (0 - 2) * 136 = -272, star 2 at 0 and star 4 at 272. Dividing
    // by 2.0f keeps an even number centred as well; four stars need 1.5 here, not 1.
    const float x = (static_cast<float>(star) - (kStars - 1) / 2.0f) * kStarPitch;
    Image& icon = Icon(rate.objRate, "star", Around(kTop, {x, -90}, {128, 128}), kGold);
    rate.rectStars.push_back(icon.rect());
    rate.cvStars.push_back(Alpha(icon));
  }
  Label(rate.objRate, "Ask", "A rating helps other drivers find the game.", TopRow(180, 60), kBody);
  rate.objNotReally =
      TextButton(rate.objRate, "NotReally", "NOT REALLY", "close", At(kBottomLeft, {}, kButtonSize),
                 Style::kSecondary, Call(rate, &UiRateCtrl::NotReally))
          .gameObject();
  rate.objRateBtn =
      TextButton(rate.objRate, "Rate", "RATE", "star", At(kBottomRight, {}, kButtonSize),
                 Style::kPrimary, Call(rate, &UiRateCtrl::Rate))
          .gameObject();
  // Fills the whole body, where objRate also stands, so the two would overlap if shown together.
  rate.objThank =
      Label(popUp.body, "objThank", "THANK YOU FOR TELLING US!", Inside(), kHeading).gameObject();
  Button& close = IconButton(popUp.window, "CloseBtn", "close", At(kTopRight, {-28, -22}, {96, 72}),
                             Style::kSecondary, Call(rate, &UiRateCtrl::CloseBtn));
  close.BindKeys({"Escape"});
  rate.objClose = close.gameObject();
  return rate;
}

}  // namespace content
