// The workbench's boards: the current car on a stand, a map of the challenges, a notice that
// stops time, and the greeting that fades in and away.
#pragma once

#include "content/prelude.h"
#include "platform/ui/ui.h"

namespace content {

/// Puts the current car on a stand ringed by cones, in place of any stand and car before it.
void InstallStandCar();
/// The challenges of the first level on a map, each cursor telling its name and prize when
/// tapped. Starts hidden; returns its root.
GameObject& BuildMapBoard();
/// Stops time while it is shown, and goes on again from its button. Starts hidden.
GameObject& BuildTimeStop();
/// The title fades in; the hint below it fades out and is gone.
void AddGreeting(Graphic& title, Canvas& canvas);

}  // namespace content
