/*
 * Feeds fingers and keys through InputFeed to controls on a canvas and checks what reaches them.
 * Recorded controls append their name and event to one shared list; Frame runs one frame, hands
 * the list over and empties it, so an expectation sees what came since the last Frame. The
 * comparisons are exact, so the order of events counts as much as the events themselves.
 */
#include "platform/input/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui.h"
#include "support/fixtures.h"

namespace test {
namespace {

using Calls = std::vector<std::string>;

/// On a screen 1080 pixels high, so that a canvas unit is a pixel.
class TouchTest : public RuntimeTest {
 protected:
  TouchTest() { runtime.Resize(1920, 1080); }

  /// A square 200 across whose centre is at `center` from the parent's bottom left.
  GameObject& Square(Vec2 center, Ref<GameObject> parent = {}) {
    // Both anchors sit at the parent's bottom left and the pivot in the square's middle, so a
    // centre of (200, 200) covers 100 to 300 both ways. An empty parent stands for the canvas.
    const Placement place{Vec2(0), Vec2(0), Vec2(0.5f), center, Vec2(200)};
    return RectTransform::Create("square", parent ? *parent : canvas.gameObject(), place)
        .gameObject();
  }
  template <class T = Control>
  T& Recorded(GameObject& object, const std::string& name) {
    T& control = object.Add<T>();
    control.onPress = [this, name](bool down) { calls.push_back(name + (down ? " down" : " up")); };
    control.onClick = [this, name] { calls.push_back(name + " click"); };
    return control;
  }
  /// Runs a frame and gives what the controls received.
  Calls Frame() {
    runtime.Frame();
    return std::exchange(calls, {});
  }
  Calls Tap(Vec2 pixel) {
    InputFeed::FingerDown(0, pixel);
    InputFeed::FingerUp(0);
    return Frame();
  }

