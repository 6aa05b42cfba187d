// The bar along the top of every garage screen: the way back, the title and the wallet.
#include "content/garage/screens.h"

namespace content::garage_screens {
namespace {

using namespace ui;
using garage::Menus;

/// On the parent of `target`, since a hidden object takes no steps.
class Condition : public Component {
 public:
  Ref<GameObject> target;
  std::function<bool()> holds;

  // Written anew at each late update, so a SetActive made on the target elsewhere lasts only until
  // the next one.
  void LateUpdate() override { target->SetActive(holds()); }
};

enum class WayBack { kExit, kStep, kLook, kMaps };

// The first test that holds wins: while the car is being looked at, a shown map menu does not
// count. Whatever no test claims becomes kStep, so a new screen gets the plain back button unless
// a case is added here.
WayBack WayBackOf(const MainGarageManager& mgm) {
  const Menus& menus = mgm.menus;
  if (menus.currentMenu == garage::menu::kLookCar) {
    return WayBack::kLook;
  }
  if (IsShown(mgm.maps.mapsMenuParent)) {
    return WayBack::kMaps;
  }
  // Both parts are needed: with currentMenu at kGarage but the settings shown, the answer is
  // kStep, so the corner steps back instead of offering the exit.
  const bool showroom =
      menus.currentMenu == garage::menu::kGarage && !IsShown(mgm.settings.settingsParent);
  return showroom ? WayBack::kExit : WayBack::kStep;
}

/// The corner holds whichever button leads out of the open screen.
void BuildWaysBack(MainGarageManager& mgm, Node bar) {
  const struct {
    WayBack way;
    const char* name;
    Action action;
  } buttons[] = {{WayBack::kExit, "ExitGameButton",
                  Operation(mgm.driveOff, &garage::DriveOff::ExitGameButton)},
                 {WayBack::kStep, "BackButton", Operation(mgm.menus, &Menus::BackButton)},
                 {WayBack::kLook, "CloseLook", Operation(mgm.menus, &Menus::CloseLook)},
                 {WayBack::kMaps, "BackToCarsButton",
                  Operation(mgm.maps, &garage::MapSelector::BackToCarsButton)}};
  for (const auto& entry : buttons) {
    Button& button =
        IconButton(bar, entry.name, entry.way == WayBack::kExit ? "power" : "arrow-left",
                   At(kTopLeft, {kMargin, -kMargin}, {116, 84}), Style::kSecondary, entry.action);
    // All the buttons share this key, which relies on WayBackOf giving a single value, so that one
    // of them is shown at a time.
    button.BindKeys({"Escape"});
    // `way` is copied because `entry` ends with the loop, while `mgm` is held by reference and has
    // to outlive the button.
    ShowWhile(button, [&mgm, way = entry.way] { return WayBackOf(mgm) == way; });
  }
}

}  // namespace

// The node must have a parent, which gets one more Condition with each call.
void ShowWhile(Node node, std::function<bool()> condition) {
  auto& watcher = node->Parent()->Add<Condition>();
  watcher.target = *node;
  watcher.holds = std::move(condition);
}

void BuildTopBar(MainGarageManager& mgm, Node canvas) {
  RectTransform& bar = Group(canvas, "upBarParent");
  mgm.upBarParent = bar.gameObject();
  BuildWaysBack(mgm, bar);
  mgm.menus.mainTitleLabel = Heading(bar, "mainTitleLabel", "", "home",
                                     At(kTopLeft, {kMargin + 112, -kMargin}, {440, 84}));

  const WalletLabels wallet = Wallet(bar, "cashLabel", "diamondLabel");
  mgm.cashLabel = wallet.cash;
  mgm.diamondLabel = wallet.diamond;
  // Moved left by the wallet's width, so that it sits beside the wallet and not on it.
  Button& bonus =
      TextButton(bar, "ShowRewardedVideo", "+5", kAdIcon,
                 At(kTopRight, {-kMargin - kWalletSize.x, -kMargin}, {176, kWalletSize.y}),
                 Style::kAd, Call(mgm, &MainGarageManager::ShowRewardedVideo));
  // Makes room for the diamond at the right end.
  CaptionOf(bonus).rect().SetAnchoredX(-20);
  Icon(bonus, kDiamondIcon, Around(kMidRight, {-42, 0}, {36, 36}), kDiamond);
}

void BuildLookMenu(MainGarageManager& mgm, Node canvas) {
  GameObject& menu = Hidden(Group(canvas, "lookMenuParent"));
  Label(menu, "hint", "DRAG TO LOOK AROUND", At(kBottom, {0, kRowBottom}, {700, 60}),
        kCaption.Shadowed())
      .icon = "rotate-3d";
  mgm.menus.lookMenuParent = menu;
}

}  // namespace content::garage_screens
