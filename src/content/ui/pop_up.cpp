/*
 * Builds what lies over a screen. A touch-blocking picture is the base: the fader adds an alpha
 * group to it, and the pop-up fills it with a masked reveal that holds a titled window. The pop-up
 * comes back hidden, as references to its parts, so whoever asked for it has to show it.
 */
#include "content/ui/pop_up.h"

#include "content/ui/pieces.h"

namespace content::ui {

Image& Blocker(Node parent, std::string name, Color color) {
  Image& cover = Picture(parent, std::move(name), Inside(), Sprite::Box().Colored(color));
  cover.blocksTouches = true;
  return cover;
}

CanvasGroup& Fader(Node parent, std::string name, float alpha) {
  CanvasGroup& group = Alpha(Blocker(parent, std::move(name), kBlack));
  group.alpha = alpha;
  return group;
}

AnimDash& Reveal(Node parent, std::string name, MoveFrom move) {
  GameObject& object = Group(parent, std::move(name)).gameObject();
  auto& mask = object.Add<RectMask>();
  auto& dash = object.Add<AnimDash>();
  dash.rect = mask;
  dash.move = move;
  dash.timeStepW = 0.25f;
  return dash;
}

PopUpParts PopUp(Node parent, std::string name, std::string title, std::string icon, Vec2 size) {
  // Taken before the next statement moves `name` away.
  const std::string titleName = name + "Title";
  RectTransform& root = Blocker(parent, std::move(name)).rect();
  root.SetActive(false);

  AnimDash& dash = Reveal(root, "reveal");
  dash.twoStep = true;
  // The two steps add up to 0.25, the time that Reveal gives a single one.
  dash.timeStepH = 0.08f;
  dash.timeStepW = 0.17f;
  dash.minusW = 6;

  Image& window = Panel(dash, "window", At(kCenter, {}, size));
  window.sprite = window.sprite.Graded(kPanel.WithAlpha(0.97f), kNight.WithAlpha(0.97f));
  Picture(window, "badge", At(kTopLeft, {6, -22}, {118, 84}),
          Face(Style::kPrimary).WithIcon(std::move(icon), kWhite, 0.64f));
  // Starts at 144, clear of the badge, which ends at 6 + 118 = 124, and stops 146 short of the
  // right edge.
  Text& label = Label(window, titleName, std::move(title),
                      At(kTopLeft, {144, -22}, {size.x - 290, 84}), kHeading.Left());
  Picture(window, "rule", At(kTopLeft, {144, -112}, {size.x - 190, 3}),
          Sprite::Box().Graded(kAccent, kAccent.WithAlpha(0), Sprite::Gradient::kAcross));
  Kerb(window, At(kBottomLeft, {36, -6}, {240, 14}));
  return {root,          Alpha(root), dash,
          window.rect(), label,       Group(window, "body", Inside(60, 40, 60, 130))};
}

}  // namespace content::ui