  Canvas& canvas = Canvas::Create("canvas");
  Calls calls;
};

TEST_F(TouchTest, FingersHoldTheirOwnControlsAndClickOnlyWhereTheyBegan) {
  Recorded(Square({200, 200}), "gas");
  const Control& wheel = Recorded(Square({800, 200}), "wheel");
  InputFeed::FingerDown(1, {800, 200});
  InputFeed::FingerDown(2, {200, 200});
  EXPECT_EQ(Frame(), (Calls{"wheel down", "gas down"}));

  InputFeed::FingerMove(1, {1200, 300});
  // Finger 2 stays inside its square, which ends at 300, so its lift is a click. Finger 1 leaves
  // the wheel's square, yet the wheel goes on following it, and its later lift at 1200 is a
  // release without a click.
  InputFeed::FingerMove(2, {260, 200});
  InputFeed::FingerUp(2);
  EXPECT_EQ(Frame(), (Calls{"gas up", "gas click"}));
  EXPECT_EQ(wheel.Pointer(), Vec2(1200, 300));
  InputFeed::FingerUp(1);
  EXPECT_EQ(Frame(), Calls{"wheel up"});
}

TEST_F(TouchTest, AClickReachesWhatIsSetOnAControlAfterItWasFirstClicked) {
  struct Counted : Control {
    void OnClick() override { ++clicks; }
    int clicks = 0;
  };
  Control& plain = Square({200, 200}).Add<Control>();
  Counted& counted = Square({600, 200}).Add<Counted>();
  // These taps come before plain has a handler, so a control that remembered having none at its
  // first click would miss the one set below.
  for (int tap = 0; tap < 2; ++tap) {
    Tap({200, 200});
    Tap({600, 200});
  }
  EXPECT_EQ(counted.clicks, 2);
  plain.onClick = [this] { calls.push_back("plain click"); };
  EXPECT_EQ(Tap({200, 200}), Calls{"plain click"});
  InputFeed::FingerDown(0, {200, 200});
  InputFeed::FingerMove(0, {450, 200});
  InputFeed::FingerUp(0);
  EXPECT_EQ(Frame(), Calls{}) << "it lifted elsewhere";
}

TEST_F(TouchTest, OnlyWhatCanBeSeenOnTopIsTouched) {
  GameObject& holder = Square({200, 200});
  auto& group = holder.Add<CanvasGroup>();
  auto& mask = holder.Add<RectMask>();
  // Made after the holder, it would lie over it; index 0 puts it beneath.
  Recorded(Square({200, 200}), "behind").transform().SetSiblingIndex(0);
  Control& front = Recorded(Square({100, 100}, holder), "front");
  const auto reached = [this] {
    const Calls got = Tap({150, 200});
    return got.empty() ? "nothing" : got.back();
  };

  EXPECT_EQ(reached(), "front click");
  // Moves the mask's left edge from 100 to 160, so the tap at 150 falls outside it.
  mask.padding.x = 60;
  EXPECT_EQ(reached(), "behind click");
  mask.padding.x = 0;
  group.alpha = 0;
  EXPECT_EQ(reached(), "behind click");
  group.alpha = 1;
  group.blocksRaycasts = false;
  EXPECT_EQ(reached(), "behind click");
  group.blocksRaycasts = true;
  // A control that is switched off still stops the touch, unlike one that is masked, faded out or
  // in a group that blocks nothing.
  front.interactable = false;
  EXPECT_EQ(reached(), "nothing");
  front.interactable = true;
  // A picture lets touches through unless it blocks them, and of two canvases in the same place
  // the one built later is on top.
  Canvas::Create("glass", 1).gameObject().Add<Image>().blocksTouches = false;
  EXPECT_EQ(reached(), "front click");
  Canvas::Create("beside", 0).gameObject().Add<Image>().blocksTouches = true;
  EXPECT_EQ(reached(), "nothing");
}

TEST_F(TouchTest, HidingOrLosingFocusReleasesWithoutAClick) {
  Control& pedal = Recorded(Square({200, 200}), "pedal");
  pedal.BindKeys({"Up"});
  InputFeed::FingerDown(0, {200, 200});
  Frame();
  pedal.SetActive(false);
  EXPECT_EQ(Frame(), Calls{"pedal up"});

  pedal.SetActive(true);
  InputFeed::Key("Up", true);
  Frame();
  InputFeed::ReleaseAll();
  EXPECT_EQ(Frame(), Calls{"pedal up"});
  EXPECT_EQ(Input::AxisRaw("Vertical"), 0);
}

TEST_F(TouchTest, AKeyIsAFingerOnAControlThatCanBeReached) {
  Recorded(Square({200, 200}), "gas").BindKeys({"Up", "W"});
  Recorded<Button>(Square({600, 200}), "resume").BindKeys({"Escape"});
  GameObject& cover = Canvas::Create("cover", 1).gameObject();
  cover.Add<Image>().blocksTouches = true;

  InputFeed::Key("Up", true);
  InputFeed::Key("Escape", true);
  EXPECT_EQ(Frame(), Calls{});
  cover.SetActive(false);
  EXPECT_EQ(Frame(), Calls{"gas down"}) << "a held key presses a pedal, but not a button";

  InputFeed::Key("w", true);
  InputFeed::Key("Up", false);
  EXPECT_EQ(Frame(), Calls{}) << "the second key still holds it";
  InputFeed::Key("W", false);
  InputFeed::Key("Escape", false);
  // Let go and pressed again within one frame, which the button must still take as a new press.
  InputFeed::Key("Escape", true);
  EXPECT_EQ(Frame(), (Calls{"gas up", "gas click", "resume down"}));
}

TEST_F(TouchTest, SteeringKeysFeedTheAxisAndStandInForTilt) {
  InputFeed::Key("D", true);
  Wait(0.1f);
  // The axis climbs by about 3 a second, so a tenth of a second gives 0.3, and it stops at 1.
  EXPECT_NEAR(Input::Acceleration().x, 0.3f, 0.01f);
  Wait(1);
  EXPECT_EQ(Input::Axis("Horizontal"), 1);
  InputFeed::Key("D", false);
  InputFeed::Key("Left", true);
  Frame();
  // One frame is enough to change sides: gliding down from 1 at 3 a second would take a third of a
  // second to reach 0.
  EXPECT_LT(Input::Axis("Horizontal"), 0);
  // A key is held by any spelling of its name, and a repeat is let go with it.
  InputFeed::Key("Keypad 1", true);
  InputFeed::Key("Left", true);
  Frame();
  for (const char* name : {"left", "Left", "LEFT", " left", "keypad1", "KeyPad 1"}) {
    EXPECT_TRUE(Input::Key(name)) << name;
  }
  EXPECT_FALSE(Input::Key("d"));
  EXPECT_FALSE(Input::Key("keypad2"));
  InputFeed::Key("left", false);
  Frame();
  EXPECT_FALSE(Input::Key("Left"));
  EXPECT_TRUE(Input::Key("Keypad1"));
}

TEST_F(TouchTest, ASliderFollowsItsFingerInAnyWorldScale) {
  // The canvas is 10 world units high over 1080 pixels, with the origin at the screen's middle, so
  // the top centre (960, 1080) is (0, 5, 0).
  Canvas& garage = Canvas::Create("garage", 1, 10);
  auto& slider = Square({300, 540}, garage.gameObject()).Add<Slider>();
  InputFeed::FingerDown(0, {250, 540});
  Frame();
  EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
  InputFeed::FingerMove(0, {960, 1080});
  Frame();
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_EQ(slider.PointerInWorld(), Vec3(0, 5, 0));
}

TEST_F(TouchTest, AListTakesADragFromItsRowAndCoastsToItsEnd) {
  auto& list = Square({200, 200}).Add<ScrollView>();
  // The content hangs from the list's top edge at 300 and is 500 high, so it reaches down to -200.
  // The row's centre, 400 above that, is at 200, in the middle of the view.
  list.content = RectTransform::Create("content", list.gameObject(),
                                       {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 500}});
  Recorded<Button>(Square({100, 400}, list.content->gameObject()), "row");
  InputFeed::FingerDown(0, {200, 150});
  EXPECT_EQ(Frame(), Calls{"row down"});
  InputFeed::FingerMove(0, {230, 190});
  EXPECT_EQ(Frame(), Calls{"row up"});
  InputFeed::FingerMove(0, {230, 230});
  Frame();
  // The whole upward path since the press counts, 230 - 150 = 80, and the sideways part does not.
  EXPECT_EQ(list.content->AnchoredPosition(), Vec2(0, 80));

