// On the player's car: turns the triggers it touches into game actions by their tags, and tracks
// whether it stands on its wheels.
#pragma once

#include "core/the_manager.h"

namespace world {

class CarCollision : public Component {
 public:
  Ref<MenuController> menuController;  ///< Empty outside the open world, where nothing is routed.
  Ref<Vantor_CarControllerV3> vantorController;
  bool grounded = false;  ///< From all four wheels down until all four are up.
  bool firstTimeGrounded = false;
  bool touched = false;  ///< It has hit something since it took off.
  Ref<GameObject> boosterObject;
  Ref<GameObject> g;  ///< What a contact placed last.

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  using Handler = void (CarCollision::*)(GameObject& trigger);
  struct Route {
    const char* tag;
    Handler enter;
    Handler exit;
  };

  void Land();
  void TakeOff();

  // trigger_routes.cpp
  static const Route* RouteOf(const std::string& tag);
  void EnterGasStation(GameObject& trigger);
  void ExitGasStation(GameObject& trigger);
  void EnterGarageDoor(GameObject& trigger);
  void ExitGarageDoor(GameObject& trigger);
  void EnterTutorialPoint(GameObject& trigger);
  void EnterRegion(GameObject& trigger);
  void ExitRegion(GameObject& trigger);
  void BreakProp(GameObject& trigger);
  void HitPointBox(GameObject& trigger);
  void HitAntiBox(GameObject& trigger);
  void HitBox(GameObject& trigger, const char* model);
  void EnterStarter(GameObject& trigger);
  void EnterGarageYard(GameObject& trigger);
  void EnterSpeedCamera(GameObject& trigger);
  void EnterCheckpoint(GameObject& trigger);
  void EnterBooster(GameObject& trigger);
  void ExitBooster(GameObject& trigger);
  void HitTnt(GameObject& trigger);
  void HitBigTnt(GameObject& trigger);
  void Explode(GameObject& trigger, float force);
  void EnterRestartZone(GameObject& trigger);
  void CollectCash(GameObject& trigger);
  void CollectDiamond(GameObject& trigger);
  void EnterDetailArea(GameObject& trigger);
  void ExitDetailArea(GameObject& trigger);
  void EnterBarrier(GameObject& trigger);
  void ExitBarrier(GameObject& trigger);
};

}  // namespace world
