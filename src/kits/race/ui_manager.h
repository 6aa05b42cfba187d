// The lap race's HUD: runs the start lights, shows the player's readings and place, switches the
// cameras and ends the race.
#pragma once

#include <array>

#include "core/prelude.h"
#include "platform/render/material.h"
#include "platform/ui/ui.h"

namespace platform {
class MeshRenderer;
}

namespace kits {

class CarEngine;
class TrackManager;

class UiManager : public Component {
 public:
  std::array<Ref<CarEngine>, 4> car;  ///< The first is the player's.
  std::array<Ref<TrackManager>, 4> carControl;
  std::string menuTemplate;  ///< A model's path.
  Ref<GameObject> instMenuUi;

  std::vector<Ref<GameObject>> cameras;
  int currentActiveCam = 0;
  Ref<GameObject> finalCam;
  Ref<GameObject> finalMenu;
  Ref<GameObject> btoCams;

  std::array<Ref<GameObject>, 3> startLights;
  Ref<MeshRenderer> rendStartLight;
  MaterialPtr lightTextureR;
  MaterialPtr lightTextureG;
  float waitTime = 2;  ///< Seconds for each lamp.
  bool running = false;

  Ref<GameObject> interiorHi;
  Ref<GameObject> interiorLow;
  Ref<GameObject> speedometer;
  Ref<Text> txtCamName;
  Ref<Text> txtSpeed;
  Ref<Text> txtKm;
  Ref<Text> txtSpeedPainel;
  Ref<Text> txtRPMPainel;
  Ref<Image> imgGear;
  std::vector<Sprite> sptGear;  ///< One for each gear.
  Ref<Image> rpmSlider;
  float rpmSliderMax = 5500;
  Ref<Text> pos1;
  Ref<Text> txtLap;
  Ref<Text> txtFinal;
  int lap = 0;
  int totalLaps = 1;

  void NextCamera();
  /// The dolly has arrived: shows the first camera and the HUD, and runs the lights again.
  void IniciaStartGird();
  void SceneLoad() { Scenes::Load(Scenes::ActiveName()); }
  void Quit() { Application::Quit(); }

  void Awake() override;
  void Update() override;

 private:
  Routine RunLights();
  void SetRunning(bool green);
  void ShowInterior(bool inside);
  void ShowSpeed();
  void ShowPlace();
};

}  // namespace kits
