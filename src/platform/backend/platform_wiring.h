#pragma once
#include <string>

namespace eng {

struct BackendPorts;

// Connects the backend to the engine's modules: clicks by path, advertisement outcome,
// screenshots, audio device, controllers and keyboard text.
class PlatformWiring {
public:
    // The session's ports to the engine's own modules.
    static BackendPorts Ports();
    static void InitAudio(bool silent);
    static void ShutdownAudio();
    // Starts SDL's controller support (after the first frame: the start need not wait for the
    // device scan) and opens the controllers already there; later ones arrive as events.
    static void StartControllers();
    static void OpenControllers();
    static void KeyDown(int sdlKey);
    static void TextInput(const char* utf8);
};

}  // namespace eng
