// Bullet's handling of a pair of colliders whose boxes overlap, which passes by the pairs of a
// body and the ground that would come to nothing.
#pragma once

#include <btBulletCollisionCommon.h>

namespace platform {

/// Every car's box overlaps the whole of the ground and of the long meshes of the roads under it,
/// and Bullet takes each such pair through its compound and mesh handling in every part of a
/// step, only to find no triangle near the car. This passes by such a pair where that is sure
/// and where Bullet would change nothing either: every part of the body already has its handler,
/// none has a contact to keep up to date, and each part's box still overlaps the scenery's.
void CollideUnlessClear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                        const btDispatcherInfo& info);

}  // namespace platform
