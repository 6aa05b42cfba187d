/*
 * Registers, by path, the builders of what vehicles share: physics materials, settings, the skid
 * material, and models for the camera, the off-road sound and the sand dust. The settings' builder
 * loads both physics materials by the same path constants, and they are registered ahead of it.
 * Surfaces also depend on the tyre effects, since each picks smoke or dust by its place in a
 * wheel's list.
 */
#include "content/vehicle/vehicle_resources.h"

#include "content/sounds/clips.h"
#include "content/vehicle/vehicle_effects.h"
#include "core/vehicle/vantor_camera.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/vehicle/vehicle_settings.h"

namespace content {
namespace {

GroundSurface LooseGround(float forwardGrip, float sidewaysGrip, float damping) {
  return {.forwardStiffness = forwardGrip,
          .sidewaysStiffness = sidewaysGrip,
          .damping = damping,
          .slipThreshold = 0.2f,
          .skidClip = Clip(clips::kSkidDirt),
          .smoke = kTyreDust};
}

std::shared_ptr<Asset> BuildSettings() {
  auto settings = std::make_shared<VehicleSettings>();
  // Grip and damping are not named here, so asphalt keeps the defaults of GroundSurface.
  settings->defaultGround = {.skidClip = Clip(clips::kSkid), .smoke = kTyreSmoke};
  settings->grounds = {LooseGround(0.8f, 0.8f, 0.4f)};
  settings->grounds.front().material = Resources::Load<PhysicsMaterial>(kDirtRoadMaterial);
  settings->terrainMaterial = Resources::Load<PhysicsMaterial>(kTerrainMaterial);
  // No entry names its layer, so the order alone tells sand from grass.
  settings->terrainLayers = {LooseGround(0.75f, 0.68f, 0.6f),  // Sand.
                             LooseGround(0.75f, 0.74f, 0.5f),  // Grass.
                             LooseGround(0.85f, 0.9f, 0.3f),   // Rock.
                             LooseGround(0.8f, 0.78f, 0.4f)};  // Dirt.
  settings->blowClips = Clips(clips::kBlowOffs);
  settings->gearShiftClips = Clips(clips::kGearShifts);
  settings->crashClips = Clips(clips::kCrashes);
  return settings;
}

void BuildCamera(GameObject& root) {
  Vantor_Camera& chase = root.Add<Vantor_Camera>();
  GameObject& pivot = root.AddChild("Pivot");
  // The shake moves the pivot between root and camera, so the root's own position stays out of it.
  // One way takes 0.07 seconds, there and back 0.14.
  MoveTweener& shake = pivot.Add<MoveTweener>();
  shake.duration = 0.07f;
  shake.loop = Loop::kPingPong;
  shake.realTime = false;
  shake.SetEnabled(false);
  chase.pivot = pivot.transform();
  chase.cameraShakeOffroadMultiplier = 0.5f;

  GameObject& eye = pivot.AddChild("Main Camera");
  chase.cam = eye.Add<Camera>();
  chase.cam->farClip = 400;
  eye.Add<AudioListener>();
  eye.Add<BlurEffect>().SetEnabled(false);
}

void BuildOffroadSound(GameObject& root) {
  // Plays from the start at volume 0 and loops, so raising the volume is enough to hear it.
  AudioSource& rumble = root.Add<AudioSource>();
  rumble.clip = Clip(clips::kOffroad);
  rumble.volume = 0;
  rumble.loop = true;
  rumble.playOnAwake = true;
}

std::shared_ptr<Asset> BuildSkidMaterial() {
  const MaterialPtr material = MakeMaterial(Shading::kLit, kBlack);
  material->transparent = true;
  material->opacity = 0.6f;
  material->decalOrder = 3;
  return material;
}

}  // namespace

void RegisterVehicleResources() {
  for (const std::string_view path : {kDirtRoadMaterial, kTerrainMaterial}) {
    // No field is set on either, so the two differ just by their path.
    Resources::AddAsset(path, [] { return std::make_shared<PhysicsMaterial>(); });
  }
  Resources::AddAsset(kVehicleSettings, BuildSettings);
  Resources::AddAsset("Misc/SkidMat", BuildSkidMaterial);
  Resources::AddModel("VantorCamera", BuildCamera);
  Resources::AddModel("Misc/OffroadSound", BuildOffroadSound);
  Resources::AddModel("Misc/VantorWheelSandDefault", AddDustCloud);
}

}  // namespace content
