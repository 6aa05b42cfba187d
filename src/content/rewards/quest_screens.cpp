/*
 * Builds the daily quest screen with its claim pop-up, and the small quest button on the driving
 * screen, and wires each to the component that runs it. Every builder creates the visible parts
 * and stores references to the ones that change in the component's fields, so labels created with
 * empty text can be filled through those fields later. BuildQuestScreens makes the screen before
 * the button, because the button's click is bound to the screen's Appear. The car picture is a
 * shared texture that gets passed down and shown in two places.
 */
#include "content/rewards/reward_screens.h"
#include "rewards/item_quest.h"
#include "rewards/ui_daily_quest.h"
#include "rewards/ui_quest.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;
using rewards::ItemQuest;
using rewards::UIDailyQuest;
using rewards::UIQuest;

// Also sets the last argument of the bar under the reward car. Three rows take 2 * 178 + 160 = 516
// units, which fits the 660 high list; a fourth would need 694 and run out of it.
constexpr int kRows = 3;
constexpr Vec2 kRowSize{860, 160};
// From the top of one row to the top of the next, so rows 160 high leave a gap of 18.
constexpr float kRowPitch = 178;
constexpr Vec2 kMoneyIconSize{64, 64};

/// "120M / 500M", in the right half of `parent`'s bottom.
void Fraction(Node parent, Vec2 slash, Ref<Text>& current, std::string currentName,
              Ref<Text>& target, std::string targetName) {
  // The three boxes meet at the slash: the current value ends 10 units left of its centre (-80 +
  // 70) and the target starts 10 units right of it (70 - 60). The current value is aligned right
  // and the target left, so numbers of different lengths grow away from the slash. `current` and
  // `target` are filled in for the caller.
  const TextStyle style = kCaption.Sized(30);
  current = Label(parent, std::move(currentName), "",
                  Around(kBottomLeft, slash - Vec2(80, 0), {140, 40}), style.Right());
  Label(parent, "Slash", "/", Around(kBottomLeft, slash, {20, 40}), style.Colored(kMuted));
  target = Label(parent, std::move(targetName), "",
                 Around(kBottomLeft, slash + Vec2(70, 0), {120, 40}), style.Left().Colored(kMuted));
}

ItemQuest& BuildRow(Node list, int index) {
  // Rows hang from the top of the list, so y goes down: row 0 is at 0, row 1 at -178 and row 2 at
  // -356.
  const Vec2 offset(0, -kRowPitch * static_cast<float>(index));
  Image& card = Card(list, "ItemQuest", At(kTop, offset, kRowSize));
  ItemQuest& row = card.gameObject().Add<ItemQuest>();
  row.imageBg = card;
  row.sprBg = {PanelSprite(kRowSize.y), CardSprite(kRowSize.y)};
  row.sprBgMoney = {Sprite::Circle().Colored(kNight), Sprite::Circle().Colored(kHairline)};
  // Makes a pair of the same icon, the coloured one first and the muted one second. Both are given
  // the same size, so changing from one to the other does not change the icon's size.
  const auto looks = [](const char* icon, Color color) {
    return std::array{Sprite::Icon(icon, color).Sized(kMoneyIconSize),
                      Sprite::Icon(icon, kMuted).Sized(kMoneyIconSize)};
  };
  row.sprCash = looks(kCashIcon, kCash);
  row.sprDiamond = looks(kDiamondIcon, kDiamond);
  row.imageBgMoney = Picture(card, "imageBgMoney", Around(kMidLeft, {100, 0}, {132, 132}), {});
  // Made with no sprite and no size of its own; the 64 by 64 is carried by the sprites of sprCash
  // and sprDiamond.
  row.imageMoney = Picture(row.imageBgMoney, "imageMoney", Around(kCenter, {0, 20}, {}), {});
  row.txtMoney = Label(row.imageBgMoney, "txtMoney", "", BottomRow(16, 40, 16), kCaption.Sized(34));
  row.txtNameQuest = Label(card, "txtNameQuest", "", At(kTopLeft, {196, -22}, {400, 64}),
                           kHeading.Sized(50).Left());

  // The bar and the fraction share this parent, so switching objSlider off hides both at once.
  RectTransform& progress = Group(card, "objSlider");
  row.objSlider = progress.gameObject();
  row.imageSlider = Bar(progress, "imageSlider", At(kBottomLeft, {192, 32}, {350, 24}));
  Fraction(progress, {700, 44}, row.txtCurrent, "txtCurrent", row.txtTarget, "txtTarget");
  // The button covers x 598 to 828 of the card, the fraction in objSlider 550 to 830, and the tick
  // below is centred on 760. They would overlap if shown together, so a new state of the row has
  // to choose between them.
  row.objClaimBtn = TextButton(card, "Claim", "CLAIM", "gift", At(kMidRight, {-32, 0}, {230, 88}),
                               Style::kCash, Call(row, &ItemQuest::Claim, false))
                        .gameObject();
  row.objComplete =
      Icon(card, "check-circle", Around(kMidRight, {-100, 0}, {84, 84}), kCash).gameObject();
  return row;
}

