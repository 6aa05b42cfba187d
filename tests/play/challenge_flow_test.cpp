/*
 * Plays challenges in the running world as a player would: the car is put on a starter, the offer
 * is tapped or left to accept itself, the countdown reaches GO!, and the course is won or lost.
 * Results are read back from labels, from the manager's cash and from Prefs. The two sums of money
 * can differ for a while, as the manager's cash changes at once and Prefs with the next save.
 * Begin includes Touch and has to come before PassEveryCheckpoint, which needs a challenge under
 * way.
 */
#include <fstream>
#include <sstream>

#include "content/world/layout.h"
#include "support/world.h"
#include "world/challenge/course_parts.h"
#include "world/challenge/markers.h"
#include "world/guide/ui_tut_pos.h"
#include "world/keys.h"

namespace test {
namespace {

using namespace world;

class ChallengeFlowTest : public WorldTest {
 protected:
  /// With too little cash for any car, so that none is suggested.
  void SetUp() override {
    Enter([] { Prefs::SetInt(keys::kCash, kCash); });
  }

  // Empty when no starter matches. Touch dereferences the result, so the type and number it is
  // given have to exist in the world.
  static Ref<EventProperties> Starter(const std::string& type, const std::string& no = "0") {
    for (const Ref<EventProperties>& starter : GameObject::FindAll<EventProperties>()) {
      if (starter->eventType == type && starter->eventNo == no) {
        return starter;
      }
    }
    return {};
  }

  /// Drives onto a starter, and gives its values.
  ChosenEvent Touch(const std::string& type, const std::string& no = "0") {
    // Taken before the car arrives, because the starter can be gone once the challenge is won,
    // while its fee, prize and pose are still needed for comparison.
    const ChosenEvent event(*Starter(type, no));
    Place(event.triggerPose.position + kUp * 0.3f);
    Wait(0.1f);
    return event;
  }

  void WaitForGo() {
    ASSERT_TRUE(WaitUntil([this] { return Label("starterWaitLabel") == "GO!"; }, 15));
  }

  ChosenEvent Begin(const std::string& type) {
    const ChosenEvent event = Touch(type);
    Wait(0.6f);
    Tap("ButtonStartEvent");
    WaitForGo();
    return event;
  }

  void PassEveryCheckpoint() {
    // The collider is looked up on each pass, since it moves on as checkpoints are taken. The
    // limit of 200 passes, 20 seconds of waiting, keeps a stuck course from running forever.
    for (int passes = 0; Mc().challenge.undecided && passes < 200; ++passes) {
      Place(Mc().progress.checkpointCollider->transform().Position() + kUp * 0.5f);
      Wait(0.1f);
    }
  }

  bool Reported(const std::string& name) {
    std::stringstream events;
    // With no file or an empty one the text stays empty and the answer is false. The search is for
    // plain text, so a longer name containing this one also counts.
    events << std::ifstream(saveDir.Path() / "analytics.jsonl").rdbuf();
    return events.str().find(name) != std::string::npos;
  }

