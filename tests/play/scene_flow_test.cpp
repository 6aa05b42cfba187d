/*
 * Plays the scene changes as a player would, by tapping, pressing and waiting, then reads labels,
 * tappable controls and component state. Each test launches the game and moves it on with timed
 * waits, so the checks hold only at the moment the preceding waits add up to. Changing one delay
 * shifts what every later check in the same test sees.
 */
#include "core/flow/intro.h"
#include "core/flow/scene_loader_manager.h"
#include "core/flow/scene_opener_button.h"
#include "core/flow/splash.h"
#include "core/keys.h"

#include "platform/render/overlay.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/widgets.h"
#include "support/play.h"

namespace test {
namespace {

class SceneFlowTest : public PlayTest {
 protected:
  template <class T>
  static T& The() {
    return *GameObject::FindAll<T>().at(0);
  }

  /// Every label can be drawn, and lies on the screen.
  static void ExpectWholeScreen() {
    Overlay overlay;
    BuildOverlay(overlay);
    for (const VisibleWidgets::LabelEntry& entry : VisibleWidgets::Collect().labels) {
      // Clipping a rectangle to the screen leaves it unchanged only if it was wholly inside.
      EXPECT_EQ(entry.rect.Within({{}, Screen::Size()}), entry.rect) << entry.label->text;
    }
  }
};

TEST_F(SceneFlowTest, AFirstLaunchTellsTheStoryAndEndsInTheGarage) {
  options.runtime.screenWidth = 1024;
  options.runtime.screenHeight = 768;
  Launch();
  Wait(4);
  EXPECT_NEAR(The<Splash>().fillImage->FillAmount(), 0.5f, 0.01f);
  ExpectWholeScreen();
  // Ends either when an ad could be closed or when the intro is already active, so it does not
  // depend on an ad being shown.
  ASSERT_TRUE(WaitUntil([this] { return Try("tap CloseAd") || Scenes::ActiveName() == "Intro"; }));
  ASSERT_TRUE(WaitForScene("Intro"));

  Wait(2);
  EXPECT_FALSE(CanTap("TapToContinue"));
  Wait(1.5f);
  // The prompt becomes tappable between 2 and 3.5 seconds into the scene. From then on each tap
  // uses up one line, so the text is empty after the last one.
  for (const std::string& line : The<UIGaraCtrl>().talk) {
    EXPECT_EQ(Label("talkText"), line);
    EXPECT_FALSE(CanTap("EnterCar"));
    ExpectWholeScreen();
    Tap("TapToContinue");
  }
  Wait(1.3f);
  EXPECT_EQ(Label("talkText"), "");

  const PlayerCtrl& player = The<PlayerCtrl>();
  Tap("EnterCar");
  // A repeated tap must not disturb the sequence that the first one started.
  Tap("EnterCar");
  Wait(4.3f);
  EXPECT_EQ(player.anim->CurrentClip(), "EnterCar");
  EXPECT_EQ(player.transform().Position(), player.player_2->transform().Position());
  const auto doorYaw = [&player] { return player.windown->transform().LocalEulerAngles().y; };
  // The door has to swing out to 48 degrees and be back at 0 by the time the background starts to
  // show.
  EXPECT_TRUE(WaitUntil([&] { return std::abs(doorYaw() - 48) < 0.01f; }, 2));
  ASSERT_TRUE(WaitUntil([&player] { return player.bg->alpha > 0; }));
  EXPECT_NEAR(doorYaw(), 0, 0.01f);
  EXPECT_EQ(player.cam->transform().Position(), player.cam->camera_3->transform().Position());
  EXPECT_FALSE(Prefs::HasKey(keys::kStory));
  EXPECT_TRUE(WaitForScene("MainGarage", 1.1f));
}

TEST_F(SceneFlowTest, AnOpenerLeadsThroughTheLoadingSceneEvenWhileTimeStandsStill) {
  Launch("Workbench");
  GameObject& opener = Canvas::Create("Opener", 1).gameObject();
  opener.Add<SceneOpenerButton>().sceneName = "Intro";
  // With the time scale at 0, the delay and the loading bar can only advance on unscaled time.
  Time::SetScale(0);
  Tap("Opener");
  Wait(0.9f);
  EXPECT_EQ(Scenes::ActiveName(), "Workbench");
  ASSERT_TRUE(WaitForScene("SceneLoader", 0.2f));
  EXPECT_EQ(Label("loadingText"), "0%");

  Wait(3.9f);
  const SceneLoaderManager& loader = The<SceneLoaderManager>();
  const float fill = loader.loadingBar->FillAmount();
  EXPECT_NEAR(fill, 0.58f, 0.05f);
  EXPECT_EQ(Label("loadingText"), FormatFixed(fill * 100) + "%");
  // The percentage travels with the bar: at a fill of 0.58 its centre lies 58% of the way across.
  EXPECT_NEAR(loader.loadingText->rect().ScreenRect().Center().x,
              loader.loadingBar->rect().ScreenRect().At(Vec2(fill)).x, 0.5f);
  ExpectWholeScreen();
  EXPECT_TRUE(WaitForScene("Intro", 0.2f));
}

TEST_F(SceneFlowTest, TheWorkbenchIsWorkedByFingersAndKeys) {
  Launch("Workbench");
  Wait(5);
  for (const Ref<GameObject> body : GameObject::FindAllWithTag("prop")) {
    // Accepts heights from 0.4 to 3.6.
    EXPECT_NEAR(body->transform().Position().y, 2, 1.6f);
  }
  Tap("OpenPanel");
  EXPECT_FALSE(CanTap("ClosePanel")) << "it is not revealed yet";
  EXPECT_NE(session->Execute("tap DropBodies").json.find("is covered"), std::string::npos);
  Wait(0.5f);
  ExpectWholeScreen();

  Do("press hueSlider 0 0.5");
  // A second press without a release drags the held finger, so the hue ends at 0.5 and not at 0.
  Do("press hueSlider 0.5 0.5");
  Do("release hueSlider");
  Do("key Escape down");
  Do("key Escape up");
  Wait(0.1f);
  EXPECT_NEAR(The<ColorSquare>().hue, 0.5f, 0.001f);
  Wait(0.4f);
  EXPECT_NE(Do("ui").find(R"({"name":"OpenPanel","rect":[640,585,153,113],"tappable":true})"),
            std::string::npos);
  EXPECT_TRUE(CanTap("OpenPanel#0"));
  EXPECT_FALSE(CanTap("OpenPanel#1"));
}

}  // namespace
}  // namespace test
