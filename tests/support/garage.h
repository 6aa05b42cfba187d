// The fixture of play tests that take place in the garage.
#pragma once

#include "core/keys.h"
#include "garage/main_garage_manager.h"
#include "support/play.h"

namespace test {

class GarageTest : public PlayTest {
 protected:
  static garage::MainGarageManager& Garage() {
    return *GameObject::FindAll<garage::MainGarageManager>().at(0);
  }

  /// Opens the garage on a save that `write` has edited, once its panels have come to rest.
  void Enter(const std::function<void()>& write = [] {}) {
    EditSave(write);
    Launch("MainGarage");
    Wait(1);
  }

  /// Opens the garage anew, as the world does when it hands over.
  void ComeBackWith(OpenGaraWith request) {
    TheManager.openGaraWith = request;
    Scenes::Load("MainGarage");
    Wait(1);
  }

  /// Taps the control, and waits for what that sets moving.
  void Use(const std::string& control) {
    Tap(control);
    Wait(0.8f);
  }

  void BrowseTo(const std::string& carID) {
    while (Garage().currentCarID != carID) {
      Tap(Garage().currentCarID < carID ? "rightArrow" : "leftArrow");
    }
    Wait(0.5f);
  }

  void WatchAdFrom(const std::string& control) {
    Tap(control);
    Wait(3.1f);
    Tap("CloseAd");
    Wait(0.8f);
  }
};

}  // namespace test
