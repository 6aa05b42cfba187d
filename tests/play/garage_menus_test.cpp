// The garage's menus, camera, settings and pop-ups.
#include "core/flow/scene_loader_manager.h"
#include "core/records/data_game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/services/services.h"
#include "platform/ui/widgets.h"
#include "support/garage.h"

namespace test {
namespace {

using GarageMenusTest = GarageTest;

TEST_F(GarageMenusTest, EveryScreenIsWholeOnEveryShapeAndEscapeLeavesIt) {
  // The sizes run from 4:3 through 16:9 to a very wide screen. Each is set before Enter, so the
  // garage starts afresh in that shape.
  for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2560, 1080}}) {
    options.runtime.screenWidth = width;
    options.runtime.screenHeight = height;
    Enter();
    for (const char* opener : {"OpenSettings", "openMapsButton", "QuestionMarkButton", "LookButton",
                               "OpenVisual", "OpenUpgrade", "ExitGameButton"}) {
      SCOPED_TRACE(fmt::format("{} at {}", opener, width));
      Use(opener);
      // With a menu open the main screen's button must be out of reach, which also shows that the
      // tap on the opener did something.
      EXPECT_FALSE(CanTap("Drive"));
      Overlay overlay;
      BuildOverlay(overlay);  // Logs an error for an icon that does not exist.
      for (const VisibleWidgets::LabelEntry& entry : VisibleWidgets::Collect().labels) {
        // Confining a rect to the screen leaves it unchanged only when no part of the label sticks
        // out.
        EXPECT_EQ(entry.rect.Within({{}, Screen::Size()}), entry.rect) << entry.label->text;
      }
      // The key is let go as well, so that Escape counts as a new press for the next opener.
      Do("key Escape down");
      Do("key Escape up");
      Wait(1);
      EXPECT_EQ(Label("mainTitleLabel"), "GARAGE");
      EXPECT_EQ(Label("txtSpeed"), "216");
      EXPECT_TRUE(CanTap("Drive"));
      EXPECT_TRUE(CanTap("rightArrow"));
    }
  }
}

TEST_F(GarageMenusTest, ADragSwingsTheCameraWithinItsLimitsUntilAMenuTakesItBack) {
  Enter();
  const Transform& pivot = *Garage().camera.cameraRotatePivot;
  // The second press moves the pointer that is already down, so the two together make a drag from
  // the middle. The long wait lets the camera come to rest before the release. The angles are
  // returned by value, because the pivot goes on changing.
  const auto drag = [&](const char* to) {
    Do("press cameraRotateButton 0.5 0.5");
    Wait(0.1f);
    Do(fmt::format("press cameraRotateButton {}", to));
    Wait(1.5f);
    Do("release cameraRotateButton");
    Wait(0.5f);
    return pivot.EulerAngles();
  };
  // Copied before the first drag, since the pivot is a live reference and would give the new angle
  // afterwards.
  const float yaw = pivot.EulerAngles().y;
  // A tenth of this screen is 1.78 units across, at 50 degrees each.
  EXPECT_NEAR(DeltaAngle(yaw, drag("0.6 0.5").y), 88.9f, 0.5f);
  // These two drags are long enough to run into the pitch limits, one at each end. Angles count
  // from 0 to 360, so 357.1 means 2.9 degrees below level.
  EXPECT_NEAR(drag("0.5 0.25").x, 49.9f, 0.11f);
  EXPECT_NEAR(drag("0.5 0.8").x, 357.1f, 0.11f);

  Use("OpenUpgrade");
  Use("BackButton");
  Wait(0.5f);
  // Comparing forward directions says nothing about roll, so the next check looks at the height of
  // the right-hand axis, which is zero only when the camera is not tilted sideways.
  EXPECT_LT(AngleBetween(pivot.Forward(), Euler(5, -145, 0) * kForward), 0.1f);
  EXPECT_NEAR(pivot.Right().y, 0, 0.001f) << "the upgrade view's tilt is gone";
}

