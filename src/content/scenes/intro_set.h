// The intro's scenery: a garage forecourt on a hill, with the city across the bay towards +z.
#pragma once

namespace content {

/// The forecourt is level at y 0, and its origin is left free for the car.
void BuildIntroSet();

}  // namespace content
