/*
 * Runs the opening of a challenge and clears up after it. The four public starts pass a
 * `CourseType` to the shared `Run`, which prepares the world, lays the course, puts the car at its
 * start point and counts the player in. The countdown is a routine of its own beside `Run`, so
 * `Halt` has to stop both. Afterwards `PutAway` hides what belongs to the run, and `Remove`
 * destroys the course.
 */
#include "world/challenge/course.h"

#include "world/challenge/course_parts.h"
#include "world/game_play_manager.h"
#include "world/guide/boss_ctrl.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/hud/pedals.h"
#include "world/keys.h"
#include "world/menu_controller.h"
#include "world/player.h"

namespace world {

/// What the four starts do differently.
struct CourseType {
  // Returns the course it has laid, whose root must carry a `CheckPointKeeper` with a start point,
  // since `PlaceCar` reads it unchecked.
  Ref<GameObject> (Course::*setUp)();
  void (Course::*handOver)();
  const char* firstPlayKey;
  BossStart intro;
  int introSeconds;
};

namespace {

// Seconds.
constexpr float kBehindLoading = 1;
constexpr float kBeforeCount = 0.5f;
// Half a second before the count and one second each for "3", "2" and "1": the moment of "GO!"
// when no introduction delays the countdown.
constexpr float kUntilHandOver = 3.5f;
// Counted from the start of the introduction. The tutorial stays for 3 seconds, so it closes at 5
// + 3 = 8, just as the parkour's 8 seconds of introduction end.
constexpr int kUntilReturnTutorial = 5;

// Called both by `Run` and by the countdown at "GO!", so it has to bear being called twice.
void HandCarOver(MenuController& mc) {
  HoldCar(false);
  mc.controls.gasButton->Pressed();
}

}  // namespace

Routine Course::StartTimeTrial() {
  // Static, because `Run` is a coroutine that holds only a reference to it and reads it again
  // after its waits. A local would be gone by then.
  static constexpr CourseType kType{&Course::SetUpTimeTrial, &Course::HandOverTimeTrial,
                                    saved::kFirstTimer, BossStart::firtsTime, 5};
  return Run(kType);
}

Routine Course::StartParkour() {
  static constexpr CourseType kType{&Course::SetUpParkour, &Course::HandOverParkour,
                                    saved::kFirstParkua, BossStart::firstParkua, 8};
  return Run(kType);
}

Routine Course::StartDriftExtreme() {
  static constexpr CourseType kType{&Course::SetUpDriftExtreme, &Course::HandOverDriftExtreme,
                                    saved::kFirstDrift, BossStart::firstDrift, 5};
  return Run(kType);
}

Routine Course::StartParking() {
  static constexpr CourseType kType{&Course::SetUpParking, nullptr, saved::kFirstParking,
                                    BossStart::firstParking, 5};
  return Run(kType);
}

Routine Course::Run(const CourseType& type) {
  // The loading screen covers this second, so the world changes out of sight. It is real time
  // because the time scale is not set until `SetUpWorld`.
  co_await WaitRealSeconds(kBehindLoading);
  SetUpWorld();
  PlaceCar(*(this->*type.setUp)());
  // Set only once the course is laid and the car is on it. Until then, wins, losses and payments
  // for boosts are turned away.
  mc.challenge.undecided = true;
  CountIn(type);
  co_await WaitSeconds(kUntilHandOver);
  // Parking has nothing of its own to hand over.
  if (type.handOver) {
    (this->*type.handOver)();
  }
  HandCarOver(mc);
}

void Course::SetUpWorld() {
  Resources::UnloadUnused();
  mc.StartRoutine(mc.recovery.KeepCarSamePlace());
  Hide(mc.gpm->trafficHolder, mc.hud.topBarParent, mc.hud.freeroamParent,
       TheManager.currentEventParent);
  mc.cameras.DisableBlur();
  Time::SetScale(1);
  mc.EnableCarSounds(true);
  TheManager.RefillNOSTank();
  mc.pause.ShowVariant(true);
}

void Course::PlaceCar(const GameObject& course) {
  const EventValues& event = mc.challenge.eventProperties;
  // The region comes before the car, so that there is ground at the start point.
  mc.challenge.CheckMapEnterEvent(event.eventType, event.eventNo);
  startPoint = course.Get<CheckPointKeeper>()->startPoint;
  mc.statistics.CarryCar(startPoint->GetPose());
  StopCar();
  CarCamera().transform().SetRotation(startPoint->Rotation());
  // Clears the "GO!" of the run before, which would otherwise show until the first count.
  starterWaitLabel->text.clear();
  Show(starterWaitParent);
  mc.controls.ResetCarInputs();
  Car().canControl = false;
}

void Course::CountIn(const CourseType& type) {
  int delay = 0;
  if (!Prefs::HasKey(type.firstPlayKey)) {
    // Written before the introduction plays, so it is not repeated even if the player gives up
    // during it.
    Prefs::SetInt(type.firstPlayKey, 1);
    delay = type.introSeconds;
    mc.bossCtrl->OpenAnim(true);
    mc.bossCtrl->SetText(type.intro);
    mc.bossCtrl->MoveCamToCheckPoint();
    if (mc.challenge.Is(kParkour)) {
      mc.progress.OpenReturn(kUntilReturnTutorial);
    }
  }
  countdownCo = mc.StartRoutine(CountDownChallenge(delay));
  // The HUD waits for the introduction too: after 8 seconds of it, the HUD opens at 8 +
  // `kHudReturnDelay`.
  mc.gamePlayParent->Open(static_cast<float>(delay) + kHudReturnDelay);
}

Routine Course::CountDownChallenge(int time) {
  if (time > 0) {
    co_await WaitSeconds(static_cast<float>(time));
  }
  // Shown and held again here because `PlaceCar` did so before the introduction, which may have
  // lasted seconds.
  Show(starterWaitParent);
  Car().canControl = false;
  co_await WaitSeconds(kBeforeCount);
  ShowCount("3", "Audios/Three");
  co_await WaitSeconds(1);
  ShowCount("2", "Audios/Two");
  co_await WaitSeconds(1);
  ShowCount("1", "Audios/One");
  co_await WaitSeconds(1);
  HandCarOver(mc);
  ShowCount("GO!", "Audios/Go");
  co_await WaitSeconds(1);
  Hide(starterWaitParent);
}

void Course::ShowCount(const char* text, const char* clipPath) {
  mc.effectAudioSource->PlayOneShot(Resources::Load<AudioClip>(clipPath));
  starterWaitLabel->text = text;
  for (const Ref<GameObject>& object :
       {starterWaitParent, Ref<GameObject>(starterWaitLabel->gameObject())}) {
    TheManager.AlphaTweener(object);
    TheManager.ScaleTweener(object);
  }
}

// Clearing `undecided` is what makes an ending final, as the win, the loss and `Pay` all test it.
// The timer is only hidden, which also keeps `BuyTime` from adding to it.
void Course::Halt() {
  mc.challenge.undecided = false;
  mc.challenge.eventCo.Stop();
  countdownCo.Stop();
  mc.progress.parkingWin.Stop();
  Hide(starterWaitParent, mc.progress.timerObject);
}

void Course::PutAway() {
  CourseProgress& progress = mc.progress;
  Hide(progress.checkpointCollider, timeTrialParent, parkingParent, progress.timeTrialDashboard,
       progress.parkourDashboard, progress.parkingDashboard, progress.returnParkourButton,
       mc.gpm->allGatesLockedParent);
  Show(resetCarButton);
  mc.boosts.PutAway();
  // The exchange makes this happen once, and only after a drift, so other types leave the handling
  // untouched.
  if (std::exchange(mc.scoring.driftEventMode, false)) {
    TheManager.driftExtremeMode = false;
    SetDriftMode(false);
  }
}

void Course::Remove() {
  CourseProgress& progress = mc.progress;
  // Forgotten at once, since the next challenge of a series may begin before the frame ends.
  for (Ref<GameObject>* object :
       {&timeTrialParent, &parkourParent, &driftExtremeParent, &parkingParent,
        &progress.checkpointCollider, &progress.timerObject}) {
    Destroy(std::exchange(*object, nullptr));
  }
  Hide(progress.driftExtremeDashboard, progress.tutorialReturn);
  progress.DisableReturnParkourAdvisor();
}

void Course::Test() {
  // Needs a course that is still laid. It moves the position alone, and leaves rotation and speed
  // as they are.
  mc.gpm->objCar->transform().SetPosition(startPoint->Position());
}

}  // namespace world
