// The layers of the open world that only one camera sees.
#pragma once

#include "content/world/map.h"
#include "platform/render/listed.h"

namespace content {

inline constexpr int kPreviewLayer = 21;
/// What the cameras that look at the world itself see.
inline constexpr LayerBits kWorldLayers =
    ~(LayerBits{1} << kMinimapLayer | LayerBits{1} << kPreviewLayer);

}  // namespace content
