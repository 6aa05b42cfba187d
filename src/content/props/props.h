// What stands about the world to be collected, broken or set off. Models have their origin on the
// ground.
#pragma once

#include <string>

#include "content/prelude.h"
#include "platform/render/particle_system.h"

namespace content {

/// Registers all of the following.
void RegisterProps();

/// "Props/Cash".
void RegisterPickups();
/// "Props/Cone", "Hydrant", "Bin", "Fence", "Barrel", "PointBox" and "AntiBox", with their wrecks.
void RegisterBreakables();
/// "Props/Tnt", "BigTnt" and "Booster", with their effects, and the sound of the zone without
/// gravity.
void RegisterHazards();

/// A diamond stays away once its `id` has been collected.
void AddDiamond(GameObject& parent, Vec3 position, const std::string& id);

/// Metres from the camera beyond which a prop is not drawn.
inline constexpr float kPropDrawDistance = 110;

/// A child that shows `mesh` in its vertex colours.
GameObject& AddPropMesh(GameObject& parent, const std::string& meshPath,
                        Shading shading = Shading::kLit);
/// Makes the object a trigger of that tag and size, standing on its origin.
void MakeTrigger(GameObject& object, const char* tag, Vec3 size);
/// A child that throws one burst of particles upwards.
ParticleSystem& AddBurst(GameObject& parent, int count, Color color);
/// Plays the clip from the object's place whenever it is shown.
void AddSound(GameObject& object, std::string_view clipPath, bool loop = false);

}  // namespace content
