// The pop-ups about money: the confirmation, too little of it, a bought car and a diamond bonus.
#include "content/garage/screens.h"

namespace content::garage_screens {
namespace {

using namespace ui;
using garage::Purchase;

/// A slanted streak of light across a pop-up, masked away until the game reveals it.
AnimDash& Flash(Node popUp, float x, float width) {
  AnimDash& dash = Reveal(popUp, "flash");
  // The padding closes the mask by a whole canvas height from every side. Top and bottom alone are
  // enough to leave no opening, so the streak can't be seen until the padding is reduced.
  dash.rect->padding = Vec4(Canvas::kHeight);
  Picture(dash, "streak", At(kCenter, {x, 0}, {width, 500}),
          Sprite::Slanted(kSlant).Colored(kWhite.WithAlpha(0.25f)));
  return dash;
}

// One currency's view of a purchase. The root holds both lines, so a bill can be shown or hidden
// as a whole.
struct Bill {
  GameObject& root;
  Text& price;
  Text& wallet;
};

// The price and wallet arguments are the names of the two text widgets, not amounts; the captions
// are fixed.
Bill AddBill(Node body, std::string name, Currency currency, std::string price,
             std::string wallet) {
  RectTransform& root = Group(body, std::move(name));
  const auto line = [&](float down, const char* caption, std::string label) -> Text& {
    Image& card = Card(root, "line", TopRow(down, 92));
    Label(card, "caption", caption, Inside(40, 0, 0, 0), kCaption.Left().Colored(kMuted));
    return Price(card, std::move(label), currency, At(kMidRight, {-40, 0}, {400, 64}),
                 Align::kRight);
  };
  // The cards cover 16 to 108 and 120 to 212, which leaves a gap of 12. Braced initialization runs
  // from left to right, so the price card is always created first.
  return {root.gameObject(), line(16, "PRICE", std::move(price)),
          line(120, "YOU HAVE", std::move(wallet))};
}

void BuildConfirmation(MainGarageManager& mgm, Node canvas) {
  Purchase& purchase = mgm.purchase;
  const PopUpParts ask =
      PopUp(canvas, "buyConfirmationParent", "CONFIRM PURCHASE", "cart", {880, 520});
  auto& ctrl = ask.root.gameObject().Add<garage::ConfirmationParentCtrl>();
  // The root and the window are animated separately: the background fades while the window pops.
  // The controller is given only the root's animation.
  ctrl.anim = OpenClose(ask.root, Entrance::kFade);
  OpenClose(ask.window, Entrance::kPop);
  ctrl.image_1 = Flash(ask.root, -120, 300);
  ctrl.image_2 = Flash(ask.root, 120, 180);
  purchase.buyConfirmationParent = ctrl;

  // The cash and diamond bills fill the same space in the body. Both roots go to the purchase
  // logic so that the one for the currency at hand can be shown alone.
  const Bill cash = AddBill(ask.body, "cashPriceConfirmationParent", Currency::kCash,
                            "buyPriceLabel", "buyBankLabel");
  purchase.cashPriceConfirmationParent = cash.root;
  purchase.buyPriceLabel = cash.price;
  purchase.buyBankLabel = cash.wallet;
  const Bill diamond = AddBill(ask.body, "diamondPriceConfirmationParent", Currency::kDiamond,
                               "diamondConfirmPriceLabel", "diamondConfirmBankLabel");
  purchase.diamondPriceConfirmationParent = diamond.root;
  purchase.diamondConfirmPriceLabel = diamond.price;
  purchase.diamondConfirmBankLabel = diamond.wallet;

  TextButton(ask.body, "BuyNo", "NO", "close", At(kBottomLeft, {}, kButtonSize), Style::kSecondary,
             OneDeal(ask.root, Operation(purchase, &Purchase::BuyNo)))
      .BindKeys({"Escape"});
  // Refusing goes to the purchase logic, but confirming goes to the customization logic. Both
  // actions are wrapped with the same root, so keep them matched when adding another answer.
  TextButton(ask.body, "ConfirmYes", "BUY", "check", At(kBottomRight, {}, kButtonSize),
             Style::kPrimary,
             OneDeal(ask.root, Operation(mgm.customization, &garage::Customization::ConfirmYes)));
}

void BuildNotEnoughCash(Purchase& purchase, Node canvas) {
  Image& plate = Picture(canvas, "notCash", Around(kCenter, {}, {760, 130}), Face(Style::kDanger));
  Label(plate, "notCashLabel", "NOT ENOUGH MONEY", Inside(50, 0, 50, 0), kHeading).icon = "alert";
  // Three fields refer to the same plate: its object, its rectangle and its alpha. They let the
  // logic show, move and fade it without looking anything up.
  purchase.notCash = Hidden(plate);
  purchase.popUpNotCashRec = plate.rect();
  purchase.popUpNotCashAlpha = Alpha(plate);
}

/// Low, and dimming only the bottom row, so that the new car is seen above it.
void BuildPurchased(Purchase& purchase, Node canvas) {
  const PopUpParts news = PopUp(canvas, "purchasedCarParent", "IT'S YOURS!", "key", {1100, 280});
  // Makes the pop-up's usual full-screen dimming transparent; the gradient below replaces it along
  // the bottom 380 units only.
  news.root.Get<Image>()->color = kClear;
  Image& shade = Picture(news.root, "shade", BottomRow(0, 380),
                         Sprite::Box().Graded(kNight.WithAlpha(0), kNight));
  // The shade was added after the window and would be drawn over it. Moving it to the first place
  // among its siblings puts it behind.
  shade.transform().SetSiblingIndex(0);
  // Only the position changes; the window keeps the size it was built with.
  news.window.SetPlacement(At(kBottom, {0, kRowBottom}, news.window.Size()));
  auto& ctrl = AddAnimated<garage::PurchasedParentCtrl>(news.root, Entrance::kFade);
  ctrl.bg = news.dash;
  // The event at time 0 calls the controller as soon as the opening clip starts. The controller's
  // bg is set above, before any clip can play.
  ctrl.anim->Clip("Open").Event(0, [&ctrl] { ctrl.Open(); });
  purchase.purchasedCarParent = ctrl;
  // The right 380 units are kept free for the button.
  Label(news.body, "note", "Give it a look of your own.", Inside(0, 0, 380, 14), kBody.Left());
  TextButton(news.body, "ClosePurchased", "CUSTOMIZE", "palette", At(kBottomRight, {}, kButtonSize),
             Style::kPrimary, OneDeal(news.root, Operation(purchase, &Purchase::ClosePurchased)))
      .BindKeys({"Escape"});
}

void BuildBonus(MainGarageManager& mgm, Node canvas) {
  const PopUpParts news = PopUp(canvas, "rewardAdSuccesParent", "REWARD", "gift", {760, 580});
  auto& ctrl = AddAnimated<garage::RewardedAdSuccesCtrl>(news.root, Entrance::kFade);
  ctrl.bg = news.dash;
  ctrl.image_1 = Flash(news.root, -100, 280);
  ctrl.image_2 = Flash(news.root, 120, 170);
  // The background and both flashes are assigned before this event is added, so they are in place
  // when the opening clip calls the controller.
  ctrl.anim->Clip("Open").Event(0, [&ctrl] { ctrl.Open(); });
  mgm.rewardAdSuccesParent = ctrl;
  // The rays share their center with the emblem and are made first, so they show behind it. At 300
  // against 190 they stand out by 55 on each side.
  Rays(news.body, Around(kTop, {-120, -150}, {300, 300}), kDiamond);
  Emblem(news.body, "prize", kDiamondIcon, Around(kTop, {-120, -150}, {190, 190}), Style::kDiamond);
  // The amount is fixed text and isn't read from the reward, so it has to be kept in step with the
  // bonus that is paid out.
  Label(news.body, "amount", "+5", Around(kTop, {130, -150}, {240, 150}),
        kTitle.Sized(140).Colored(kDiamond));
  TextButton(news.body, "CloseRewardedAdSucces", "THANKS", "check", At(kBottom, {}, kButtonSize),
             Style::kPrimary, Call(mgm, &MainGarageManager::CloseRewardedAdSucces))
      .BindKeys({"Escape"});
}

}  // namespace

void BuildPurchasePopUps(MainGarageManager& mgm, Node canvas) {
  // Later pop-ups lie in front. The money warning is built last so that it can be seen over an
  // open confirmation.
  BuildPurchased(mgm.purchase, canvas);
  BuildConfirmation(mgm, canvas);
  BuildBonus(mgm, canvas);
  BuildNotEnoughCash(mgm.purchase, canvas);
}

}  // namespace content::garage_screens
