// The icons over starters, their cursors on the map, and a speed camera's limit.
#pragma once

#include "platform/render/texture.h"
#include "world/prelude.h"

namespace platform {
class WorldText;
}

namespace world {

class EventProperties;

/// On a speed camera's trigger.
class SpeedCameraKeeper : public Component {
 public:
  float requiredSpeed = 0;  ///< km/h.

  void Start() override;
};

/// On the icon, a child of the trigger: letters a speed camera's sign.
class EventIconKeeper : public Component {
 public:
  Ref<WorldText> eventNameLabel;
  Ref<WorldText> eventPurposeLabel;
  Ref<WorldText> eventCashLabel;

  void Start() override;
};

/// Keeps an icon facing the camera.
class EventIconRotator : public Component {
 public:
  static inline Ref<Transform> ct;

  void Update() override { transform().SetRotation(ct->Rotation()); }
};

class EventIconSpawner : public Component {
 public:
  std::string iconNameToSpawn;  ///< A model under "Events/Icons/".

  void Awake() override;
};

class CursorProperties : public Component {
 public:
  Ref<EventProperties> eventProperties;
  std::string cursorEventName;
  TexturePtr cursorIcon;
  std::vector<Ref<GameObject>> heatBars;
  Ref<GameObject> fullHeatGlow;
};

/// Under a map cursor: opens the map's information panel there, if the scene has one.
class ChallengeMapInfoButton : public Button {
 public:
  Ref<CursorProperties> cp;

  void OnClick() override;
};

// Holders that nothing reads.

class EventKeeper : public Component {
 public:
  int eventLevel = 0;
  Ref<GameObject> cityEventsParent;
  Ref<GameObject> portEventsParent;
  Ref<GameObject> airportEventsParent;
  Ref<GameObject> countrysideEventsParent;
  std::vector<Ref<GameObject>> timeTrials;
  std::vector<Ref<GameObject>> speedCameras;
  std::vector<Ref<GameObject>> parkours;
  std::vector<Ref<GameObject>> streetShows;
  std::vector<Ref<GameObject>> driftExtremes;
};

class TriggerEventMenuKeeper : public Component {
 public:
  Ref<Text> title;
  Ref<Text> cashRewardLabel;
  Ref<Text> cupRewardLabel;
  Ref<Text> spRewardLabel;
  Ref<Image> titleIcon;
};

class StartEventMenuKeeper : public TriggerEventMenuKeeper {
 public:
  Ref<Text> timeLabel;
  Ref<Text> descriptionLabel;
  Ref<Text> requiredPointsLabel;
  Ref<Image> backIcon;
  Ref<GameObject> timeParent;
  Ref<GameObject> requiredPointsParent;
  Ref<Button> startButton;
};

class EventMenuKeeper : public Component {};

}  // namespace world