  static constexpr int kCash = 1000;
};

TEST_F(ChallengeFlowTest, AWinPaysTwiceAndPlacesTheNextLevel) {
  const ChosenEvent event = Begin(kTimeTrial);
  EXPECT_EQ(TheManager.cash, kCash - event.loseCash);
  EXPECT_EQ(Prefs::GetInt(keys::kCash), kCash) << "the fee is saved with the next save";
  PassEveryCheckpoint();
  // Winning saves the fee and the first prize together. With a fee of 50 and a prize of 200, the
  // saved cash goes from 1000 to 1150 here, and to 1350 after Continue.
  EXPECT_EQ(Prefs::GetInt(keys::kCash), kCash - event.loseCash + event.winCash);
  EXPECT_FALSE(CanTap("FinishedClaimAds")) << "it is still invisible";

  ASSERT_TRUE(WaitUntil([this] { return CanTap("FinishedContinue"); }));
  Wait(0.6f);
  EXPECT_EQ(Label("totalTxt"), std::to_string(2 * event.winCash));
  Tap("FinishedContinue");
  Try("tap FinishedContinue");
  Wait(1);
  EXPECT_EQ(Prefs::GetInt(keys::kCash), kCash - event.loseCash + 2 * event.winCash);
  EXPECT_EQ(Prefs::GetInt("TimeTrialLevel0"), 1);
  EXPECT_EQ(Prefs::GetInt(saved::kTotalWin), 1);
  EXPECT_EQ(Prefs::GetInt(saved::kTotalLose), 0);
  EXPECT_FALSE(event.trigger);
  EXPECT_GT(Starter(kTimeTrial)->winCash, event.winCash);
  EXPECT_TRUE(GameObject::FindAll<CheckPointKeeper>().empty());
  EXPECT_NEAR(CarPosition().z, event.triggerPose.position.z + 10, 1);
  // Allows the straight way from the start to the starter and 20 metres more, so the jumps between
  // checkpoints must not add to it.
  EXPECT_LT(Mc().statistics.driveKM * 1000,
            glm::distance(event.triggerPose.position, content::layout::kStart.position) + 20)
      << "neither the course nor the way back is distance driven";
  EXPECT_TRUE(Drivable());
}

TEST_F(ChallengeFlowTest, ClaimPaysTheBonusAThirdTime) {
  const ChosenEvent event = Begin(kParkour);
  PassEveryCheckpoint();
  TapAndWatchAd("FinishedClaimAds");
  Try("tap FinishedClaimAds");
  Wait(1);
  EXPECT_EQ(Prefs::GetInt(keys::kCash), kCash - event.loseCash + 3 * event.winCash);
  EXPECT_EQ(Prefs::GetInt("ParkourLevel0"), 1);
  EXPECT_TRUE(Drivable());
}

TEST_F(ChallengeFlowTest, ALossIsFinalRetryTakesTheFeeAgainAndLeaveKeepsTheStarter) {
  const ChosenEvent event = Begin(kTimeTrial);
  ASSERT_TRUE(WaitUntil([this] { return CanTap("RetryButton"); }, event.time + 5));
  EXPECT_EQ(Mc().progress.timeTrialTimerLabel->text, "00:00:00");
  // Loops over a copy, because frames run inside the loop and may change the challenge's own list.
  // The checkpoints are visited after the clock ran out, which must not turn the loss into a win.
  for (const Ref<GameObject>& checkpoint : std::vector(Mc().progress.checkpoints)) {
    Place(checkpoint->transform().Position() + kUp * 0.5f);
    Wait(0.1f);
  }
  EXPECT_EQ(Prefs::GetInt(saved::kTotalWin), 0);

  Tap("RetryButton");
  Try("tap RetryButton");
  WaitForGo();
  EXPECT_EQ(TheManager.cash, kCash - 2 * event.loseCash);
  // The retried run has to run out of time as well, which makes the two losses counted below.
  TapWhenReady("LeaveButton", event.time + 5);
  EXPECT_TRUE(Drivable());
  EXPECT_EQ(Prefs::GetInt(saved::kTotalLose), 2);
  EXPECT_TRUE(event.trigger && event.trigger->ActiveInHierarchy());
}

TEST_F(ChallengeFlowTest, ADiamondBuysTimeAndPauseLeavesTheChallenge) {
  TheManager.diamond = 1;
  const ChosenEvent event = Begin(kTimeTrial);
  TapWhenReady("ExtraTime");
  Tap("ExtraTime");
  EXPECT_NEAR(Mc().progress.timerClass->time, event.time + 5, 0.3f);
  // The default of -1 tells a saved 0 from a value that was never saved.
  EXPECT_EQ(Prefs::GetInt(keys::kDiamond, -1), 0);

  Tap("PauseGame");
  TapWhenReady("LeaveButton");
  EXPECT_TRUE(Drivable());
  EXPECT_FALSE(Mc().challenge.isEvent);
  EXPECT_TRUE(Gpm().trafficHolder->ActiveSelf());
}

TEST_F(ChallengeFlowTest, AnOfferIsRejectedOrAcceptsItselfAndIsNeverChargedTwice) {
  Touch(kTimeTrial);
  Wait(0.3f);
  Tap("CancelEventTrigger");  // While it is still sliding in.
  // Longer than an offer takes to accept itself, so a rejection that did not last would show as a
  // fee.
  Wait(6);
  EXPECT_EQ(TheManager.cash, kCash);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Reported("Popup_mission_event_reject"));

