// The game's blackboard: the wallet, the current car, and what one scene hands to the next.
// It lives for the whole run and saves nothing by itself.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/prelude.h"

namespace platform {
class AudioSource;
class BlurEffect;
class Camera;
class Light;
class ParticleSystem;
class Text;
struct Material;
}  // namespace platform

namespace world {
class CarCollision;
class MenuController;
}  // namespace world

namespace core {

class CarKeeper;
class PartKeeperSimple;
class StockCarProperties;
class Vantor_Camera;
class Vantor_CarControllerV3;

inline constexpr float kFirstGameHour = 12;
inline constexpr float kMilesPerKilometre = 0.621371f;
inline constexpr float kMetresPerKilometre = 1000;

/// Cash, diamonds, and the formulas that turn saved progress into levels, leagues and prices.
struct Economy {
  static constexpr std::array<std::string_view, 11> leagues = {
      "UNRANKED", "NOVICE",   "ROOKIE", "COMPETITOR", "CHALLENGER", "RACER",
      "PRO",      "SUPERIOR", "MASTER", "CHAMPION",   "LEGEND"};
  static constexpr std::array<int, 11> requiredCups = {0,    5,    50,   200,  500, 1200,
                                                       2000, 3100, 4500, 6000, 7900};

  int cash = 0;
  int diamond = 0;
  std::string currentPlayerName;  ///< The prefix of player-level keys; always empty.
  std::string currentCarID;       ///< The prefix of every per-car key.
  int currentCarLevel = 0;        ///< The car's `requiredLevel`; multiplies garage prices.

  void GetMoney();
  void SaveMoney() const;

  int currentLevelPoint() const;
  int currentLevel() const;
  int requiredLevelPointForLevel(int level) const;
  int LevelPointDifference() const;
  int LevelPointTowardsNextLevel() const;
  float currentCarAttraction() const;
  float currentCarPointMultiplier() const;
  float currentLevelPointMultiplier() const;
  void AddLevelPoints(float levelPoint) const;

  int currentCup() const;
  std::string currentLeague(int cup) const;
  /// The saved league index, whatever the name.
  int currentEventLevel(std::string_view leagueName) const;
  int cupDifference() const;
  int cupTowardsNextLeague() const;
  int cupReward() const;
  int currentBonus() const;
  int bonusCashForLeague(int leagueNo) const;
  int bonusSPForLeague(int leagueNo) const;
  int bonusCashForLeaguePromotion(int leagueNo) const;
  int desiredCashBet() const;
  float loseDifficulty() const;
  int currentChallengeHeat(int currentCashBet) const;
  /// `currentEventLevel` of the league that the saved cups give.
  int LeagueIndex() const { return currentEventLevel(currentLeague(currentCup())); }

  int partPrice(int price) const;
  int paintPrice(int price) const;
  int performancePackRequiredLevel(int packLevel) const;
};

/// The current car's loaded values: the one driven in the world, or shown in the garage.
struct CurrentCarValues {
  std::string nameCar;
  std::string currentRimID;
  std::string currentTireSizeID;
  std::string currentTireType;
  std::string currentVinylID;
  std::string currentVinylType;

  int currentEngineLevel = 0;
  int currentTransmissionLevel = 0;
  int currentTurboLevel = 0;
  int currentTireLevel = 0;
  int currentSuspensionLevel = 0;
  int currentNitroLevel = 0;

  // The stock values with the upgrades added.
  float engineTorqueToSet = 0;
  float maxSpeedToSet = 0;
  float steerHelperToSet = 0;
  float gearDelayToSet = 0;
  float turboToSet = 0;
  float extraNosToSet = 0;
  float transmissionBarMultiplier = 0;
  float currentOffroadAbility = 0;  ///< Divides the off-road drag.
  float maxNosTank = 0;             ///< 100, 200 or 300.

  // For the garage's bars and labels.
  float normalizedHandling = 0;
  float normalizedTorque = 0;
  float normalizedOffroad = 0;
  float currentWeight = 0;
  int countStar = 0;
  std::string currentDriveline;
  std::string currentCarType;
  std::string currentFuelType;
  float currentHeadLensFlareStrenght = 0;
};

/// The materials that every car shares, so that changing one recolours the car on screen at once.
struct CarMaterials {
  std::shared_ptr<Material> carMainMaterial;
  std::shared_ptr<Material> hoodMat;
  std::shared_ptr<Material> roofMat;
  std::shared_ptr<Material> spoilerMat;
  std::shared_ptr<Material> windowMat;
  std::shared_ptr<Material> sideBackWindowMat;
  std::shared_ptr<Material> caliperMat;
  std::shared_ptr<Material> rimMat;
  std::shared_ptr<Material> carLedMat;
  std::shared_ptr<Material> brakeLightMat;
  std::shared_ptr<Material> skidMat;

  float softnessMultiplier = 1;  ///< From a saved softness to the paint's reflection strength.
  float paintMetallic = 0;
  float brakeLightsOnDefaultEmmision = 0.5f;
  float defaultRigidDrag = 0.1f;
  float widthFactorForWideBodies = 0.05f;
};

/// The objects of the player's car. They belong to the open scene, and go dead with it.
struct PlayerCarObjects {
  Ref<GameObject> carObject;
  Ref<Vantor_CarControllerV3> vantor_controller;
  Ref<StockCarProperties> scp;
  Ref<world::CarCollision> carCollision;
  Ref<CarKeeper> carKeeper;
  Ref<Vantor_Camera> vantor_camera;
  Ref<PartKeeperSimple> currentPartKeeperSimple;
  Ref<GameObject> carPartsSimple;
  Ref<GameObject> currentPartsPosition;

