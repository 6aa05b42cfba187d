/*
 * Draws one character from vector paths and offers him as a standing figure and as a framed
 * portrait, with a speech bubble to go beside him. The drawing steps share one `Artwork` and paint
 * in call order, so later shapes cover earlier ones and the order of calls is part of the picture.
 * Path coordinates run downward from the top of the sheet, whose middle is x = 200. Figure and
 * portrait both go through `DrawBoss`; the portrait then narrows the returned drawing to a part of
 * the sheet.
 */
#include "content/ui/boss.h"

#include "content/ui/artwork.h"
#include "content/ui/motion.h"
#include "content/ui/pieces.h"

namespace content::ui {
namespace {

// `kBossSize` is 1.2 times this in both directions, so a place of that size keeps the proportions;
// change the two together.
constexpr Vec2 kSheet{400, 560};

constexpr Color kLine = Color::Hex(0x17131f);
constexpr Color kSkin = Color::Hex(0xf0b284);
constexpr Color kSkinShade = Color::Hex(0xcf8558);
constexpr Color kJacket = Color::Hex(0xff7a24);
constexpr Color kJacketShade = Color::Hex(0xd63f14);
constexpr Color kNavy = Color::Hex(0x2c3d6b);
constexpr Color kNavyShade = Color::Hex(0x182243);
constexpr Color kHair = Color::Hex(0xf2f3f7);
constexpr Color kHairShade = Color::Hex(0xaab1c4);
constexpr Color kShadow = Color::Hex(0x40140a, 0.25f);

void DrawBody(Artwork& art) {
  // Half an outline: the path starts and ends on x = 200 and its mirror image supplies the other
  // side, so a point at x = 44 comes back at 356.
  art.Symmetric(
      "M200 235 L150 238 C110 250 62 256 44 298 C28 340 22 400 26 440 L80 478 L74 566 "
      "L200 566",
      kJacket, kJacketShade);
  art.Symmetric("M200 240 L158 240 L170 400 L174 566 L200 566", kNavy, kNavyShade);
  art.Symmetric("M200 190 L160 190 L158 252 C168 282 186 292 200 292", kSkinShade.Shaded(0.85f),
                kSkin);
  art.Line("M168 282 C176 326 224 326 232 282", kGold, 5);
  art.Shape("M200 310 L211 317 L211 330 L200 337 L189 330 L189 317", kGold, kAccentLight);
  art.Paired([&] {
    art.Line("M122 262 C88 270 64 280 56 312 C49 340 44 370 43 400", kWhite, 12);
    art.Line("M126 276 C96 283 76 292 70 316 C63 343 58 370 57 396", kNavy, 6);
    art.Shape("M157 220 L120 248 L138 296 L150 294 L148 312 L169 340 C162 300 156 260 157 220",
              kNavy, kNavyShade);
    art.Line("M98 330 C104 355 106 380 106 402", kLine, 4);
    art.Line("M160 490 L163 566", kWhite, 5);
  });
  // The shadow of the folded arms. It has to be painted before them, so that the sleeves hide its
  // upper part.
  art.Patch("M80 478 L320 478 L322 508 C250 496 150 520 78 506", kShadow);
}

void DrawArms(Artwork& art) {
  // This hand goes down before the sleeves, which cover its open lower edge; painted later, it
  // would lie on top of them.
  art.Shape("M124 404 C122 380 108 362 88 360 C74 360 72 372 78 377 C68 380 69 392 76 395 L84 412",
            kSkin, kSkinShade);
  art.Line("M78 377 C88 376 96 380 102 386", kLine, 3);
  art.Shape("M374 420 C378 462 350 486 310 484 L130 474 L120 402 L290 396 C320 384 366 384 374 420",
            kJacketShade, kJacketShade.Shaded(0.85f));
  art.Shape("M26 420 C22 466 50 494 95 490 L262 454 L250 384 L110 404 C80 390 32 386 26 420",
            kJacket, kJacketShade);
  art.Line("M40 446 C52 464 72 468 96 464 L246 433", kWhite, 11);
  art.Line("M110 404 C104 412 96 418 84 420", kLine, 3);
  art.Shape(
      "M262 386 C280 364 305 350 330 354 C345 358 346 372 339 378 C351 384 349 398 341 402 "
      "C347 410 342 422 333 424 C320 440 295 448 272 446",
      kSkin, kSkinShade);
  art.Line("M339 378 C328 376 316 379 306 385", kLine, 3);
  art.Line("M341 402 C330 399 320 402 311 407", kLine, 3);
  // The cuff comes last because it hides the joint where the sleeve ends and the other hand
  // begins, around x = 250 to 272.
  art.Shape("M238 385 L262 380 L277 450 L253 456", kNavy, kNavyShade);
}

void DrawFace(Artwork& art) {
  art.Paired([&] {
    art.Shape("M134 136 C116 122 110 148 118 166 C122 178 130 183 138 178", kSkin, kSkinShade);
  });
  art.Symmetric("M200 62 C160 62 132 80 131 125 L132 175 C134 215 165 246 200 246", kSkin,
                Lerp(kSkin, kSkinShade, 0.6f));
  // The cap's shadow on the forehead. In the middle it reaches y = 117.5 while the brim painted
  // later ends at 105, so a strip of about 12 units stays visible; moving the brim means moving
  // this.
  art.Patch("M132 104 L268 104 L269 128 C230 114 170 114 131 128", kShadow);
  art.Symmetric(
      "M200 196 L166 192 C152 186 144 172 142 150 L141 108 L130 108 C128 140 128 170 131 "
      "192 C138 234 168 262 200 262",
      kHair.Shaded(0.92f), kHairShade);
  // The grin runs from x = 170 to 234, off centre, so it is drawn whole instead of mirrored. The
  // moustache follows it and covers its upper edge.
  art.Shape("M170 200 L234 196 C230 234 180 238 170 200", Color::Hex(0x5c1620), kLine);
  art.Patch("M173 202 L231 198 L227 212 C212 220 192 220 178 214", kWhite);
  art.Symmetric(
      "M200 181 C186 173 166 178 156 194 C153 200 150 205 144 208 C164 214 188 206 200 197", kHair,
      kHairShade);
  art.Patch("M194 140 L206 140 L217 171 C217 188 183 188 183 171", Lerp(kSkin, kSkinShade, 0.45f));
  art.Line("M186 164 C176 178 190 186 200 186 C210 186 224 178 214 164", kLine, 3.5f);
}

void DrawGlassesAndCap(Artwork& art) {
  art.Line("M130 131 L142 132 L194 134 C198 131 202 131 206 134 L258 132 L270 131", kLine, 5);
  art.Paired([&] {
    art.Shape("M195 132 C180 126 152 125 141 130 C138 150 146 166 164 165 C183 164 193 150 195 132",
              Color::Hex(0x141a33), Color::Hex(0x2f8fd0));
    art.Patch("M143 122 C152 111 176 111 191 120 L189 126 C174 120 156 120 143 122", kHair);
  });
  // The two glints stay outside `Paired`, since a mirrored one would lean the other way. The
  // second is the first moved 67 to the right.
  art.Line("M152 152 L167 133", kWhite.WithAlpha(0.6f), 5);
  art.Line("M219 152 L234 133", kWhite.WithAlpha(0.6f), 5);
  art.Symmetric("M200 24 C155 24 126 50 125 106 L200 96", kNavy, kNavyShade);
  art.Patch("M178 48 L192 48 L183 72 L169 72", kAccent);
  art.Patch("M197 48 L211 48 L202 72 L188 72", kWhite);
  art.Patch("M216 48 L230 48 L221 72 L207 72", kAccent);
  art.Symmetric("M200 82 C165 82 130 90 110 112 C114 121 128 117 140 113 C160 107 180 105 200 105",
                kJacket, kJacketShade);
}

Drawing& DrawBoss(RectTransform& rect) {
  Artwork art(kSheet, kLine, 4.5f);
  DrawBody(art);
  DrawArms(art);
  DrawFace(art);
  DrawGlassesAndCap(art);
  return art.ShowOn(rect.gameObject());
}

}  // namespace

RectTransform& Boss(Node parent, std::string name, const Placement& place) {
  return DrawBoss(Group(parent, std::move(name), place)).rect();
}

RectTransform& BossPortrait(Node parent, std::string name, const Placement& place) {
  const Sprite ground = Sprite::Box(8).Graded(Color::Hex(0x5878c4), kPanel).Outlined(kAccent, 4);
  Image& frame = Picture(parent, std::move(name), place, ground);
  // The margin equals the outline's width, which keeps the drawing off the frame's border.
  RectTransform& picture = Group(frame, "picture", Inside(4));
  picture.gameObject().Add<RectMask>();
  // The view counts y upward, unlike the paths: 260 to 550 here is y = 10 to 300 on the 560-high
  // sheet, from above the cap to the shoulders. It is 290 by 290, so a square frame does not
  // distort it.
  DrawBoss(picture).view = {{55, 260}, {345, 550}};
  return frame.rect();
}

BubbleParts SpeechBubble(Node parent, std::string name, std::string textName,
                         const Placement& place) {
  RectTransform& root = Group(parent, std::move(name), place);
  // Hidden before the animator is added, so that "Open" first plays when the game shows the
  // bubble.
  root.SetActive(false);
  Image& paper = Panel(root, "paper", Inside());
  paper.sprite = paper.sprite.Colored(kWhite).Outlined(kWhite, 0);
  // 66 wide and starting 44 outside the left edge, the tail overlaps the paper by 22. Both are
  // white without an outline, so no seam shows.
  Picture(root, "tail", At(kMidLeft, {-44, -16}, {66, 64}),
          Sprite::Polygon({{0, 0}, {1, 0.2f}, {1, 1}}));
  // Half of the 48-high tag stands above the bubble's top edge. The text's top margin of 34 clears
  // the 24 that hang inside.
  Tag(root, "speaker", "THE BOSS", At(kTopLeft, {52, 24}, {190, 48}));
  Text& text = Label(
      root, std::move(textName), "", Inside(56, 20, 50, 34),
      {.font = Font::kBold, .size = 44, .color = kPanel, .align = Align::kLeft, .wrap = true});
  // Runs when "Close" has ended; hiding the root any earlier would cut the fade short.
  const auto hide = [bubble = Ref<RectTransform>(root)] { bubble->SetActive(false); };
  return {root, text, OpenClose(root, Entrance::kPop, hide)};
}

}  // namespace content::ui