  const ChosenEvent event = Touch(kTimeTrial, "1");
  Touch(kParkour);  // It must not replace the offer.
  Wait(0.5f);
  EXPECT_EQ(Time::Scale(), 0.3f);
  EXPECT_EQ(Label("autoAcceptText"), "AUTOMATICALLY ACCEPT QUEST IN 3 SECONDS");
  // Counted from the touch, the waits add up to 4.2 seconds here and 4.7 after the next one; the
  // offer accepts itself between the two. The 6 seconds at the end give a second charge time to
  // show.
  Wait(3.5f);
  EXPECT_FALSE(Mc().challenge.isEvent);
  Wait(0.5f);
  EXPECT_TRUE(Mc().challenge.isEvent && Mc().challenge.Is(kTimeTrial));
  EXPECT_TRUE(Reported("Popup_mission_event_auto"));
  Wait(6);
  EXPECT_EQ(TheManager.cash, kCash - event.loseCash);
}

TEST_F(ChallengeFlowTest, AcceptingDuringTheSlideStartsOnceAndTheBossIntroducesIt) {
  // The session ends before its save is deleted, so that Launch starts without one and the boss
  // introduces the challenge.
  session = nullptr;
  std::filesystem::remove(saveDir.Path() / "save.db");
  Launch("Freeroam");
  Wait(2);
  Touch(kTimeTrial);
  Wait(0.3f);
  ASSERT_FALSE(Mc().offer.isAutoAccept) << "the slide is over";
  Tap("ButtonStartEvent");
  Wait(2);
  EXPECT_TRUE(Sees("Go through the checkpoints in the shortest time."));
  WaitForGo();
  EXPECT_EQ(Prefs::GetInt(keys::kCountMissionEnter), 1);
  EXPECT_TRUE(Drivable());
}

TEST_F(ChallengeFlowTest, ASpeedCameraPaysOnlyAtItsSpeed) {
  const ChosenEvent camera(*Starter(kSpeedCamera));
  const float required = camera.trigger->Get<SpeedCameraKeeper>()->requiredSpeed;
  const auto pass = [&](float kmh) {
    // Sets the car 8 units short of the camera, facing the way its pose faces and already at the
    // wanted speed, so that it passes within the wait.
    Place(camera.triggerPose.position - camera.triggerPose.rotation * kForward * 8.0f + kUp * 0.1f,
          ToEuler(camera.triggerPose.rotation).y, kmh);
    Wait(0.8f);
  };
  pass(required - 15);
  EXPECT_EQ(Label("tooSlowRequiredSpeedLabel"), std::to_string(RoundToInt(required)));
  EXPECT_EQ(TheManager.cash, kCash);

  pass(required + 15);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(camera.trigger);
  TapAndWatchAd("ClaimAdsCapturedSpeed");
  EXPECT_EQ(Prefs::GetInt(keys::kCash), kCash + 2 * camera.winCash);
  EXPECT_EQ(Prefs::GetInt("SpeedCameraLevel0"), 1);
  EXPECT_GT(Prefs::GetInt(keys::kLevelPoint), 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(CanTap("ContinueCapturedSpeed"));
}

TEST_F(ChallengeFlowTest, TheBossOffersAChallengeAfterAMinute) {
  Wait(55);
  EXPECT_FALSE(CanTap("MoreDetails"));
  ASSERT_TRUE(WaitUntil([this] { return CanTap("MoreDetails"); }));
  Wait(1);
  Tap("MoreDetails");
  Wait(1.5f);
  Tap("ButtonStartEvent");
  WaitForGo();
}

TEST_F(ChallengeFlowTest, EachSeriesLeadsFromTheGarageToOneChallengeAfterAnother) {
  const struct {
    const char* card;
    const char* type;
  } series[] = {{"TimerMode", kTimeTrial}, {"DriftMode", kDriftExtreme}, {"ParkourMode", kParkour}};
  for (const auto& [card, type] : series) {
    EditSave([] {
      Prefs::SetInt(keys::kStory, 1);
      Prefs::SetInt(keys::kCash, kCash);
      Prefs::SetInt(saved::kTutPoint, 0);
    });
    Launch("MainGarage");
    Wait(1);
    TapAtRest(card);
    ASSERT_TRUE(WaitForScene("Freeroam"));
    WaitForGo();
    EXPECT_TRUE(Mc().challenge.Is(type));
    EXPECT_FALSE(Mc().uiTutPos->gameObject().ActiveSelf()) << "the series began before the marker";
    // A copy of the number, as the properties hold another one when the next challenge has begun.
    const std::string first = Mc().challenge.eventProperties.eventNo;
    Do("autopilot 180");
    TapAtRest("FinishedContinue");
    Wait(2);
    // No starter is touched here: Continue must lead to the next challenge by itself.
    WaitForGo();
    EXPECT_TRUE(Mc().challenge.Is(type));
    EXPECT_NE(Mc().challenge.eventProperties.eventNo, first);
    EXPECT_TRUE(Drivable());
    for (const Ref<GameObject>& door : Mc().garageReturn.garaCheckPoint) {
      EXPECT_FALSE(door->ActiveSelf())
          << door->name << " would end the " << type << " in the garage";
    }
  }
}

TEST_F(ChallengeFlowTest, TheTutorialMarkerStepsAsideForAChallengeAndReturnsAfterAWin) {
  Prefs::SetInt(saved::kTutPoint, 1);
  UITutPos& marker = *Mc().uiTutPos;
  marker.ActiveTut();
  ASSERT_TRUE(marker.gameObject().ActiveSelf());
  Begin(kTimeTrial);
  EXPECT_FALSE(marker.gameObject().ActiveSelf());
  PassEveryCheckpoint();
  TapAtRest("FinishedContinue");
  Wait(2);
  EXPECT_TRUE(marker.gameObject().ActiveSelf());
  EXPECT_NE(Label("distanceTxt"), "");
}

TEST(TimerTest, ShowsMinutesSecondsAndHundredthsUpTo99) {
  EXPECT_EQ(FormatTimer(75.5f), "01:15:50");
  // Hundredths are cut, not rounded: 59.996 seconds give 99, where rounding would give 100 and
  // need a third digit.
  EXPECT_EQ(FormatTimer(59.996f), "00:59:99");
}

}  // namespace
}  // namespace test