void BuildHead(UIDailyQuest& screen, Node parent) {
  // The last two vectors are the offsets when shown and when hidden: the tab rests at x 25 and
  // waits at -500, out to the left.
  RectTransform& tab = SlideIn(parent, "rectBtnDaily", At(kTopLeft, {kMargin, -kMargin}, {520, 88}),
                               {25, 0}, {-500, 0});
  Heading(tab, "Title", "DAILY QUESTS", "calendar-check", Inside());
  screen.rectBtnDaily = tab;

  RectTransform& head = Group(parent, "rectHead");
  screen.rectHead = head;
  // One alpha for the whole head, so the wallet, the close button and the timer can fade together.
  screen.cvHead = Alpha(head);
  const WalletLabels wallet =
      Wallet(head, "txtCash", "txtDiamond", At(kTopRight, {-170, -kMargin - 10}, kWalletSize));
  screen.txtCash = wallet.cash;
  screen.txtDiamond = wallet.diamond;
  IconButton(head, "Disappear", "close", At(kTopRight, {-kMargin, -kMargin}, {116, 88}),
             Style::kSecondary, Call(screen, &UIDailyQuest::Disappear))
      .BindKeys({"Escape"});
  Label(head, "Caption", "NEW QUESTS IN", Around(kCenter, {-540, 320}, {240, 40}), kSmall.Left());
  screen.txtTimeLeft = Label(head, "txtTimeLeft", "", Around(kCenter, {-310, 322}, {240, 56}),
                             kHeading.Sized(48).Left());
}

void BuildRewardCar(UIDailyQuest& screen, Node parent, const TexturePtr& preview) {
  // The block and the quest list have the same height and the same centre line. The list ends at x
  // -240 + 430 = 190 and the block starts at 440 - 230 = 210, which leaves 20 between them.
  RectTransform& block = Group(parent, "rectClaimAll", Around(kCenter, {440, -60}, {460, 660}));
  screen.rectClaimAll = block;
  screen.cvClaimAll = Alpha(block);
  // As high as the three quest rows together (516), so its lower edge lines up with the last row.
  // Change it along with kRows or kRowPitch.
  Image& panel = Panel(block, "Panel", TopRow(0, 516));
  Label(panel, "Caption", "TODAY'S REWARD CAR", TopRow(20, 50, 30), kCaption.Colored(kGold));
  Picture(panel, "Preview", Around(kCenter, {0, 30}, {440, 440}), Sprite::Picture(preview));
  // Aligned right in a box that ends at x 100, so the number keeps its distance of 12 from the
  // caption at 112 whether it has one digit or two.
  screen.txtTaskLeft = Label(panel, "txtTaskLeft", "", At(kBottomLeft, {40, 64}, {60, 60}),
                             kHeading.Right().Colored(kAccentLight));
  Label(panel, "Caption", "MORE QUESTS TO CLAIM", At(kBottomLeft, {112, 72}, {320, 36}),
        kSmall.Left());
  screen.imageSliderLeft = Bar(panel, "imageSliderLeft", BottomRow(30, 26, 40), kGold, kRows);

  Button& all = TextButton(block, "ClaimAllBtn", "CLAIM ALL", "gift", BottomRow(20, 100),
                           Style::kPrimary, Call(screen, &UIDailyQuest::ClaimAllBtn));
  screen.objClaimAll = all.gameObject();
  // A child of the button, so the count disappears with objClaimAll.
  screen.txtUnClaimed =
      Tag(all, "txtUnClaimed", "", At(kTopRight, {6, 14}, {64, 48}), Style::kCash);
}

