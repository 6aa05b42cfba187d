// What each tag of a trigger does when the player's car enters it, and when it leaves.
#include "core/ad_calls.h"
#include "world/challenge/markers.h"
#include "world/game_play_manager.h"
#include "world/guide/gates.h"
#include "world/guide/ui_boss_mess.h"
#include "world/guide/ui_tut_pos.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/props/props.h"
#include "world/service/ui_lost_gar_ctrl.h"
#include "world/triggers/car_collision.h"
#include "world/triggers/trigger_data.h"

namespace world {
namespace {

constexpr float kFastestPumpSpeed = 30;  // km/h.
constexpr float kFullEnoughTank = 95;
constexpr float kGarageDoorSeconds = 0.5f;
constexpr int kBoxPoints = 300;
// Acts along the car's own backward axis. With a step of 0.02 s, a car of 1000 kg would lose 2
// m/s.
constexpr Vec3 kBoxResistance{0, 0, -100'000};  // Newtons, for one step.
constexpr float kKmhPerDebrisLift = 2.5f;
constexpr float kBoosterFov = 7;  // Degrees.
constexpr float kTntForce = 1'000'000;
constexpr float kBigTntForce = 3'000'000;
constexpr float kTntRadius = 100;
constexpr float kTntCrash = 50;
constexpr int kCashPickup = 200;

void WidenView(float degrees) {
  // Both limits move together, so the span between them stays the same. Each widening needs its
  // negative later, or the view stays changed.
  CarCamera().TPSMinimumFOV += degrees;
  CarCamera().TPSMaximumFOV += degrees;
}

/// Hidden at once, so that a second physics step of this frame does not meet it again.
void Consume(GameObject& trigger) {
  trigger.SetActive(false);
  Destroy(trigger);
}

/// Puts a model in the trigger's place, at its scale.
Ref<GameObject> Replace(GameObject& trigger, const std::string& model, Quat rotation) {
  const BuildScope scope;
  const Ref<GameObject> placed = Instantiate(model, trigger.transform().Position(), rotation);
  placed->transform().SetLocalScale(trigger.transform().LocalScale());
  // Comes last because the position and scale are read from the trigger, and `model` may be a
  // string inside it, as it is when BreakProp calls.
  Consume(trigger);
  return placed;
}

}  // namespace

const CarCollision::Route* CarCollision::RouteOf(const std::string& tag) {
  using C = CarCollision;
  // An entry with no third value has a null exit, which OnTriggerExit tests before calling. A new
  // tag needs only a line here and its handler.
  static constexpr Route kRoutes[] = {
      {"gas_station", &C::EnterGasStation, &C::ExitGasStation},
      {"Gara_Ask", &C::EnterGarageDoor, &C::ExitGarageDoor},
      {"TutPoint", &C::EnterTutorialPoint},
      {"interactiveTrigger", &C::EnterRegion, &C::ExitRegion},
      {"destructibleProp", &C::BreakProp},
      {"pointbox", &C::HitPointBox},
      {"antibox", &C::HitAntiBox},
      {"event", &C::EnterStarter},
      {"Gara", &C::EnterGarageYard},
      {"speedCamera", &C::EnterSpeedCamera},
      {"checkpoint", &C::EnterCheckpoint},
      {"speedBoost", &C::EnterBooster, &C::ExitBooster},
      {"tnt", &C::HitTnt},
      {"bigTnt", &C::HitBigTnt},
      {"restartZone", &C::EnterRestartZone},
      {"cash", &C::CollectCash},
      {"diamond", &C::CollectDiamond},
      {"detailArea", &C::EnterDetailArea, &C::ExitDetailArea},
      {"Barrier", &C::EnterBarrier, &C::ExitBarrier},
  };
  // Comparing with a std::string compares the characters, not the pointers, and is case sensitive:
  // "Gara" and "gara" differ. The table is static, so the returned pointer stays valid.
  const auto found = std::ranges::find(kRoutes, tag, &Route::tag);
  return found == std::end(kRoutes) ? nullptr : found;
}

void CarCollision::EnterGasStation(GameObject& trigger) {
  GamePlayManager& gpm = *menuController->gpm;
  // Tested only on entry: a car that comes in at 40 km/h and then brakes has to leave and enter
  // again. The last condition keeps the screen shut while a rescue, a tow or another refuelling
  // has the player.
  if (vantorController->speed < kFastestPumpSpeed && gpm.gas < kFullEnoughTank &&
      !menuController->uiLostGas->isGasStation) {
    // Stored before the screen opens, so that the chosen station is known by the time the player
    // pays.
    gpm.gasPumpCtrl = trigger.Get<GasPumpCtrl>();
    Hide(gpm.gasPumpCtrl->objPark);
    menuController->uiLostGas->ActiveGasStation();
  }
}

void CarCollision::ExitGasStation(GameObject& trigger) {
  // Runs for every exit, whether or not the entry hid the marker; showing it twice changes
  // nothing.
  Show(trigger.Get<GasPumpCtrl>()->objPark);
}

void CarCollision::EnterGarageDoor(GameObject& trigger) {
  trigger.Get<AskGara>()->OpenDoor();
  Show(menuController->faderpanel, menuController->sceneLoadFade);
  TheManager.AlphaTweener(menuController->sceneLoadFade);
  // The half second gives the door and the fade time to be seen before the return to the garage
  // begins.
  CallAfter(kGarageDoorSeconds, [this] { menuController->garageReturn.GoBackGaraNoPhone(); });
}

void CarCollision::ExitGarageDoor(GameObject& trigger) {
  trigger.Get<AskGara>()->CloseDoor();
}

void CarCollision::EnterTutorialPoint(GameObject& /*trigger*/) {
  // Points count only at normal speed, so neither a pause nor slow motion advances the tutorial.
  if (Time::Scale() == 1) {
    menuController->uiTutPos->NextPoint();
  }
}

void CarCollision::EnterRegion(GameObject& trigger) {
  const InteractiveTrigger& zone = *trigger.Get<InteractiveTrigger>();
  // Gravity comes first because it ignores isActive: one zone both starts and ends the floating.
  // For the other maps, an active trigger works on entry and an inactive one on exit.
  if (zone.activeMap == ActiveMap::gravity) {
    menuController->noGravity.EnterNoGravityZone();
  } else if (zone.isActive && zone.activeMap == ActiveMap::city) {
    menuController->regions.EnableCity(menuController->challenge.isEvent);
  } else if (zone.isActive && zone.activeMap == ActiveMap::urban) {
    menuController->regions.EnableUrban();
  } else if (zone.isActive) {
    // What remains here is the desert, so a new value of ActiveMap would need its own branch
    // above, and another in ExitRegion.
    menuController->regions.EnableDes();
  }
}

void CarCollision::ExitRegion(GameObject& trigger) {
  const InteractiveTrigger& zone = *trigger.Get<InteractiveTrigger>();
  if (zone.activeMap == ActiveMap::gravity) {
    menuController->noGravity.ExitNoGravityZone();
  } else if (!zone.isActive && zone.activeMap == ActiveMap::city) {
    menuController->regions.DisableCity();
  } else if (!zone.isActive && zone.activeMap == ActiveMap::urban) {
    menuController->regions.DisableUrban();
  } else if (!zone.isActive) {
    menuController->regions.DisableDes();
  }
}

void CarCollision::BreakProp(GameObject& trigger) {
  g = Replace(trigger, trigger.Get<DestructibleProp>()->objectToInstantiate,
              trigger.transform().Rotation());
}

void CarCollision::HitPointBox(GameObject& trigger) {
  HitBox(trigger, "Misc/PointBoxRigidbody");
  menuController->streetShow.StreetShowPointUp(kBoxPoints);
}

void CarCollision::HitAntiBox(GameObject& trigger) {
  HitBox(trigger, "Misc/AntiBoxRigidbody");
  menuController->streetShow.StreetShowPointDown(kBoxPoints);
}

void CarCollision::HitBox(GameObject& trigger, const char* model) {
  // Only the car's heading is used, so the broken box stands upright even if the car is tilted.
  g = Replace(trigger, model, Euler(0, transform().EulerAngles().y, 0));
  // The first child of both box models must carry the particle system. At 100 km/h the debris
  // rises at 40.
  g->Child(0)->Get<ParticleSystem>()->velocityOverLifetime.y =
      vantorController->speed / kKmhPerDebrisLift;
  vantorController->rigid->AddRelativeForce(kBoxResistance);
  menuController->effectAudioSource->PlayOneShot(menuController->streetShow.boxImpactClip);
}

void CarCollision::EnterStarter(GameObject& trigger) {
  Challenge& challenge = menuController->challenge;
  // Starters are ignored while time is paused or slowed, and while a challenge is busy, so its
  // eventProperties are not overwritten.
  if (Time::Scale() != 1 || challenge.Busy()) {
    return;
  }
  challenge.eventProperties = ChosenEvent(*trigger.Get<EventProperties>());
  // The event has already been stored at this point; a cancelled one only skips the offer and the
  // message.
  if (!challenge.isCancelEvent) {
    menuController->offer.ActivateEventTriggerParent();
    UIBossMess::Instance->CheckMess();
  }
}

void CarCollision::EnterGarageYard(GameObject& /*trigger*/) {
  menuController->garageReturn.BackGara();
}

void CarCollision::EnterSpeedCamera(GameObject& trigger) {
  // The camera shares eventProperties with the challenges, so a running one must not be disturbed.
  if (menuController->challenge.Busy()) {
    return;
  }
  const EventProperties& properties = *trigger.Get<EventProperties>();
  menuController->challenge.eventProperties = ChosenEvent(properties);
  SpeedCameras& cameras = menuController->speedCameras;
  // SpeedCamera takes no arguments, so the rotation, the required speed and the reward have to be
  // in place before the call. The trigger needs an EventIconRotator below it and a
  // SpeedCameraKeeper on it.
  cameras.speedCameraRot = trigger.GetInChildren<EventIconRotator>()->transform().Rotation();
  cameras.requiredSpeed = trigger.Get<SpeedCameraKeeper>()->requiredSpeed;
  cameras.currentReward = properties.cashReward;
  cameras.SpeedCamera();
}

void CarCollision::EnterCheckpoint(GameObject& /*trigger*/) {
  menuController->progress.MoveCheckpointCollider();
  // Kept in the saved preferences, so the count goes on across sessions.
  Prefs::AddInt(keys::kCountCheckAllMap);
}

void CarCollision::EnterBooster(GameObject& /*trigger*/) {
  ShowInterstial(PositionAds::gameplay_checkpoint, [this] {
    // One at a time: a second would replace the reference, and the first would push for ever.
    if (!boosterObject) {
      boosterObject = Instantiate("Misc/SpeedBooster");
      boosterObject->Get<SpeedBooster>()->carRigidbody = vantorController->rigid;
      // Widened only together with a new booster, which lets ExitBooster undo it exactly once.
      WidenView(kBoosterFov);
    }
  });
}

void CarCollision::ExitBooster(GameObject& /*trigger*/) {
  if (boosterObject) {
    // The exchange empties the reference at once, so another exit neither destroys again nor
    // narrows the view a second time, and the next entry can place a new booster.
    Destroy(std::exchange(boosterObject, nullptr));
    WidenView(-kBoosterFov);
  }
}

void CarCollision::HitTnt(GameObject& trigger) {
  // Only the small charge reports a crash to the scoring; the big one just pushes three times as
  // hard.
  menuController->scoring.CrashedCar(kTntCrash);
  Explode(trigger, kTntForce);
}

void CarCollision::HitBigTnt(GameObject& trigger) {
  Explode(trigger, kBigTntForce);
}

void CarCollision::Explode(GameObject& trigger, float force) {
  ShowInterstial(PositionAds::gameplay_checkpoint, [&] {
    const Vec3 origin = trigger.transform().Position();
    vantorController->rigid->AddExplosionForce(force, origin, kTntRadius);
    g = Instantiate("Misc/TntEffect", origin);
    Consume(trigger);
  });
}

void CarCollision::EnterRestartZone(GameObject& trigger) {
  Recovery& recovery = menuController->recovery;
  // Several zones may be touched during one restart; the flag lets only the first one act. Nothing
  // here clears it.
  if (recovery.restartingCar) {
    return;
  }
  ShowInterstial(PositionAds::gameplay_checkpoint, [&] {
    // Marks the flight as touched without a collision; the next Land clears it.
    touched = true;
    menuController->scoring.FinishedScore();
    recovery.RestartZone(trigger.Get<RestartCarPositions>()->NearestTo(transform().Position()));
    recovery.restartingCar = true;
  });
}

void CarCollision::CollectCash(GameObject& trigger) {
  Consume(trigger);
  // The 200 is only offered here and reaches the balance through AddCash.
  menuController->pickups.GeneralCash(kCashPickup);
}

void CarCollision::CollectDiamond(GameObject& trigger) {
  // The ID lives in the trigger's component, so it is handed over before the trigger is consumed.
  menuController->pickups.DiamondCollect(trigger.Get<DiamondProperties>()->diamondID);
  Consume(trigger);
}

void CarCollision::EnterDetailArea(GameObject& trigger) {
  // The details must be the trigger's first child, and the trigger itself stays active so that the
  // exit can still be noticed.
  Show(trigger.Child(0));
}

void CarCollision::ExitDetailArea(GameObject& trigger) {
  Hide(trigger.Child(0));
}

void CarCollision::EnterBarrier(GameObject& trigger) {
  // Remembers which barrier the question is about, since Open gets no argument. The exit closes
  // the barrier of its own trigger and does not read this field.
  menuController->gpm->barrier = trigger.Get<BarrierCtrl>();
  menuController->uiAskLoadMap->Open();
}

void CarCollision::ExitBarrier(GameObject& trigger) {
  trigger.Get<BarrierCtrl>()->CloseBarrier();
  menuController->uiAskLoadMap->Close();
}

}  // namespace world
