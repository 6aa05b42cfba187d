/*
 * Dresses a placed car with the pieces that depend on its parts: wheel copies on their mounts, a
 * second projector for the LEDs, and the pivots of its lens flares. FitLedProjector builds on
 * CopyShadowProjector, so the keeper's shadow projector must exist before either runs.
 * CreateLensPivots stores the pivots in the keeper, and UseLensPivots later publishes them in
 * static fields of the flare classes. Those fields hold one car's pivots at a time, so the last
 * car handed over wins.
 */
#include "core/car/car_fitting.h"

#include "core/the_manager.h"
#include "platform/render/projector.h"
#include "world/view/lens_flares.h"

namespace core {
namespace {

constexpr float kProjectorDrop = 0.1f;
constexpr Vec3 kHeadPivot{0, 1, 4.5f};
constexpr Vec3 kRearPivot{0, 1, -4.5f};

}  // namespace

std::string RimPath(std::string_view rimID) {
  return fmt::format("Wheels/Rims/{}", rimID);
}

std::string TirePath(std::string_view tireSizeID, std::string_view tireType) {
  return fmt::format("Wheels/Tires/{}/{}_Tire", tireType, tireSizeID);
}

WheelObjects MountWheels(const WheelObjects& mounts, const ModelName& model, TurnedSide turned,
                         float size) {
  WheelObjects copies;
  for (std::size_t wheel = 0; wheel < mounts.size(); ++wheel) {
    copies[wheel] = Instantiate(model, mounts[wheel]);
    // A copy that comes back empty leaves an empty entry, so the result still matches `mounts`
    // index by index.
    if (copies[wheel]) {
      // The order is front left, front right, rear left, rear right, so even indices are left
      // wheels. With `turned` as kRight, wheels 1 and 3 get 180 degrees.
      const TurnedSide side = wheel % 2 == 0 ? TurnedSide::kLeft : TurnedSide::kRight;
      copies[wheel]->transform().SetLocalEulerAngles({0, side == turned ? 180 : 0, 0});
      copies[wheel]->transform().SetLocalScale({1, size, size});
    }
  }
  return copies;
}

Ref<GameObject> CopyShadowProjector(const CarKeeper& keeper) {
  const GameObject& shadow = *keeper.shadowProjector;
  const Projector& original = *shadow.Get<Projector>();
  GameObject& copy = GameObject::Create(shadow.name, shadow.Parent());
  copy.transform().SetPose(shadow.transform().Position() - kUp * kProjectorDrop,
                           shadow.transform().Rotation());
  Projector& projector = copy.Add<Projector>();
  projector.material = original.material;
  projector.orthographicSize = original.orthographicSize;
  projector.aspectRatio = original.aspectRatio;
  projector.farClip = original.farClip;
  projector.ignoreLayers = original.ignoreLayers;
  return copy;
}

void FitLedProjector(CarKeeper& keeper) {
  keeper.ledProjector = CopyShadowProjector(keeper);
  Projector& projector = *keeper.ledProjector->Get<Projector>();
  // The size belongs to the copy, so the shadow keeps its own: 2 there gives 2.3 here.
  projector.orthographicSize *= kLedSpread;
  projector.material = TheManager.carLedMat;
}

void CreateLensPivots(CarKeeper& keeper, GameObject& partsMount) {
  keeper.headLensPivot = partsMount.AddChild("HeadLensPivot", kHeadPivot).transform();
  keeper.rearLensPivot = partsMount.AddChild("RearLensPivot", kRearPivot).transform();
}

void UseLensPivots(const CarKeeper& keeper) {
  world::FrontLens::pivot = keeper.headLensPivot;
  world::RearLensFlare::pivot = keeper.rearLensPivot;
}

}  // namespace core
