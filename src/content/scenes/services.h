// The objects that the splash creates and that outlive every scene.
#pragma once

namespace content {

enum class Launch {
  kThroughSplash,  ///< The ad facade opens the first scene when its wait is over.
  kIntoScene,      ///< A scene is opened at once, and stays.
};

/// Call once a run, inside a `BuildScope`.
void BuildServices(Launch launch = Launch::kThroughSplash);

}  // namespace content
