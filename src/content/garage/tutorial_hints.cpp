// The customising tutorial: a frame over each button to tap, with a few words above it.
#include "content/garage/screens.h"

namespace content::garage_screens {
namespace {

using namespace ui;
using garage::TutCtrl;

struct Hint {
  const char* name;
  const char* words;
  Placement button;  ///< Where the button lies that the hint stands for.
};

/// The game moves the returned rectangle, which covers the screen. A tap takes the tutorial's
/// `step` and does what the button underneath would.
RectTransform& AddHint(TutCtrl& tutorial, const Hint& hint, void (TutCtrl::*step)(), Action open) {
  RectTransform& root = Group(tutorial, std::string(hint.name) + "Hint");
  Image& frame =
      Picture(root, hint.name, hint.button,
              PanelSprite(hint.button.size.y).Colored(kWhite.WithAlpha(0.14f)).Outlined(kGold, 6));
  Tappable(frame, OneDeal(root, [&tutorial, step, open] {
             open();
             (tutorial.*step)();
           }));
  Pulse(Icon(frame, "arrow-down-bold", Around(kTop, {0, 56}, {100, 100}), kGold), 1.25f, 0.4f);
  Tag(frame, "hintLabel", hint.words, At(kTopLeft, {0, 190}, {460, 76}));
  return root;
}

}  // namespace

void BuildTutorial(MainGarageManager& mgm, Node canvas) {
  constexpr Vec2 kFamilyTile{318, 236};
  const Vec2 tile = kTileSize + Vec2(8, 0);
  GameObject& screen = Hidden(Blocker(canvas, "tutCtrl", kNight.WithAlpha(0.35f)));
  auto& tutorial = screen.Add<TutCtrl>();
  mgm.tutCtrl = tutorial;

  tutorial.rectCustomBtn = AddHint(
      tutorial, {"OpenCustomTut", "TRY ON YOUR GIFT", At(kBottomLeft, {kMargin, kRowBottom}, tile)},
      &TutCtrl::OpenCustomTut, Operation(mgm.menus, &garage::Menus::OpenVisual));
  tutorial.rectVinylBtn =
      AddHint(tutorial, {"OpenVinyl", "OPEN THE VINYLS", At(kBottom, {-194, kRowBottom}, tile)},
              &TutCtrl::OpenVinyl, Operation(mgm.styling, &garage::Styling::OpenVinyls));
  tutorial.rectPlainBtn =
      AddHint(tutorial,
              {"OpenPainVinyl", "IT IS A PLAIN ONE", At(kBottom, {-310, kRowBottom}, kFamilyTile)},
              &TutCtrl::OpenPainVinyl, Operation(mgm.styling, &garage::Styling::OpenPlainVinyls));
  tutorial.rectRimBtn =
      AddHint(tutorial, {"OpenRim", "OPEN THE RIMS", At(kBottom, {0, kRowBottom}, tile)},
              &TutCtrl::OpenRim, Operation(mgm.wheels, &garage::Wheels::OpenRims));
  TextButton(screen, "Deappear", "SKIP", "skip-next", At(kTop, {0, -kUnderBar - 130}, {220, 72}),
             Style::kSecondary, Call(tutorial, &TutCtrl::Deappear))
      .BindKeys({"Escape"});
}

}  // namespace content::garage_screens