/// A prize of the claim pop-up, with its amount under it.
RectTransform& Prize(Node row, const char* icon, Style style, Ref<Text>& amount, std::string name) {
  // The icon's name also names the object. The prize is placed in the middle of the row, and
  // PrizeRow then sets its x; `amount` receives the label.
  RectTransform& prize = Group(row, icon, Around(kCenter, {}, {320, 380}));
  Emblem(prize, "Emblem", icon, Around(kCenter, {0, 50}, {240, 240}), style);
  amount = Label(prize, std::move(name), "", BottomRow(0, 90), kTitle.Sized(84));
  return prize;
}

/// Stands the cash and the diamonds side by side when both are shown, and centres one alone.
class PrizeRow : public Component {
 public:
  // Update follows both references without a null check, so they have to be set before it first
  // runs; BuildClaimPopUp does so right after adding the component.
  Ref<RectTransform> left;
  Ref<RectTransform> right;

  void Update() override {
    constexpr float kApart = 190;
    // With both shown the centres stand at -190 and 190, and as a prize is 320 wide, 60 stays free
    // between them. With one shown, x is 0 and it sits in the middle. This is worked out again at
    // each update, so showing or hiding a prize needs no further call, but any other change to
    // their x is overwritten.
    const float x = IsShown(left) && IsShown(right) ? kApart : 0;
    left->SetAnchoredX(-x);
    right->SetAnchoredX(x);
  }
};

void BuildClaimPopUp(UIDailyQuest& screen, const TexturePtr& preview) {
  Image& root = Blocker(screen, "objClaim", kNight.WithAlpha(0.94f));
  Alpha(root);
  screen.objClaim = root.gameObject();
  // Built before the rays, the title and the prizes, because the flash has to lie behind them.
  screen.animDashClaim = PrizeFlash(root);
  screen.objAnimDash = screen.animDashClaim->gameObject();
  Rays(root, Around(kCenter, {0, 90}, {640, 640}));
  screen.rectTitle =
      Label(root, "Title", "WELL EARNED!", Around(kCenter, {}, {1200, 120}), kTitle.Colored(kGold))
          .rect();

  // Has no size: it is only the point that both prizes are placed around and that PrizeRow
  // measures from.
  RectTransform& prizes = Group(root, "Prizes", Around(kCenter, {0, 50}, {}));
  screen.rectItemCash = Prize(prizes, kCashIcon, Style::kCash, screen.txtItemCash, "txtItemCash");
  screen.objItemCash = screen.rectItemCash->gameObject();
  screen.rectItemDiamond =
      Prize(prizes, kDiamondIcon, Style::kDiamond, screen.txtItemDiamond, "txtItemDiamond");
  screen.objItemDiamond = screen.rectItemDiamond->gameObject();
  PrizeRow& row = prizes.gameObject().Add<PrizeRow>();
  row.left = screen.rectItemCash;
  row.right = screen.rectItemDiamond;

  Image& car =
      Picture(root, "objItemCar", Around(kCenter, {0, 110}, {760, 760}), Sprite::Picture(preview));
  screen.objItemCar = car.gameObject();
  screen.rectItemCar = car.rect();
  screen.txtNameCar = Label(car, "txtNameCar", "", BottomRow(70, 80), kHeading.Sized(68));

  // Both buttons get this same place, so only one of them can be visible at a time without
  // covering the other. NO THANKS is 120 lower, clear of either.
  const Placement first = Around(kCenter, {0, -270}, {440, 104});
  screen.rectClaimAds = TextButton(root, "ClaimAds", "CLAIM AGAIN", kAdIcon, first, Style::kAd,
                                   Call(screen, &UIDailyQuest::ClaimAds))
                            .rect();
  screen.rectClaimCar = TextButton(root, "ClaimCar", "IT'S YOURS", "car", first, Style::kPrimary,
                                   Call(screen, &UIDailyQuest::ClaimCar))
                            .rect();
  Button& pass =
      TextButton(root, "NoThank", "NO THANKS", "close", Around(kCenter, {0, -390}, {340, 80}),
                 Style::kSecondary, Call(screen, &UIDailyQuest::NoThank));
  // The close button in the screen's head binds Escape too, so look at both when changing the key.
  pass.BindKeys({"Escape"});
  screen.rectNoThank = pass.rect();
}

