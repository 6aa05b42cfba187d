// The controls, the views and the pause screen of the open world.
#include "core/vehicle/vantor_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "support/drive.h"
#include "world/hud/steering.h"
#include "world/small/object_helpers.h"

namespace test {
namespace {

using DriveHud = DriveTest;

TEST_F(DriveHud, EverySchemeSteersByTouchAndByKeyWithTheGasHeld) {
  struct Scheme {
    const char* choice;
    std::vector<const char*> steerRight;
    const char* letGo;
  };
  const Scheme schemes[] = {
      {"ActivateSteeringController",
       {"press steeringWheelController 0.5 0.9", "press steeringWheelController 0.9 0.5",
        "press steeringWheelController 0.6 0.1"},
       "release steeringWheelController"},
      {"ActivateArrowsController", {"press rightButton"}, "release rightButton"},
      {"ActivateTiltController", {"tilt 0.8"}, "tilt 0"},
  };
  Begin(0);
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(scheme.choice);
    OpenSettings();
    Tap(scheme.choice);
    Resume();
    PutOnPlaza();
    // The pointers are compared, not the letters. Both come from the same array, so this holds for
    // the wheel and the arrows and leaves out tilt, where the keys are tried at the end instead.
    if (scheme.choice != schemes[2].choice) {
      Drive("Up Left", 1.5f);
      // The car sets off at a yaw of 90, so a left turn brings it below 80, and a right turn is
      // measured from 90 as well.
      EXPECT_LT(YawOf(Car().transform().Forward()), 80);
      PutOnPlaza();
    }
    Do("press gasButton");
    // The wheel is pulled round its rim from the top over the right to near the bottom, with a
    // short wait at each point so that the turn is followed step by step. The other schemes need a
    // single command.
    for (const char* command : scheme.steerRight) {
      Do(command);
      Wait(0.05f);
    }
    Wait(1.5f);
    EXPECT_GT(Car().speed, 15);
    EXPECT_GT(DeltaAngle(90, YawOf(Car().transform().Forward())), 8);
    Do(scheme.letGo);
    Do("release gasButton");
  }

