/*
 * Places panels and opens a pop-up in a running scene, then compares the rectangles and the logged
 * deals that come out.
 */
#include "content/ui/kit.h"

#include "support/fixtures.h"

namespace test {
namespace {

namespace ui = content::ui;

using KitTest = RuntimeTest;

TEST_F(KitTest, ASlideInIsInItsPlaceOrWhollyOffAScreenOfAnyShape) {
  struct Case {
    Placement place;
    Vec2 shown;
    Vec2 hidden;
  };
  const Case cases[] = {
      {ui::At(ui::kCenter, {}, {900, 400}), {0, 0}, {1000, 0}},
      {ui::At(ui::kBottomLeft, {200, 0}, {700, 600}), {200, -200}, {-500, -200}},
      {ui::BottomRow(0, 700), {0, 0}, {0, -600}},
      {ui::At(ui::kTop, {0, -100}, {800, 200}), {0, 285}, {0, 1000}},
  };
  Canvas& canvas = Canvas::Create("canvas");
  for (const Case& test : cases) {
    RectTransform& slide = ui::SlideIn(canvas, "slide", test.place, test.shown, test.hidden);
    // The plain group at the same place is the yardstick, so the expected rectangle follows the
    // screen width too.
    const RectTransform& wanted = ui::Group(canvas, "wanted", test.place);
    // At 1080 high these widths give shapes of roughly 2.37:1 and 4:3.
    for (const int width : {2560, 1440}) {
      runtime.Resize(width, 1080);
      slide.SetAnchoredPosition(test.hidden);
      runtime.Frame();
      EXPECT_TRUE(slide.ScreenRect().Within({{}, Screen::Size()}).Empty());
      slide.SetAnchoredPosition(test.shown);
      runtime.Frame();
      EXPECT_EQ(slide.ScreenRect(), wanted.ScreenRect());
    }
  }
}

TEST_F(KitTest, OneDealIsStruckEachTimeAPopUpIsShown) {
  const ui::PopUpParts ask = ui::PopUp(Canvas::Create("canvas"), "ask", "BUY?", "cart", {800, 500});
  std::string deals;
  const ui::Action yes = ui::OneDeal(ask.root, [&deals] { deals += "y"; });
  const ui::Action no = ui::OneDeal(ask.root, [&deals] { deals += "n"; });
  ask.root.SetActive(true);
  yes();
  // Both actions share the lock of one root: half a second after the first deal, neither the same
  // button nor the other one may strike again.
  Wait(0.5f);
  yes();
  no();
  // Hiding and showing the pop-up lifts the lock at once.
  ask.root.SetActive(false);
  ask.root.SetActive(true);
  no();
  EXPECT_EQ(deals, "yn");

  // Left open, the lock lapses by itself within two seconds.
  Wait(2);
  yes();
  EXPECT_EQ(deals, "yny") << "a pop-up that stayed open must not be stuck";
}

}  // namespace
}  // namespace test
