/*
 * Lays out a native ad panel and hands its parts to a `NativeUI`, which fills them when an ad is
 * shown. The picture sits in a masked frame at the left, with the texts beside it. The panel is
 * returned hidden, and the caller opens it through that component.
 */
#include "content/ads/native_panel.h"

#include "content/ui/kit.h"

namespace content {

ads::NativeUI& NativePanel(ui::Node parent, const Placement& place, bool checkEndNAtive) {
  // The panel gives the picture a size of 730 by 400 or more, so it is scaled down and cropped.
  constexpr Vec2 kFrame{230, 126};
  // 230 / 730 is about 0.315, which brings a height of 400 to 126 and so fills the frame exactly.
  // The 730 must match the picture width that `NativeUI` sets.
  constexpr float kPictureScale = kFrame.x / 730;
  // The frame ends at 12 + 230 = 242, which leaves a gap of 20 before the text.
  constexpr float kTextLeft = 262;

  const Sprite plate =
      Sprite::Box(12).Colored(ui::kPanel.WithAlpha(0.95f)).Outlined(ui::kHairline, 2);
  Image& root = ui::Picture(parent, "native", place, plate);
  auto& panel = root.gameObject().Add<ads::NativeUI>();
  panel.checkEndNAtive = checkEndNAtive;

  RectTransform& frame = ui::Group(root, "Frame", ui::At(ui::kMidLeft, {12, 0}, kFrame));
  frame.gameObject().Add<RectMask>();
  // No size is given here or for `adChoice`, because `NativeUI` sizes both from the ad's pictures.
  panel.img = ui::Picture(frame, "img", ui::Around(ui::kCenter, {}, {}), Sprite::Box());
  panel.img->rect().SetLocalScale(kPictureScale);
  ui::Tag(frame, "adMark", "AD", ui::At(ui::kTopLeft, {6, -6}, {64, 32}), ui::Style::kAd);

  panel.adChoice =
      ui::Picture(root, "adChoice", ui::At(ui::kTopRight, {-12, -12}, {}), Sprite::Box());
  panel.txtTitle =
      ui::Label(root, "txtTitle", "", ui::At(ui::kTopLeft, {kTextLeft, -12}, {390, 44}),
                ui::kCaption.Left().Sized(34));
  panel.txtDes = ui::Label(root, "txtDes", "", ui::At(ui::kBottomLeft, {kTextLeft, 14}, {270, 76}),
                           ui::kBody.Left().Sized(26).Colored(ui::kMuted));
  panel.txtCallToAction = ui::Tag(root, "txtCallToAction", "",
                                  ui::At(ui::kBottomRight, {-12, 16}, {166, 48}), ui::Style::kAd);
  root.SetActive(false);
  return panel;
}

}  // namespace content
