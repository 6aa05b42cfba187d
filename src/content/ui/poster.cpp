/*
 * Paints the poster from back to front: two skies, the sun, two rows of houses, the road and the
 * car. What scrolls sits in a strip wider than the screen and is moved by a looping tween. Both
 * rows of houses draw from one generator with a fixed seed, so the city looks the same on each
 * run, and a change in how the first row uses it also alters the second. The logo is laid out at
 * one size and then scaled.
 */
#include "content/ui/poster.h"

#include "content/ui/artwork.h"
#include "content/ui/motion.h"
#include "content/ui/pieces.h"

namespace content::ui {
namespace {

constexpr float kRoadTop = 300;
constexpr float kStripWidth = 4000;  ///< Wider than any screen.
constexpr Color kDusk = Color::Hex(0x8c2f6f);

/// Moves left by `distance` again and again; a pattern of that period seems to run for ever.
void Scroll(Node node, float distance, float seconds) {
  auto& motion = node->Add<MoveTweener>();
  motion.to = {-distance, 0, 0};
  motion.duration = seconds;
  motion.loop = Loop::kRestart;
}

/// An empty strip across the screen, inside which something may scroll.
RectTransform& Strip(Node parent, float up, float height) {
  // `up` is the lower edge while Around takes the centre, hence the half height. The outer group
  // keeps the place; the inner one is returned, so scrolling it leaves that placement alone.
  const Placement place = Around(kBottom, {0, up + height / 2}, {kStripWidth, height});
  return Group(Group(parent, "strip", place), "moving");
}

void AddBox(Drawing& drawing, const Rect& box, Color top, Color bottom) {
  drawing.layers.push_back({{box.min, box.At({1, 0}), box.max, box.At({0, 1})}, top, bottom});
}

struct SkylineRow {
  Vec2 heights;
  Color top;
  Color bottom;
  float litShare;
  float drift;  ///< Canvas units a second.
};

void Skyline(Node parent, const SkylineRow& row, Rng& rng) {
  constexpr float kDriftSeconds = 20;  // Longer than either screen stays.
  RectTransform& strip = Strip(parent, kRoadTop, row.heights.y);
  // Houses do not repeat, so the drift has to fit in the strip's spare width. The near row goes 28
  // * 20 = 560 units left, which a centred 4000 covers on screens up to 2880 wide.
  Scroll(strip, row.drift * kDriftSeconds, kDriftSeconds);
  auto& drawing = strip.gameObject().Add<Drawing>();
  drawing.view = {{}, strip.Size()};
  for (float x = 0; x < kStripWidth;) {
    const float width = 22 * static_cast<float>(rng.Int(3, 7));
    // The power favours low houses: a draw of 0.5 becomes about 0.29, so a row of 90 to 330 gives
    // 159, not 210.
    const float height = Mix(row.heights.x, row.heights.y, std::pow(rng.Value(), 1.8f));
    if (rng.Chance(0.4f)) {
      // A mast 5 wide, or a block over 60 percent of the roof. `half < 3` tells them apart, as
      // even the narrowest house, 66, gives a block 19.8. Both start 2 below the roof line and
      // leave no gap.
      const float half = rng.Chance(0.5f) ? 2.5f : width * 0.3f;
      const Vec2 roof{x + width / 2, height};
      AddBox(drawing, {roof - Vec2(half, 2), roof + Vec2(half, half < 3 ? 50 : 18)}, row.top,
             row.top);
    }
    AddBox(drawing, {{x - 1, -1}, {x + width, height}}, row.top, row.bottom);
    for (float y = height - 26; y > 20; y -= 26) {
      // The limit keeps windows 9 wide off the right wall: a house of 66 gets them at 10 and 30,
      // since 50 is not below 66 - 16.
      for (float left = x + 10; left < x + width - 16; left += 20) {
        if (rng.Chance(row.litShare)) {
          const Color light = kGold.WithAlpha(rng.Range(0.4f, 0.95f));
          AddBox(drawing, {{left, y}, {left + 9, y + 12}}, light, light);
        }
      }
    }
    x += width + (rng.Chance(0.3f) ? 16 : 0);
  }
}

void Road(Node parent) {
  constexpr float kStone = 120;
  Picture(parent, "road", BottomRow(0, kRoadTop + 1), Sprite::Box().Graded(kPanel, kNight));
  RectTransform& kerb = Strip(parent, kRoadTop - 6, 18);
  // The stones alternate, so the period is two of them; after one, the colours would swap at each
  // restart.
  Scroll(kerb, 2 * kStone, 0.3f);
  for (int i = 0; static_cast<float>(i) * kStone < kStripWidth; ++i) {
    // Wider than the step of 120 because a lean of 30 degrees over a height of 18 shifts the side
    // by 10.4; the extra 11 closes that gap.
    Picture(kerb, "stone", At(kMidLeft, {static_cast<float>(i) * kStone, 0}, {kStone + 11, 18}),
            Sprite::Slanted(30).Colored(i % 2 == 0 ? kAccent : Color::Hex(0xf3d9d6)));
  }
}

void Wheel(Node car, float x) {
  Image& tyre = Picture(car, "tyre", Around(kBottomLeft, {x, 54}, Vec2(108)),
                        Sprite::Circle().Colored(Color::Hex(0x07080e)));
  Picture(tyre, "rim", Inside(15), Sprite::Circle().Colored(kPanel).Outlined(kWhite, 4));
  RectTransform& spokes = Group(tyre, "spokes", Inside(17));
  for (int i = 0; i < 5; ++i) {
    Image& spoke = Picture(spokes, "spoke", Inside(), Sprite::Circle().Colored(kMuted));
    spoke.fill = Image::Fill::kRadial;
    spoke.arcStart = 72 * static_cast<float>(i);
    spoke.SetFillAmount(0.07f);
  }
  Picture(tyre, "hub", Inside(44), Sprite::Circle().Colored(kAccent));
  Spin(spokes, 0.4f);
}

// Lays out the car on a sheet of 640 by 190. The art's paths count y downwards, placements
// upwards: the wheels' centres at 54 are 136 in the paths, where the arches begin to curve, and
// 138 and 508 are the middles of those arches. Move one and the other has to follow.
void Car(Node parent) {
  constexpr Vec2 kSheet{640, 190};
  constexpr Color kGlass = Color::Hex(0x131a36);
  RectTransform& car = Group(parent, "car", At(kBottom, {-40, kRoadTop - 56}, kSheet));
  Picture(car, "shadow", Around(kBottom, {0, 2}, {760, 44}), GlowSprite(kBlack));
  const Color lamp = Color::Hex(0xfff1c4);
  Picture(car, "beam", At(kBottomLeft, {610, 8}, {560, 130}),
          Sprite::Polygon({{0, 0.5f}, {1, 0}, {1, 1}, {0, 0.62f}})
              .Graded(lamp.WithAlpha(0.5f), lamp.WithAlpha(0), Sprite::Gradient::kAcross));
  for (const Vec2 streak : {Vec2(420, 94), Vec2(280, 62), Vec2(340, 36)}) {
    Picture(car, "streak", At(kBottomLeft, {24 - streak.x, streak.y}, {streak.x, 7}),
            Sprite::Box().Graded(kDanger.WithAlpha(0), kDanger, Sprite::Gradient::kAcross));
  }

  Artwork art(kSheet, kNight, 2.5f);
  art.Shape("M40 52 L52 52 L62 78 L46 78", kNight, kNight);
  art.Shape("M6 42 C30 48 60 48 88 48 L86 56 L14 55", kPanel, kNight);
  art.Shape(
      "M20 78 C70 74 110 66 160 48 C220 22 300 16 352 28 C386 38 420 60 452 72 C520 78 590 "
      "90 628 116 L634 146 L622 166 L44 166 L16 138",
      Color::Hex(0xffa132), Color::Hex(0xe8340f));
  art.Shape("M168 66 C214 36 290 26 344 36 C372 45 396 60 418 76 C330 78 240 74 168 66",
            Color::Hex(0x4d5fa8), kGlass);
  art.Line("M262 33 L250 74", kNight, 6);
  art.Line("M248 78 C240 104 244 130 256 148 L412 148 C424 126 428 100 424 80",
           kNight.WithAlpha(0.4f), 2);
  art.Line("M44 88 C200 84 420 88 560 100", kWhite.WithAlpha(0.45f), 3);
  art.Patch("M206 132 L440 122 L440 134 L204 141", kWhite);
  art.Line("M266 96 L292 97", kNight, 4);
  art.Patch("M30 148 L200 154 L440 154 L636 152 L640 168 L44 168", kNight);
  art.Patch("M574 98 C594 102 610 110 622 118 L586 114", lamp);
  art.Patch("M592 128 L630 128 L632 144 L602 144", kNight);
  art.Patch("M19 86 L58 86 L50 98 L18 99", Color::Hex(0xc4102c));
  art.Patch("M76 168 L76 136 C76 56 200 56 200 136 L200 168", kNight);
  art.Patch("M446 168 L446 136 C446 58 570 58 570 136 L570 168", kNight);
  art.ShowOn(Group(car, "body").gameObject());
  Wheel(car, 138);
  Wheel(car, 508);
}

}  // namespace

RectTransform& Poster(Node parent) {
  RectTransform& poster = Group(parent, "poster");
  // Both skies meet in kDusk and overlap, so no line shows: 461 from the top and 621 from the
  // bottom cover a canvas up to 1082 high.
  Picture(poster, "upperSky", TopRow(0, 461), Sprite::Box().Graded(Color::Hex(0x11143a), kDusk));
  Picture(poster, "lowerSky", BottomRow(kRoadTop, 321),
          Sprite::Box().Graded(kDusk, Color::Hex(0xff9440)));
  Picture(poster, "sun", Around(kBottom, {400, kRoadTop + 170}, Vec2(330)),
          Sprite::Circle().Graded(Color::Hex(0xffe98a), Color::Hex(0xff7a3a)));
  Rng rng(23);
  Skyline(poster, {{90, 330}, Color::Hex(0x67286c), Color::Hex(0xb8486a), 0, 10}, rng);
  Skyline(poster, {{50, 230}, Color::Hex(0x201a4a), Color::Hex(0x321f55), 0.2f, 28}, rng);
  Road(poster);
  Car(poster);
  return poster;
}

RectTransform& Logo(Node parent, const Placement& place) {
  RectTransform& holder = Group(parent, "logo", place);
  RectTransform& logo = Group(holder, "mark", At(kCenter, {}, kLogoSize));
  // The width alone sets the scale: a place 450 wide halves the mark to 145 high, whatever height
  // was asked for.
  logo.SetLocalScale(holder.Size().x / kLogoSize.x);
  Label(logo, "wordmark", "KERBLINE", TopRow(0, 210), kTitle.Sized(210));
  Kerb(logo, At(kBottomLeft, {30, 38}, {460, 32}), 8);
  TextStyle tagline = kCaption.Right().Sized(38).Colored(kGold);
  tagline.tracking = 0.1f;
  Label(logo, "tagline", "OWN THE STREETS", At(kBottomRight, {-44, 30}, {350, 48}), tagline);
  return holder;
}

}  // namespace content::ui