TEST_F(GarageMenusTest, SettingsAreSavedAtOnceAndShownAtTheNextLaunch) {
  // The garage is looked up at each call, so the same check serves both launches.
  const auto occlusion = [] {
    return Garage().camera.myCamera->Get<AmbientOcclusionEffect>()->Enabled();
  };
  Enter();
  EXPECT_FALSE(occlusion());
  Use("OpenSettings");
  EXPECT_EQ(Label("cameraViewDistanceSliderLabel"), "40%");
  for (const char* choice : {"UseMile", "HighGraphics", "ActivateTiltController"}) {
    Tap(choice);
  }
  // Pressed just short of the right edge, which the slider must take as its full 100%, saved as a
  // multiplier of 1.15.
  Do("press cameraViewDistanceSlider 0.999 0.5");
  Wait(0.1f);
  Do("release cameraViewDistanceSlider");
  Wait(0.1f);
  // Read while the settings are still open, so the values cannot have waited for the menu to
  // close.
  EXPECT_EQ(Prefs::GetString(keys::kDistanceUnit), "Mile");
  EXPECT_EQ(Prefs::GetInt(keys::kCurrentControllerType), 2);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kCarViewDistanceMultiplier), 1.15f);

  // A second launch builds the garage anew from the save, so what is shown from here on was loaded
  // and not merely remembered.
  Enter();
  EXPECT_TRUE(occlusion());
  Use("OpenSettings");
  const garage::Settings& settings = Garage().settings;
  EXPECT_EQ(Label("KMHLabels"), "MPH");
  EXPECT_EQ(Label("cameraViewDistanceSliderLabel"), "100%");
  // The colours tell which controller is chosen: tilt must be lit and arrows must not, as type 2
  // was saved.
  EXPECT_EQ(settings.tiltActivateButton->color, settings.activeButtonColor);
  EXPECT_EQ(settings.arrowsActivateButton->color, settings.deactiveButtonColor);
  Tap("LowGraphics");
  EXPECT_FALSE(occlusion());
}

TEST_F(GarageMenusTest, TheRatingIsAskedForOnceADayAfterADriveUntilItIsGiven) {
  // Returns to the garage with a request, leaves the customization menu and tells whether the
  // rating pop-up came. With showCarRw the Back button is there at once; otherwise a menu has to
  // be opened first so that there is one to leave.
  const auto asksAfter = [this](OpenGaraWith request) {
    ComeBackWith(request);
    if (request != OpenGaraWith::showCarRw) {
      Use("OpenVisual");
    }
    Use("BackButton");
    Wait(1);
    return CanTap("Rate");
  };
  Enter();
  bool& newRate = DataGameManager::Instance->newRate;
  // Setting the flag again stands for a new day. The flag alone is not enough: the request without
  // a drive gets no pop-up, the one after a drive does, and the same request repeated does not.
  // After the rating is given, even a raised flag brings nothing.
  newRate = true;
  EXPECT_FALSE(asksAfter(OpenGaraWith::nothing));
  EXPECT_TRUE(asksAfter(OpenGaraWith::showCarRw));
  EXPECT_FALSE(asksAfter(OpenGaraWith::showCarRw));
  newRate = true;
  ASSERT_TRUE(asksAfter(OpenGaraWith::showCarRw));
  Use("Rate");
  newRate = true;
  EXPECT_FALSE(asksAfter(OpenGaraWith::showCarRw));
}

