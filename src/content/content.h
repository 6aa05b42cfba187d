// Everything the game shows and plays, as scenes and resources.
#pragma once

namespace content {

/// Registers every scene and resource with the running game. Nothing is built until it is used.
void RegisterContent();

}  // namespace content
