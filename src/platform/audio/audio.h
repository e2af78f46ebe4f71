#pragma once

namespace eng {

// Chooses the sound output before the first sound is loaded or played: the SDL_mixer device, or
// the silent one (headless runs and tests; the default) that keeps time without a device.
class Audio {
public:
    static void Init(bool silent);
    // Back to silent; any open device closes with the engine's systems at shutdown.
    static void Shutdown();
    static bool Silent();
};

}  // namespace eng
