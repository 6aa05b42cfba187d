// The panels that choose a colour: the picker, the metal presets, and the slider under them.
#include "content/workshop/percent_slider.h"
#include "content/workshop/screen_parts.h"
#include "garage/workshop/widgets/workshop_buttons.h"

namespace content::workshop {
namespace {

using garage::SliderPercentage;
using garage::TuningColorSetter;

struct MetalPreset {
  const char* name;
  Color color;
  float metallic;
  int priceMultiplier;
};

constexpr MetalPreset kMetals[] = {
    {"STEEL", Color::Hex(0x9aa4b2), 0.7f, 1},   {"GUNMETAL", Color::Hex(0x474e5c), 0.8f, 5},
    {"COBALT", Color::Hex(0x3a6df0), 0.9f, 10}, {"COPPER", Color::Hex(0xe58455), 0.9f, 15},
    {"CHROME", Color::Hex(0xf1f5fb), 1, 25},    {"GOLD", Color::Hex(0xffc93c), 1, 40}};

// Both panels take this height, and the slider's place below them is worked out from it.
constexpr float kPanelHeight = 490;
constexpr float kInnerWidth = 312;

/// A ring that shows on any colour.
Image& Thumb(ui::Node parent, Vec2 size) {
  // The dark ring is 8 thick and the one inside it 4, set in by 2, so 2 units of dark remain on
  // either side of it. Rounding by half the width makes 40 by 40 a circle and 30 by 70 a capsule.
  Image& thumb = ui::Picture(parent, "thumb", ui::Around(ui::kCenter, {}, size),
                             Sprite::Box(size.x / 2).Hollow(8).Colored(ui::kNight));
  ui::Picture(thumb, "ring", ui::Inside(2), Sprite::Box(size.x / 2 - 2).Hollow(4));
  return thumb;
}

// A point without size, so its position is the anchor itself. The picker gets them in pairs, as
// the two ends of a range.
RectTransform& Mark(ui::Node parent, Vec2 anchor) {
  return ui::Group(parent, "mark", ui::Around(anchor, {}, {}));
}

/// Takes the touches on a gradient and a little around it.
Control& TouchArea(ui::Node gradient, std::string name, TuningColorSetter& picker,
                   void (TuningColorSetter::*down)(), void (TuningColorSetter::*up)()) {
  auto& area = ui::Group(gradient, std::move(name), ui::Inside(-14)).gameObject().Add<Control>();
  area.draggable = true;
  // The callback keeps a reference to the picker, which has to outlive it; the picker sits on the
  // panel that contains this area.
  area.onPress = [&picker, down, up](bool pressed) { std::invoke(pressed ? down : up, picker); };
  return area;
}

// Builds the picker on its panel, wires the two gradients to it and hands panel and picker to
// `mgm.customization`. Of the height of 490 the square takes 80 to 376 and the hues 406 to 456.
// Grown by 14, their touch areas end at 390 and begin at 392, so 2 units remain before one press
// could hit both.
TuningColorSetter& BuildPicker(MainGarageManager& mgm, ui::Node parent) {
  Image& panel = SidePanel(parent, "colorSetterParent", "COLOR", ui::kTopRight, kPanelHeight);
  auto& picker = panel.gameObject().Add<TuningColorSetter>();
  picker.onEdit = Operation(mgm.customization, &garage::Customization::ColorEdited);
  picker.swatch = ui::Picture(panel, "swatch", ui::At(ui::kTopRight, {-42, -22}, {130, 38}),
                              Sprite::Slanted(ui::kSlant, 4));

  RectTransform& square =
      ui::Group(panel, "square", ui::At(ui::kTop, {0, -80}, {kInnerWidth, 296}));
  picker.colorSaturation = square.gameObject().Add<ColorSquare>();
  picker.startPosSaturation = Mark(square, ui::kBottomLeft);
  picker.endPosSaturation = Mark(square, ui::kTopRight);
  picker.thumbSaturation = Thumb(square, {40, 40}).rect();
  picker.saturationControl = TouchArea(square, "OnSetSaturationBrightnessDown", picker,
                                       &TuningColorSetter::OnSetSaturationBrightnessDown,
                                       &TuningColorSetter::OnSetSaturationBrightnessUp);

  RectTransform& bar = ui::Group(panel, "hues", ui::At(ui::kBottom, {0, 34}, {kInnerWidth, 50}));
  bar.gameObject().Add<HueBar>();
  picker.startPos = Mark(bar, ui::kMidLeft);
  picker.endPos = Mark(bar, ui::kMidRight);
  picker.thumb = Thumb(bar, {30, 70}).rect();
  picker.hueControl = TouchArea(bar, "OnSetHueDown", picker, &TuningColorSetter::OnSetHueDown,
                                &TuningColorSetter::OnSetHueUp);

  mgm.customization.colorSetterParent = panel.gameObject();
  mgm.customization.tuningColorSetter = picker;
  return picker;
}

void BuildMetals(MainGarageManager& mgm, TuningColorSetter& picker, ui::Node parent) {
  constexpr Vec2 kTile{164, 130};
  Image& panel = SidePanel(parent, "metalSelectorParent", "FINISH", ui::kTopRight, kPanelHeight);
  mgm.paint.metalSelectorParent = panel.gameObject();
  // One frame marks the chosen tile. It is a sibling of the tiles, so a tile's placement fits it
  // as it stands.
  const Ref<Image> frame = ui::Picture(panel, "frame", ui::Inside(),
                                       Sprite::Box(10).Hollow(5).Colored(ui::kAccentLight));
  // Drops the mark of an earlier visit, and hides the frame before the first click, while it still
  // spans the panel.
  WhenShown(panel, [frame] { Hide(frame); });

  for (int i = 0; const MetalPreset& metal : kMetals) {
    // Two columns, half a cell either side of the middle, filled row by row. Index 3 gives (0.5,
    // -1), which times 170 by 136 and less the 70 of heading is (85, -206).
    const Vec2 cell(i % 2 - 0.5f, -(i / 2));
    ++i;
    Image& tile = ui::Picture(panel, "MetallicButton",
                              ui::At(ui::kTop, cell * (kTile + 6.0f) - Vec2(0, 70), kTile),
                              Sprite::Box(10).Colored(kWhite.WithAlpha(0.08f)));
    Image& ball = ui::Picture(
        tile, "ball", ui::At(ui::kTop, {0, -8}, {58, 58}),
        Sprite::Circle().Graded(Lerp(metal.color, kWhite, 0.2f), metal.color.Shaded(0.45f)));
    ui::Picture(ball, "glint", ui::Around(ui::kCenter, {-9, 12}, {34, 30}), ui::GlowSprite(kWhite));
    ui::Label(tile, "caption", metal.name, ui::BottomRow(33, 30, 8), ui::kCaption.Sized(25));
    Text& price = ui::Price(tile, "metalPrice", ui::Currency::kCash, ui::BottomRow(7, 28, 8));
    // Worked out at each showing, so the text follows what PresetPrice returns then. Holding
    // `metal` by reference works because kMetals lasts as long as the program.
    WhenShown(tile, [&price, &mgm, &metal] {
      price.text = FormatGrouped(mgm.paint.PresetPrice(metal.priceMultiplier));
    });

    auto& button = tile.gameObject().Add<garage::MetallicButton>();
    button.mgm = mgm;
    button.tcs = picker;
    button.metallicColor = metal.color;
    button.metallic = metal.metallic;
    button.priceMultiplier = metal.priceMultiplier;
    button.onClick = [frame, &tile] {
      ui::PlayClick();
      // Moved before it is shown, so it does not flash round the former tile.
      frame->rect().SetPlacement(tile.rect().GetPlacement());
      Show(frame);
    };
  }
}

/// On a plate of its own under the panel, since it comes and goes by itself.
SliderPercentage& PickerSlider(TuningColorSetter& picker, ui::Node parent, const std::string& name,
                               std::string caption, SliderPercentage::typeOfSlider type) {
  // The slider starts 62 below the panel and its plate reaches 52 above it, which leaves a gap of
  // 10.
  const Vec2 corner(-ui::kMargin - 42, -kSideTop - kPanelHeight - 62);
  SliderPercentage& slider = PercentSlider(parent, name, std::move(caption),
                                           ui::At(ui::kTopRight, corner, {340, 64}), type);
  Image& plate = ui::Panel(slider, "plate", ui::Inside(-34, -10, -30, -52));
  // The plate is made after the slider's own parts and would cover them; first among the siblings,
  // it lies behind.
  plate.rect().SetSiblingIndex(0);
  slider.tuningColorSetter = picker;
  slider.SetActive(false);
  return slider;
}

}  // namespace

// The picker comes first because the metals and both sliders are given it.
void BuildColorPanels(MainGarageManager& mgm, ui::Node parent) {
  TuningColorSetter& picker = BuildPicker(mgm, parent);
  BuildMetals(mgm, picker, parent);
  mgm.paint.softnessPercentage = PickerSlider(picker, parent, "softnessPercentage", "SOFTNESS",
                                              SliderPercentage::typeOfSlider::Softness);

  SliderPercentage& tint =
      PickerSlider(picker, parent, "tintSlider", "TINT", SliderPercentage::typeOfSlider::Tint);
  auto& pending = tint.gameObject().Add<garage::TransparencySliderButton>();
  pending.mgm = mgm;
  // Releases are ignored; a press alone reaches the button.
  tint.onPress = [&pending](bool pressed) {
    if (pressed) {
      pending.OnPress();
    }
  };
  mgm.styling.transparencyPercentage = tint;
  mgm.styling.tintSlider = tint.gameObject();
}

}  // namespace content::workshop