  InputFeed::FingerUp(0);
  Wait(3);
  EXPECT_EQ(calls, Calls{});
  // 500 of content in a view of 200 leaves 300 to scroll, where the coasting stops.
  EXPECT_EQ(list.content->AnchoredPosition(), Vec2(0, 300));
}

TEST_F(TouchTest, ACarouselSettlesOnTheNearestChild) {
  auto& carousel = Square({600, 200}).Add<ScrollView>();
  carousel.horizontal = true;
  carousel.vertical = false;
  carousel.centerOnChild = true;
  carousel.content = RectTransform::Create("content", carousel.gameObject(),
                                           {{0, 0}, {0, 1}, {0, 0.5f}, {}, {600, 0}});
  for (const float x : {100, 300, 500}) {
    Square({x, 100}, carousel.content->gameObject());
  }
  InputFeed::FingerDown(0, {650, 200});
  InputFeed::FingerMove(0, {520, 200});
  Wait(0.5f);
  InputFeed::FingerUp(0);
  Wait(2);
  // Dragging 130 to the left puts the children at -30, 170 and 370, with the view's middle at 100.
  // The second is nearest, and centring it needs the content at 100 - 300 = -200.
  EXPECT_EQ(carousel.CenteredObject(), carousel.content->gameObject().Child(1));
  EXPECT_NEAR(carousel.content->AnchoredPosition().x, -200, 0.01f);
}

}  // namespace
}  // namespace test