UIDailyQuest& BuildScreen(Node canvas, const TexturePtr& preview) {
  GameObject& root = Group(canvas, "UIDailyQuest").gameObject();
  UIDailyQuest& screen = root.Add<UIDailyQuest>();
  // The first child of the screen, so the parts built later lie over it. The dimming layer is its
  // child and is revealed with it.
  AnimDash& ground = Reveal(root, "Ground");
  ground.delayFinish = 0.6f;
  // Dark enough that the driving controls below do not read through.
  Blocker(ground, "Dim", kNight.WithAlpha(0.95f));
  screen.animDash = {ground};

  BuildHead(screen, root);
  RectTransform& list = Group(root, "rectScroll", Around(kCenter, {-240, -60}, {kRowSize.x, 660}));
  screen.rectScroll = list;
  screen.cvScroll = Alpha(list);
  for (int index = 0; index < kRows; ++index) {
    // Entry 0 is the top row; the order in the list is the order on the screen.
    screen.listItemQuest.push_back(BuildRow(list, index));
  }
  BuildRewardCar(screen, root, preview);
  // Built last, so that the pop-up covers the head, the list and the reward car.
  BuildClaimPopUp(screen, preview);
  // Switched off only once everything is in place. The object still exists, so the references to
  // it stay good and the quest button can be bound to Appear.
  root.SetActive(false);
  return screen;
}

void BuildButton(Node hud, UIDailyQuest& screen) {
  RectTransform& root = Group(hud, "UIQuest", Around(kMidLeft, {kMargin + 62, 40}, {112, 88}));
  UIQuest& quest = root.gameObject().Add<UIQuest>();
  Button& button = IconButton(root, "Appear", "calendar-check", Inside(), Style::kSecondary,
                              Call(screen, &UIDailyQuest::Appear));
  quest.rectBtnQuest = button.rect();
  quest.notiRewardQuest = Picture(button, "notiRewardQuest", Around(kTopRight, {-8, -6}, {30, 30}),
                                  Sprite::Circle().Colored(kDanger).Outlined(kWhite, 3))
                              .gameObject();

  // Both panels below use this place, so they are meant to take turns. Its left edge is at 160,
  // which leaves 48 beside the button's width of 112.
  const Placement beside = At(kMidLeft, {160, 0}, {320, 96});
  const TextStyle name = kCaption.Sized(32);
  Image& reward = Panel(root, "objGetRewardQuest", beside);
  // The animator is not stored here, whereas the progress panel's is kept in animNotiCur.
  OpenClose(reward, Entrance::kFade);
  quest.objGetRewardQuest = reward.gameObject();
  quest.txtNameGetRewardQuest = Label(reward, "txtNameGetRewardQuest", "", TopRow(8, 44, 24), name);
  Label(reward, "Ready", "REWARD READY", BottomRow(10, 34), kSmall.Colored(kCash));

  Image& progress = Panel(root, "objNotiCur", beside);
  quest.objNotiCur = progress.gameObject();
  quest.animNotiCur = OpenClose(progress, Entrance::kFade);
  quest.txtNameQuestNotiCur = Label(progress, "txtNameQuestNotiCur", "", TopRow(8, 44, 24), name);
  Fraction(progress, {160, 28}, quest.txtCurrentNotiCur, "txtCurrentNotiCur",
           quest.txtTargetNotiCur, "txtTargetNotiCur");
  // Has to come last, as it reads the fields filled above. The button itself stays visible.
  Hide(quest.notiRewardQuest, quest.objGetRewardQuest, quest.objNotiCur);
}

}  // namespace

void BuildQuestScreens(world::MenuController& mc, Node canvas, const TexturePtr& preview) {
  // gamePlayParent is followed without a check, so the driving screen has to be built before this
  // is called.
  BuildButton(mc.gamePlayParent->leftTop, BuildScreen(canvas, preview));
}

}  // namespace content
