// Plays the game in a window: events in, one frame, the picture out, sixty times a second at most.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"

namespace platform {

/// Returns when the window is closed or the game quits, after `Runtime::Quit`. Throws
/// `std::runtime_error` with one line when the window cannot be opened.
void RunInWindow(Runtime& runtime, const char* title,
                 const std::function<RenderQuality()>& quality);

/// The folder in which this user's copy of the app keeps its files; it is made if need be.
std::filesystem::path UserDataDirectory(const char* app);

}  // namespace platform