  Launch("Freeroam");
  Wait(1.5f);
  EXPECT_FALSE(CanTap("rightButton")) << "the scheme is remembered";
  Drive("Left", 0.6f);
  EXPECT_LT(Car().steerInput, -0.3f) << "the keys stand in for a missing accelerometer";
}

TEST_F(DriveHud, KeysWorkThePedalsTheNitroTheLightsAndTheReset) {
  Begin(0, [] { Prefs::SetInt(std::string(kFirstCarID) + car_keys::kCurrentNitroLevel, 1); });
  PutOnPlaza();
  Drive("Down", 1.5f);
  EXPECT_EQ(Label("gearLabel"), "R");
  const float tank = Car().NoS;
  // The car may still be rolling backwards from the Down key, so this waits for forward drive and
  // some speed before the nitro is tried.
  TimeUntil("Up", [] { return Car().direction == 1 && Car().speed > 30; });
  Drive("Up Shift", 1);
  EXPECT_LT(Car().NoS, tank);
  EXPECT_NEAR(std::stof(Label("speedLabel")), Car().speed, 2);
  Drive("Space", 0.1f);
  EXPECT_EQ(Car().handbrakeInput, 1);

  PressKey("L");
  EXPECT_TRUE(TheManager.headLightsParent->ActiveInHierarchy());
  PutOnPlaza();
  TheManager.MoveCar(Position() + kUp * 1.5f, Euler(0, 90, 180));
  Wait(2);
  // Makes sure that the car does lie on its roof, as the reset would otherwise prove nothing.
  ASSERT_LT(Upright(), 0);
  PressKey("R");
  Wait(2);
  EXPECT_GT(Upright(), 0.95f);
}

TEST_F(DriveHud, EachPressOfTheGasCoughsAPuffThatClearsAway) {
  Begin(0);
  PutOnPlaza();
  const auto puffs = [] { return Car().chassis->GetAllInChildren<world::TimedDestroyer>().size(); };
  EXPECT_EQ(puffs(), 0u);
  Drive("Up", 0.2f);
  EXPECT_EQ(puffs(), 1u) << "a held pedal coughs once";
  // Letting go ends the press, so the next Up is a new one. The first puff is still there by then,
  // which makes two.
  Drive("", 0.1f);
  Drive("Up", 0.1f);
  EXPECT_EQ(puffs(), 2u);
  Drive("", 1.5f);
  EXPECT_EQ(puffs(), 0u);
}

TEST_F(DriveHud, EachViewRidesWithTheCarAndLeadsBackToTheChase) {
  Begin(0);
  const auto fromCar = [] {
    return glm::distance(TheManager.mainGamePlayCam->transform().Position(), Position());
  };
  for (const char* view : {"ChangeCamera", "UseInsideCamera", "UseCinematicCamera"}) {
    SCOPED_TRACE(view);
    PutOnPlaza();
    Tap(view);
    Drive("Up", 1);
    const bool outside = Menu().cameras.usingCinematicCamera;
    // The cinematic camera may be up to 8 away, while the other two views ride within 2. The chase
    // checked below is beyond 4, so it cannot be mistaken for one of those two.
    EXPECT_LT(fromCar(), outside ? 8 : 2);
    EXPECT_EQ(static_cast<bool>(GameObject::Find("mirror")), !outside);
    Keys("");
    PressKey("C");
    Wait(0.5f);
    EXPECT_EQ(Menu().cameras.currentCameraMode, "TPS");
    EXPECT_GT(fromCar(), 4);
  }
}

TEST_F(DriveHud, PauseFreezesTheCarAndItsSettingsTakeEffect) {
  Begin(0);
  // The car enters the pause at speed, so that standing still during it and moving on after it
  // both show.
  PutOnPlaza(60);
  PressKey("Escape");
  const Vec3 frozen = Position();
  TapWhenReady("NextSound");
  EXPECT_EQ(Label("txtNameSound"), "Redline Rush");
  EXPECT_TRUE(Menu().musicBGSource->IsPlaying());
  Tap("Setting");
  Wait(0.7f);
  for (const char* slide :
       {"cameraViewDistanceSlider 0.999", "soundFxSlider 0.001", "audioVolumeSlider 0.5",
        "arrowSensitivitySlider 0.999", "steeringWheelSensitivitySlider 0.001",
        "tiltSensitivitySlider 0.999"}) {
    const std::string words = slide;
    Do("press " + words + " 0.5");
    Wait(0.05f);
    // From "soundFxSlider 0.001" this leaves "soundFxSlider", as the release takes the name alone.
    Do("release " + words.substr(0, words.find(' ')));
    Wait(0.05f);
  }
  Tap("UseMile");
  EXPECT_NEAR(glm::distance(Position(), frozen), 0, 0.01f);
  EXPECT_FALSE(CanTap("gasButton"));

  PressKey("Escape");
  Wait(1);
  // Slides to 0.999 and 0.001 have to end at the very limits, as EXPECT_FLOAT_EQ forgives just a
  // few rounding steps; the slide to the middle gets a wider margin.
  EXPECT_FLOAT_EQ(TheManager.vantor_camera->TPSDistance, TheManager.stockCarViewDistance() * 1.75f);
  EXPECT_EQ(Menu().effectAudioSource->volume, 0);
  EXPECT_NEAR(Menu().musicBGSource->volume, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(world::ArrowsControlButton::sensitivity, 3.5f);
  EXPECT_FLOAT_EQ(Menu().controls.steeringWheelController->maxAngle, 1200);
  EXPECT_FLOAT_EQ(world::AccelerometerInputSetter::sensitivity, 1.55f);
  EXPECT_EQ(Label("speedUnitLabel"), "MPH");
  EXPECT_NEAR(std::stof(Label("speedLabel")), Car().speed * kMilesPerKilometre, 1);
  EXPECT_GT(glm::distance(Position(), frozen), 5);
}

TEST_F(DriveHud, TheTotalsAreCountedOnceAndSurviveQuitting) {
  Begin(0);
  PutOnPlaza(50);
  Drive("Up", 2);
  // Pausing and going on in mid-drive must not make distance or gas count twice.
  TapWhenReady("PauseGame");
  TapWhenReady("PlayGame");
  Drive("Up", 3);
  const float driven = Menu().statistics.driveKM;
  const float gas = World().gas;
  EXPECT_GT(driven, 0.05f);
  // A kilometre uses up 20 of gas, so 0.5 driven leaves 90.
  EXPECT_NEAR(gas, 100 - driven * 20, 0.01f);

  Launch("Freeroam");
  EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kDriveKM), driven);
  EXPECT_FLOAT_EQ(World().gas, gas);
}

TEST_F(DriveHud, TheGarageButtonBringsTheCarBackToWhereItStood) {
  Begin(0);
  PutOnPlaza();
  const Vec3 left = Position();
  Tap("PauseGame");
  TapWhenReady("GoBackGara");
  ASSERT_TRUE(WaitForScene("MainGarage"));
  Scenes::Load("Freeroam");
  Wait(3);
  EXPECT_LT(glm::distance(Position(), left), 2);
  // Being put back in the old place must not count as driving, so the total stays below 10 metres.
  EXPECT_LT(Menu().statistics.driveKM, 0.01f);
}

}  // namespace
}  // namespace test