  // Front left, front right, rear left, rear right.
  std::vector<Ref<GameObject>> currentWheelPositions;
  std::array<Ref<GameObject>, 4> rims;
  std::array<Ref<GameObject>, 4> tires;
  std::vector<Ref<GameObject>> calipers;

  Ref<Transform> carStartTransform;
  float stockFrontPositionX = 0;
  float stockRearPositionX = 0;
  float currentWideBodyWidth = 0;

  Ref<GameObject> brakeLensFlares;
  Ref<GameObject> backLensFlares;
  Ref<GameObject> reverseLensFlares;
  Ref<GameObject> headLensFlares;
  Ref<GameObject> indicatorLensFlares;
  Ref<GameObject> headLightsParent;
  Ref<Light> headLight;
  Ref<GameObject> nosLightEffectParent;
  std::vector<Ref<ParticleSystem>> nosLights;
  Ref<GameObject> cinematicCameraPositionsParent;
  Ref<AudioSource> offroadAudioSource;
};

/// The mode the game is in, and the values handed from one scene to the next.
struct SceneValues {
  bool menu = false;  ///< In the garage, where cars have no physics, engine sound or friction.
  std::string currentScene;
  Ref<world::MenuController> menuController;
  Ref<Camera> mainGamePlayCam;
  Ref<Transform> cameraPosition;
  Ref<GameObject> currentEventParent;
  Ref<Component> shopManager;

  DriveMode driveMode = DriveMode::free;
  bool trafficMode = false;
  bool driftMode = false;
  bool driftExtremeMode = false;
  bool dontApplyDownforce = false;
  bool burnedTires = false;
  bool boosting = false;  ///< The nitro button is held.
  float lastFov = 0;

  Vec3 carLastpos;  ///< Where the car reappears in the world; zero means the start point.
  Vec3 carLastrot;
  LastCar lastCar = LastCar::city;
  OpenGaraWith openGaraWith = OpenGaraWith::nothing;
  std::string idCarRw;
  std::string idCarSuggest;
  float theGameHour = 0;  ///< 0 to 24.
  int mainGarageOpenedCount = 0;

  float mileMultiplier = 0;  ///< 1 for kilometres, `kMilesPerKilometre` for miles.
  std::string currentSpeedUnit;
  std::string currentDistanceUnit;

  float noAdTime = 0;
  float lastWatchedRewarded = -1800;  ///< Seconds of game time.
  bool rewardedGameplayWatched = false;

  // Dormant: read, but never given a value.
  float durability = 0;
  float tireTime = 0;
  Ref<GameObject> mapChallengeInfoParent;
  Ref<Text> mapChallengeBetLabel;
  Ref<Text> mapChallengeNameLabel;
  Ref<Component> motionBlurEffect;
  bool useBlurEffect = false;
  Ref<GameObject> marketParent;
};

struct GameState : Economy, CurrentCarValues, CarMaterials, PlayerCarObjects, SceneValues {
  /// 0 low, 1 medium, 2 high.
  int currentGraphicsLevel() const;
  void UpdateGameHour(float timeMinutes);
  void EventParentInstantiate();
  bool shouldRewardedVideoEnabled() const;
  void SetControllerType(std::string_view controllerType) const;
  void GetControllerType() const {}
  /// Grows the blur from nothing to `blurSize` over `time` seconds of real time.
  static Routine IncreaseBlur(float blurSize, float time, Ref<BlurEffect> effect);

  // Restart the object's tweener of that kind.
  void AlphaTweener(Ref<GameObject> object) const;
  void PositionTweener(Ref<GameObject> object) const;
  void ScaleTweener(Ref<GameObject> object) const;
  void RotationTweener(Ref<GameObject> object) const;
  void ColorTweener(Ref<GameObject> object) const;

  // Building the car.
  void CreateCarForGamePlay(Ref<Transform> carPrefabPosition);
  void CreateCarForMenu(Ref<Transform> carPartsPosition, bool getCar);
  void GetMaterials();
  /// With `getCar`, `currentCarID` is first read from the save.
  void GetCurrentCarValues(bool getCar);
  void SetPartColors();
  void InstantiateVantorCamera();
  void InstantiateCarPrefab(Ref<Transform> carPrefabPosition);
  void InstantiateBodyParts(bool menu);
  void InstantiateCarPartsSimple(Ref<Transform> carPartsPosition);
  void InstantiateCarParts(std::string_view /*carID*/, Ref<Component> /*partsHolder*/) {}
  void SetSuspension(float camberValue, float heightValue);
  float CurrentRimSize(std::string_view tireSizeID) const;

  // Its performance.
  void SetCarPerformance();
  void GetStockPerformanceValues();
  void GetCurrentPerformanceValues();
  void GetPerformanceValues();
  void GetNormalizedPerformanceValues(bool unused);
  std::string defaultDrivelineTransmission() const;

  // The built car.
  float stockCarViewDistance() const;
  /// Metres from the chase camera at that value of the view-distance setting.
  float ChaseDistance(float viewSetting) const;
  void MoveCar(Vec3 position, Quat rotation);
  void SetPos(Vec3 position, Quat rotation);
  void EnableCarSounds(bool enabled);
  void RefillNOSTank();
  void FillGas();
  void RepairCarBody();
  void SetBrakeMaterial(float emmissive);
  void SetActiveLensFlares(bool active);
};

extern GameState TheManager;

}  // namespace core
