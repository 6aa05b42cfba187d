// How the world's look follows the sky from day to night and back.
#pragma once

#include "platform/render/material.h"
#include "world/prelude.h"

namespace platform {
class LensFlare;
class MeshRenderer;
class Sky;
}  // namespace platform

namespace world {

class DayNight : public WorldConcern {
 public:
  using WorldConcern::WorldConcern;

  Ref<Sky> todSky;
  Ref<Light> directionalLight;
  Ref<LensFlare> directinalLightLensFlare;
  MaterialPtr mainBuildingMaterial;
  TexturePtr mainBuildingAtlasDay;  ///< Loaded from its resource when not set; so is the next.
  TexturePtr mainBuildingAtlasNight;
  std::vector<Ref<GameObject>> nightObjects;  ///< Everything tagged "no".
  bool nightTime = false;

  void Awake();
  void Start();
  void Update();

 private:
  void ApplyLook(bool night);
};

/// Swaps the materials of the city's meshes between day and night, and carries the hour over to the
/// next scene.
class CityEnviCtrl : public Component {
 public:
  // A material of each list for each renderer.
  std::vector<MaterialPtr> listMaterialDay;
  std::vector<MaterialPtr> listMaterialNight;
  std::vector<Ref<MeshRenderer>> meshrendererCity;
  bool isDay = true;

  void Start() override { SetDay(true); }
  void Update() override;

 private:
  void SetDay(bool day);
};

}  // namespace world
