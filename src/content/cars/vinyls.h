// The vinyls: pictures laid over a car's paint, in the mapping that `BuildCarBody` describes.
#pragma once

#include <string_view>

#include "content/prelude.h"
#include "platform/render/texture.h"

namespace content {

/// The names of the family "Plain", "Colorful" or "Camouflage", in the order of its folder.
std::vector<std::string> VinylNames(std::string_view family);
/// The vinyl on grey paint, twice as wide as it is high, for lists. Names are unique.
TexturePtr VinylPicture(std::string_view name);

void RegisterVinyls();

}  // namespace content