TEST_F(GarageMenusTest, TheTutorialsHintsLieOnTheButtonsThatLeadToTheGift) {
  using Steps = std::vector<std::pair<const char*, const char*>>;
  const struct {
    OpenGaraWith gift;
    Steps hintsAndButtons;
    const char* screen;
  } cases[] = {{OpenGaraWith::showSkin,
                {{"OpenCustomTut", "OpenVisual"},
                 {"OpenVinyl", "OpenVinyls"},
                 {"OpenPainVinyl", "OpenPlainVinyls"}},
                "Vinyls"},
               {OpenGaraWith::showWheel,
                {{"OpenCustomTut", "OpenVisual"}, {"OpenRim", "OpenRims"}},
                "Rims"}};
  const auto centerOf = [](const char* name) {
    return GameObject::Find(name)->Get<Control>()->rect().ScreenRect().Center();
  };
  Enter();
  for (const auto& tutorial : cases) {
    ComeBackWith(tutorial.gift);
    for (const auto& [hint, button] : tutorial.hintsAndButtons) {
      // The hint must cover its button to within 6 units between centres. The test then taps the
      // hint and not the button, so each hint has to lead on to the screen where the next pair
      // lies.
      EXPECT_LT(glm::distance(centerOf(hint), centerOf(button)), 6) << hint;
      Use(hint);
    }
    EXPECT_EQ(Garage().menus.currentCustomizationMenu, tutorial.screen);
    EXPECT_TRUE(CanTap("BackButton"));
  }
}

TEST_F(GarageMenusTest, HelpLeadsToTheBosssMessageAndTheMapToTheWorld) {
  Enter();
  for (const char* control :
       {"QuestionMarkButton", "newCareerButton", "CloseCareerCreatedParent"}) {
    Use(control);
  }
  EXPECT_TRUE(Label("messageLabel").starts_with("  This is your test car"));
  Use("CloseMessage");

  // Set to something recognisable beforehand, to show that going through the map leaves the drive
  // mode alone.
  TheManager.driveMode = DriveMode::timer;
  Use("openMapsButton");
  EXPECT_FALSE(CanTap("ClickedMapArrowRight"));
  // This name differs from the one above only in its first letter. It leaves the garage, and the
  // loader scene comes first, with the real destination held in sceneNameToLoad.
  Tap("OpenMapsButton");
  EXPECT_EQ(Scenes::ActiveName(), "SceneLoader");
  EXPECT_EQ(*SceneLoaderManager::sceneNameToLoad, "Freeroam");
  EXPECT_EQ(TheManager.driveMode, DriveMode::timer);
}

/// Refuses until it is told otherwise.
class StrictDevice : public Device {
 public:
  // Answers both the query and the request. The request calls exactly one callback before it
  // returns, so there is no pause in which the answer is pending.
  bool allows = false;

  std::string AppName() const override { return "Test"; }
  bool IsOnline() const override { return true; }
  void ShowToast(std::string_view /*text*/) override {}
  bool HasPermission(std::string_view /*name*/) const override { return allows; }
  void RequestPermission(std::string_view /*name*/, std::function<void()> granted,
                         std::function<void()> denied) override {
    allows ? granted() : denied();
  }
};

TEST_F(GarageMenusTest, ARefusedPermissionIsAskedForAgainAndAGrantedOneReloadsTheGarage) {
  Enter();
  EXPECT_FALSE(CanTap("AskPermissionButton"));
  // The test keeps a share of the device, so changing its answer later changes the one that the
  // game is using.
  const auto device = std::make_shared<StrictDevice>();
  SystemOf<Services>().device = device;
  // The panel is opened by hand, because entering the garage does not bring it up here.
  Show(Garage().Get<garage::CheckPermission>()->PermissionRequiredParent);

  Use("AskPermissionButton");
  EXPECT_EQ(Prefs::GetInt("DeniedPermission"), 1);
  EXPECT_NE(Label("permissionDeniedParent"), "");
  // Asking anew must replace the refusal text with the question, although the refusal has been
  // saved.
  Garage().StartRoutine(Garage().permission.AskFirstTime());
  Wait(0.5f);
  EXPECT_EQ(Label("permissionDeniedParent"), "");
  EXPECT_NE(Label("permissionAskParent"), "");

  device->allows = true;
  Use("AskPermissionButton");
  Wait(0.5f);
  // One opening came from Enter and the second from the reload that follows the grant.
  EXPECT_EQ(TheManager.mainGarageOpenedCount, 2);
  EXPECT_TRUE(CanTap("Drive"));
}

}  // namespace
}  // namespace test
