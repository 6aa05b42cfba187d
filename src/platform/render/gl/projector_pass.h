// Draws the solid surfaces under each projector once more, with its picture on them.
#pragma once

#include "platform/render/gl/surface_painter.h"

namespace platform {

/// `plain` is the picture of a projector whose material has none.
void DrawProjectors(const View& view, std::span<const DrawItem> solid, const TexturePtr& plain,
                    SurfacePainter& painter);

}  // namespace platform
