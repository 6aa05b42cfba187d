/*
 * Builds the overlay for small canvases and measures the triangles, clip rectangles and textures
 * that come out, without comparing images. The helpers rebuild the overlay on each call, so they
 * see the widgets as they stand at that moment. Other tests check that layout follows a resize,
 * that glyph pages are shared and released, and that missing icons and fonts are reported.
 */
#include <cstdlib>
#include <set>

#include "platform/render/overlay.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets.h"
#include "support/fixtures.h"

namespace test {
namespace {

/// On a screen 1080 pixels high, so that a canvas unit is a pixel.
class DrawingTest : public RuntimeTest {
 protected:
  DrawingTest() { runtime.Resize(1920, 1080); }

  template <class T>
  T& Centered(Vec2 size) {
    return RectTransform::Create("widget", canvas.gameObject(), {.size = size})
        .gameObject()
        .Add<T>();
  }
  /// Square pixels drawn, each weighted by its alpha.
  float InkedArea() {
    BuildOverlay(overlay);
    float total = 0;
    for (std::size_t i = 0; i < overlay.indices.size(); i += 3) {
      const OverlayVertex& a = overlay.vertices[overlay.indices[i]];
      const OverlayVertex& b = overlay.vertices[overlay.indices[i + 1]];
      const OverlayVertex& c = overlay.vertices[overlay.indices[i + 2]];
      const glm::mat2 edges{b.position - a.position, c.position - a.position};
      // Half the determinant is the triangle's area, and 765 is 3 * 255, so the last factor is the
      // mean alpha of the corners from 0 to 1. An opaque triangle with legs of 10 counts 50.
      // Overlapping triangles count twice.
      total += std::abs(glm::determinant(edges)) / 2 * (a.color.a + b.color.a + c.color.a) / 765;
    }
    return total;
  }
  Rect InkedBox() {
    BuildOverlay(overlay);
    // Starts inside out, with the minimum at the far corner of the screen and the maximum at zero,
    // so that the first vertex sets both. It stays inside out if nothing is drawn.
    Rect box{Screen::Size(), {}};
    for (const OverlayVertex& vertex : overlay.vertices) {
      box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    return box;
  }

  /// The pictures that text was drawn from, held so that none can be mistaken for a later one.
  std::set<TexturePtr> GlyphPages() {
    BuildOverlay(overlay);
    std::set<TexturePtr> pages;
    for (const OverlayBatch& batch : overlay.batches) {
      pages.insert(batch.texture);
    }
    return pages;
  }

  Canvas& canvas = Canvas::Create("canvas");
  Overlay overlay;
};

constexpr char kDigits[] = "0123456789";

TEST_F(DrawingTest, ShapesCoverTheirAreaAtEveryFill) {
  using Fill = Image::Fill;
  struct Case {
    const char* name;
    Sprite sprite;
    Fill fill;
    float wholeArea;
  };
  // The slant takes 400 * tan(20°) = 145.6 off the width. The ring lies between radii 200 and 180,
  // and 200² - 180² = 380 * 20. The concave shape is half the box wide at every height, so a
  // vertical fill covers it evenly.
  const Case cases[] = {
      {"box", Sprite::Box(), Fill::kVertical, 400 * 400},
      {"slanted", Sprite::Slanted(20), Fill::kHorizontal, 400 * (400 - 145.6f)},
      {"pie", Sprite::Circle(), Fill::kRadial, kPi * 200 * 200},
      {"swept box", Sprite::Box(), Fill::kRadial, 400 * 400},
      {"ring", Sprite::Ring(20), Fill::kRadial, kPi * 380 * 20},
      {"concave", Sprite::Polygon({{0, 0}, {0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 1}, {0.5f, 0.5f}}),
       Fill::kVertical, 400 * 200},
  };
  auto& image = Centered<Image>(Vec2(400));
  for (const Case& test : cases) {
    image.sprite = test.sprite;
    image.fill = test.fill;
    for (const float amount : {0.0f, 0.25f, 0.75f, 1.0f}) {
      image.SetFillAmount(amount);
      // The tolerance is a share of the whole area and leaves room for round shapes made of
      // straight edges.
      EXPECT_NEAR(InkedArea() / test.wholeArea, amount, 0.01f) << test.name;
    }
  }
}

TEST_F(DrawingTest, LongTextShrinksOrWrapsToStayInside) {
  auto& label = Centered<Text>({300, 200});
  label.text = "Go around the city, find mission and complete it.";
  label.icon = "map-marker";
  label.size = 60;
  for (const bool wrap : {false, true}) {
    label.wrap = wrap;
    const Rect inked = InkedBox();
    const Rect room = label.rect().ScreenRect();
    // Clipping to the room, widened by 4 pixels, must change nothing, which means that all the ink
    // was inside already.
    EXPECT_EQ(inked.Within({room.min - 4.0f, room.max + 4.0f}), inked);
    // Keeps the text from passing by shrinking to almost nothing.
    EXPECT_GT(inked.Size().x, 200);
    // Unwrapped text stays one low line, while wrapped text must use more than half of the height
    // of 200.
    EXPECT_EQ(inked.Size().y > 100, wrap);
  }
}

TEST_F(DrawingTest, AnchorsFollowTheScreenAndMasksClipInPixels) {
  RectTransform& corner = RectTransform::Create(
      "corner", canvas.gameObject(), {Vec2(1), Vec2(1), Vec2(1), {-20, -40}, {200, 100}});
  corner.gameObject().Add<Image>();
  corner.gameObject().Add<RectMask>().padding = {10, 20, 30, 40};
  runtime.Resize(720, 540);
  BuildOverlay(overlay);
  // The canvas scales with the screen height, here 540 / 1080 = 0.5. The top right corner lies at
  // 720 - 10 and 540 - 20, and the size halves to 100 by 50.
  EXPECT_EQ(corner.ScreenRect(), (Rect{{610, 470}, {710, 520}}));
  // The padding runs left, bottom, right, top and is halved too: 610 + 5, 470 + 10, 710 - 15, 520
  // - 20.
  EXPECT_EQ(overlay.batches.at(0).clip, Vec4(615, 480, 695, 500));

  // Drawn once, then changed above: a stretched child follows at once.
  RectTransform& fill =
      RectTransform::Create("fill", corner.gameObject(), {Vec2(0), Vec2(1), Vec2(0), {}, {-20, 0}});
  fill.gameObject().Add<Image>();
  BuildOverlay(overlay);
  // Stretched from edge to edge, the size is an addition to the parent's: 200 - 20 = 180 wide.
  EXPECT_EQ(fill.LocalRect(), (Rect{{0, 0}, {180, 100}}));
  corner.SetSize({300, 50});
  // Read with no overlay built in between, so the new size must not depend on drawing.
  EXPECT_EQ(fill.LocalRect(), (Rect{{0, 0}, {280, 50}}));
  runtime.Resize(1080, 1080);
  BuildOverlay(overlay);
  // At scale 1 the corner spans 760 to 1060, and the fill starts at its left edge and ends 20
  // short of the right.
  EXPECT_EQ(fill.ScreenRect(), (Rect{{760, 990}, {1040, 1040}}));
}

TEST_F(DrawingTest, DigitsThatZoomInKeepToOnePageOfGlyphs) {
  auto& label = Centered<Text>({1600, 400});
  label.text = kDigits;
  label.size = 150;
  std::set<TexturePtr> pages;
  // About sixty scales in a row must not each bring glyphs on a new page; the set collects the
  // pages of all of them.
  for (float scale = 4; scale >= 1; scale -= 0.05f) {
    label.transform().SetLocalScale(scale);
    pages.merge(GlyphPages());
  }
  EXPECT_EQ(pages.size(), 1u);
}

TEST_F(DrawingTest, TheGlyphsOfAClosedSceneAreLetGoOf) {
  auto& label = Centered<Text>({1600, 400});
  label.text = kDigits;
  std::set<TexturePtr> before;
  for (float size = 20; size < 300; size += 10) {
    label.size = size;
    before.merge(GlyphPages());
  }
  // Makes sure that the old scene really filled several pages, without which the check at the end
  // would show little.
  ASSERT_GT(before.size(), 1u);
  Scenes::Add("Next", 1, [] {
    RectTransform::Create("widget", Canvas::Create("canvas").gameObject(), {.size = {400, 100}})
        .gameObject()
        .Add<Text>()
        .text = kDigits;
  });
  Scenes::Load("Next");
  // The scene change ends the old canvas and its label, so neither reference may be used from here
  // on.
  runtime.Frame();
  const std::set<TexturePtr> after = GlyphPages();
  ASSERT_EQ(after.size(), 1u);
  // As the old pages are still held in the set, a new page cannot share an address with one of
  // them.
  EXPECT_FALSE(before.contains(*after.begin()));
}

TEST_F(DrawingTest, AnUnknownIconIsReportedOnce) {
  Centered<Image>(Vec2(100)).sprite = Sprite::Icon("no-such-icon");
  // The overlay is built twice, yet the log below must hold a single error.
  EXPECT_EQ(InkedArea() + InkedArea(), 0);
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"There is no icon named \"no-such-icon\"."});
}

TEST_F(DrawingTest, AMissingFontIsRefusedByName) {
  const TempDir empty;
  // Points the font search at an empty folder, so that the first font required is missing.
  setenv("KERBLINE_FONTS", empty.Path().c_str(), 1);
  std::string line;
  try {
    RequireFonts();
  } catch (const std::runtime_error& error) {
    line = error.what();
  }
  unsetenv("KERBLINE_FONTS");
  // If nothing was thrown, the line is still empty and the search fails here.
  EXPECT_NE(line.find("RobotoCondensed-Regular.ttf cannot be read"), std::string::npos) << line;
}

}  // namespace
}  // namespace test
