// The machine's sound device.
#pragma once

namespace platform {

/// Sends this run's sounds to the default device until the run ends. Without a device it logs one
/// line, and the game plays silently.
void OpenAudioDevice();

}  // namespace platform
