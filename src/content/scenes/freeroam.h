// The scene of the open world.
#pragma once

namespace content {

/// "Freeroam", and the models that only it places.
void RegisterFreeroam();

}  // namespace content
