/*
 * Builds the gift's progress bar, the screen that reveals the gift and the screen that claims it,
 * and wires them to one GiftCtrl. The controller sits on the bar's group under the game play
 * parent, while the two screens hang from the canvas and start hidden. The functions here only lay
 * things out and store references in the controller's fields; the buttons call back into its
 * methods. The controller must exist first, since each builder fills in part of it.
 */
#include "content/rewards/reward_screens.h"
#include "rewards/gift_ctrl.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;
using rewards::GiftCtrl;

/// The game gives the picture a small size of its own.
constexpr float kPictureScale = 2.2f;

// Starts empty; the caller stores the result in the controller, and the two readings differ only
// in place and style.
Text& Kilometres(Node parent, std::string name, float x, const TextStyle& style) {
  return Label(parent, std::move(name), "", At(kTopLeft, {x, -4}, {80, 34}), style);
}

void BuildBar(GiftCtrl& gift) {
  // The game puts the bar 162.5 below its parent's top, which is lifted to meet the screen's edge.
  RectTransform& lift = Group(gift, "Lift", At(kTop, {0, 130}, {}));
  Image& plate = Panel(lift, "barParentRect", At(kTop, {}, {360, 68}));
  gift.barParentRect = plate.rect();
  gift.kmCurrentTxt = Kilometres(plate, "kmCurrentTxt", 40, kCaption.Sized(28).Right());
  Label(plate, "Of", "/", At(kTopLeft, {124, -4}, {20, 34}), kSmall);
  gift.kmTargetTxt =
      Kilometres(plate, "kmTargetTxt", 148, kCaption.Sized(28).Left().Colored(kGold));
  Label(plate, "Unit", "KM", At(kTopLeft, {204, -4}, {50, 34}), kSmall.Sized(22));

  Picture(plate, "Road", At(kBottomLeft, {28, 15}, {240, 6}), Sprite::Box(3).Colored(kMuted));
  // The two ends mark the road's limits: x = 28 and 28 + 240 = 268, at its middle height of 15 + 3
  // = 18. Move or resize the road and these must change with it, as must the marker, which starts
  // at the left end.
  gift.startBar = Group(plate, "startBar", Around(kBottomLeft, {28, 18}, {}));
  gift.endBar = Group(plate, "endBar", Around(kBottomLeft, {268, 18}, {}));
  gift.barRect = Picture(plate, "barRect", Around(kBottomLeft, {28, 18}, {20, 20}),
                         Sprite::Circle().Colored(kAccent).Outlined(kWhite, 3))
                     .rect();

  Image& box = Icon(plate, "gift", Around(kMidRight, {-48, 0}, {52, 52}), kGold);
  gift.barAnim = box.gameObject().Add<Animator>();
  gift.barAnim->Clip("OpenBox").Scale(box.transform(), Vec3(1), Vec3(1.5f), 0, 0.4f,
                                      Ease::kOutBack);
  // Starts from the scale of 1.5 that "OpenBox" ends on, so the box does not jump between the
  // clips.
  gift.barAnim->Clip("CloseBox").Scale(box.transform(), Vec3(1.5f), Vec3(1), 0, 0.3f);
}

// The backdrop and the panel are siblings on the canvas, so hiding one leaves the other; both are
// stored and both are hidden at the end.
void BuildReveal(GiftCtrl& gift, Node canvas, const TexturePtr& preview) {
  gift.bg = Blocker(canvas, "GiftBackdrop", kNight.WithAlpha(0.8f)).gameObject();
  RectTransform& panel = Group(canvas, "rwObj");
  gift.rwObj = panel.gameObject();
  gift.rwAnim = OpenClose(panel, Entrance::kFade);
  Label(panel, "Title", "A GIFT FOR THE ROAD!", Around(kCenter, {0, 400}, {1200, 120}),
        kTitle.Colored(kGold));
  RectTransform& picture = Group(panel, "imageRwRect", Around(kCenter, {0, 30}, {900, 700}));
  gift.imageRwRect = picture;
  gift.imageRwAlpha = Alpha(picture);
  Rays(picture, Around(kCenter, {}, {700, 700}));
  RectTransform& enlarged = Group(picture, "Enlarged", Around(kCenter, {-55, 70}, {}));
  // The enlargement sits on a parent, so the size that the game sets on the picture itself is
  // multiplied by 2.2 rather than overwriting it.
  enlarged.SetLocalScale(kPictureScale);
  gift.rectImageCar =
      Picture(enlarged, "rectImageCar", Around(kCenter, {}, {}), Sprite::Picture(preview)).rect();
  TextButton(panel, "Later", "LATER", "clock", Around(kCenter, {0, -400}, kButtonSize),
             Style::kSecondary, Call(gift, &GiftCtrl::Later))
      .BindKeys({"Escape"});
  Hide(gift.bg, gift.rwObj);
}

// Everything here hangs from one root, so switching that off hides the whole screen.
void BuildClaim(GiftCtrl& gift, Node canvas, const TexturePtr& preview) {
  RectTransform& root = Group(canvas, "GiftClaim");
  gift.objClaim = root.gameObject();
  gift.animDash = PrizeFlash(root);
  RectTransform& item = Group(root, "rectItemCar", Around(kCenter, {0, 90}, {800, 800}));
  Rays(item, Around(kCenter, {}, {620, 620}));
  Picture(item, "Preview", Inside(), Sprite::Picture(preview));
  gift.rectItemCar = item;
  gift.rectTitle = Label(root, "Title", "CLAIM YOUR GIFT", Around(kCenter, {}, {1200, 120}),
                         kTitle.Colored(kGold))
                       .rect();
  // The game stands the two buttons 80 apart, so each hangs a little off its own place.
  RectTransform& claim = Group(root, "rectClaimBtn", Around(kCenter, {}, {}));
  TextButton(claim, "ClaimAds", "CLAIM", kAdIcon, Around(kCenter, {0, -20}, {420, 104}), Style::kAd,
             Call(gift, &GiftCtrl::ClaimAds));
  // The controller gets the empty group, not the button, so moving the group keeps the button's
  // offset.
  gift.rectClaimBtn = claim;
  RectTransform& pass = Group(root, "rectNothankBtn", Around(kCenter, {}, {}));
  // The buttons are 104 and 80 high, so their centres must be over 92 apart. The offsets of -20
  // and -60 add 40 to the game's 80, which makes 120 and leaves a gap of 28.
  TextButton(pass, "NoThank", "NO THANKS", "close", Around(kCenter, {0, -60}, {340, 80}),
             Style::kSecondary, Call(gift, &GiftCtrl::NoThank))
      .BindKeys({"Escape"});
  gift.rectNothankBtn = pass;
  root.SetActive(false);
}

}  // namespace

// Needs the menu controller's gamePlayParent to be set already. The controller and the menu refer
// to each other, and both screens show the same preview texture.
void BuildGiftScreens(world::MenuController& mc, Node canvas, const TexturePtr& preview) {
  GiftCtrl& gift = Group(mc.gamePlayParent, "GiftBox").gameObject().Add<GiftCtrl>();
  gift.menuCtrl = mc;
  gift.idCarRw1 = "131";
  gift.idCarRw2 = "134";
  gift.idCarRw3 = "138";
  // The ids are strings, so leading zeros count: "004" is not "4".
  gift.idSkin = "004";
  gift.idWheel = "10";
  mc.giftCtrl = gift;
  BuildBar(gift);
  BuildReveal(gift, canvas, preview);
  BuildClaim(gift, canvas, preview);
}

}  // namespace content
