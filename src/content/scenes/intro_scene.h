// The scene of the first launch's story.
#pragma once

namespace content {

void RegisterIntro();

}  // namespace content
