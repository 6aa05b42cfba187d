/*
 * Makes the pictures, texts and bars that larger controls are put together from. Nearly everything
 * goes through `Picture` or `Label`, which create a group and add one component to it. Pieces with
 * a backing plate place the plate first, read its height and derive margins and text size from it,
 * so they scale with their placement. Where a text has such a plate, the text keeps the given name
 * and the plate gets a suffix.
 */
#include "content/ui/pieces.h"

#include <array>

#include "content/ui/motion.h"

namespace content::ui {
namespace {

constexpr Color kTrack = Color::Hex(0x2f3a58, 0.8f);  ///< Shows on a panel and on the scene.

struct CurrencyLook {
  const char* icon;
  Color color;
};
/// In the order of `Currency`.
constexpr std::array<CurrencyLook, 3> kCurrencies{
    {{kCashIcon, kCash}, {kDiamondIcon, kDiamond}, {kAdIcon, kAd}}};

/// From `first` to `last` of the parent's width, and `overlap` units wider.
Placement Span(float first, float last, float overlap = 0) {
  // The anchors take the share of the width and the size is added on top: 0 to 0.6 of a parent 500
  // wide is 300, plus `overlap`.
  return {{first, 0}, {last, 1}, kCenter, {}, {overlap, 0}};
}

Image& Plate(Node parent, std::string name, const Placement& place, Sprite (*sprite)(float)) {
  // Starts with an empty sprite because the height that shapes the real one is known only after
  // placement.
  Image& plate = Picture(parent, std::move(name), place, {});
  plate.sprite = sprite(plate.rect().Size().y);
  return plate;
}

}  // namespace

Image& Picture(Node parent, std::string name, const Placement& place, Sprite sprite) {
  auto& image = Group(parent, std::move(name), place).gameObject().Add<Image>();
  image.sprite = std::move(sprite);
  return image;
}

Image& Icon(Node parent, std::string icon, const Placement& place, Color color) {
  Image& image = Picture(parent, "icon", place, Sprite::Icon(std::move(icon)));
  image.color = color;
  return image;
}

Image& Panel(Node parent, std::string name, const Placement& place) {
  return Plate(parent, std::move(name), place, PanelSprite);
}

Image& Card(Node parent, std::string name, const Placement& place) {
  return Plate(parent, std::move(name), place, CardSprite);
}

Image& Emblem(Node parent, std::string name, std::string icon, const Placement& place,
              Style style) {
  const Sprite face = Face(style);
  const Sprite disc = Sprite::Circle().Graded(face.from, face.to).Outlined(face.outline, 4);
  Image& medal = Picture(parent, std::move(name), place, disc.WithIcon(icon, InkOn(style)));
  const float size = medal.rect().Size().y;
  // Negative margins let the rings reach past the medal. At 100 high the halo stands 9 outside
  // each edge and the glow 12, so leave room around it.
  Picture(medal, "halo", Inside(-0.09f * size), Sprite::Ring(0.025f * size).Colored(face.from));
  Picture(medal, "glow", Inside(-0.12f * size),
          Sprite::Ring(0.1f * size).Soft(0.1f * size).Colored(face.from.WithAlpha(0.3f)));
  return medal;
}

RectTransform& Kerb(Node parent, const Placement& place, int stones) {
  RectTransform& kerb = Group(parent, "kerb", place);
  // How far a stone leans sideways over its height. Each stone is widened by this, since the slant
  // takes that much off its width.
  const float run = kerb.Size().y * std::tan(2 * kSlant * kDegToRad);
  const float step = 1 / static_cast<float>(stones);
  for (int i = 0; i < stones; ++i) {
    const float start = static_cast<float>(i) * step;
    // Stones fade along the run, slowly at first: with four of them the opacities are 1, 0.94,
    // 0.75 and 0.44.
    const Color paint = (i % 2 == 0 ? kAccent : kWhite).WithAlpha(1 - start * start);
    Picture(kerb, "stone", Span(start, start + step * 0.86f, run),
            Sprite::Slanted(2 * kSlant).Colored(paint));
  }
  return kerb;
}

RectTransform& Rays(Node parent, const Placement& place, Color color) {
  constexpr int kRays = 12;
  RectTransform& rays = Group(parent, "rays", place);
  // The spin turns this inner wheel, so the returned rectangle keeps its own rotation.
  RectTransform& wheel = Group(rays, "wheel");
  for (int i = 0; i < kRays; ++i) {
    Image& ray = Picture(wheel, "ray", Inside(), GlowSprite(color.WithAlpha(0.5f)));
    ray.fill = Image::Fill::kRadial;
    ray.arcStart = 360.0f * static_cast<float>(i) / kRays;
    // Each ray fills half of its twelfth of the circle: 15 degrees of light, then 15 of gap.
    ray.SetFillAmount(0.5f / kRays);
  }
  Spin(wheel, 24);
  return rays;
}

Text& Label(Node parent, std::string name, std::string text, const Placement& place,
            const TextStyle& style) {
  auto& label = Group(parent, std::move(name), place).gameObject().Add<Text>();
  label.text = std::move(text);
  label.font = style.font;
  label.size = style.size;
  label.color = style.color;
  // The icon starts in the text's colour but is stored apart, so recolouring a label later takes
  // both fields.
  label.iconColor = style.color;
  label.align = style.align;
  label.tracking = style.tracking;
  label.wrap = style.wrap;
  label.shadow = style.shadow ? kNight.WithAlpha(0.6f) : kClear;
  return label;
}

Text& Heading(Node parent, std::string name, std::string text, std::string icon,
              const Placement& place) {
  Image& plate = Panel(parent, name + "Plate", place);
  const float height = plate.rect().Size().y;
  // The badge is 1.35 heights wide and the text starts at 1.5. On a plate 80 high that is 108 and
  // 120, a gap of 12.
  Picture(plate, "badge", At(kMidLeft, {}, {height * 1.35f, height}),
          Face(Style::kPrimary).WithIcon(std::move(icon), kWhite, 0.62f));
  return Label(plate, std::move(name), std::move(text), Inside(height * 1.5f, 0, height * 0.4f, 0),
               kHeading.Left().Sized(height * 0.6f));
}

Text& Tag(Node parent, std::string name, std::string text, const Placement& place, Style style) {
  Image& plate = Picture(parent, name + "Plate", place, Face(style));
  const float height = plate.rect().Size().y;
  return Label(plate, std::move(name), std::move(text), Inside(height / 4, 0, height / 4, 0),
               kCaption.Sized(height * 0.64f).Colored(InkOn(style)));
}

Text& Price(Node parent, std::string name, Currency currency, const Placement& place, Align align) {
  // The enum value is the index, so a new `Currency` needs its entry at the same position in the
  // table.
  const CurrencyLook& look = kCurrencies[static_cast<std::size_t>(currency)];
  Text& label = Label(parent, std::move(name), "0", place, kCaption.Colored(look.color));
  label.size = label.rect().Size().y * 0.9f;
  label.align = align;
  label.icon = look.icon;
  return label;
}

Text& PriceTag(Node parent, std::string name, Currency currency, const Placement& place) {
  Image& plate = Panel(parent, name + "Plate", place);
  const float height = plate.rect().Size().y;
  // The margins leave 0.68 of the plate's height, and `Price` takes 0.9 of that: a plate 50 high
  // gets text of 30.6.
  return Price(plate, std::move(name), currency,
               Inside(height * 0.3f, height * 0.16f, height * 0.3f, height * 0.16f));
}

WalletLabels Wallet(Node parent, std::string cashName, std::string diamondName,
                    const Placement& place) {
  RectTransform& root = Group(parent, "wallet", place);
  // Braced initialisers are evaluated left to right, so the cash tag is created first. The spans
  // overlap by a hundredth of the width.
  return {root, PriceTag(root, std::move(cashName), Currency::kCash, Span(0, 0.6f)),
          PriceTag(root, std::move(diamondName), Currency::kDiamond, Span(0.59f, 1))};
}

Image& Bar(Node parent, std::string name, const Placement& place, Color color, int segments) {
  const Sprite shape = Sprite::Slanted(2 * kSlant);
  Image& track =
      Picture(parent, name + "Track", place, shape.Colored(kTrack).Outlined(kHairline, 2));
  // The fill is a child of the track and is what callers get; `Track` finds the track again as its
  // parent.
  Image& fill = Picture(track, std::move(name), Inside(), BarSprite(color));
  const float run = track.rect().Size().y * std::tan(2 * kSlant * kDegToRad);
  // `segments` parts need one notch fewer, so 1 or less adds none. They are created after the
  // fill, to lie over it.
  for (int i = 1; i < segments; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(segments);
    Placement notch = Span(share, share, run + 4);
    // The track's slanted ends take half of `run` off each side at mid-height. The shift spaces
    // the notches evenly over what is left: with four segments and a `run` of 20 it is 5, 0 and
    // -5.
    notch.position.x = run * (0.5f - share);
    Picture(track, "notch", notch, shape.Colored(kNight));
  }
  return fill;
}

}  // namespace content::ui
