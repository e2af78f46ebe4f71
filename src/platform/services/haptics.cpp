#include "platform/services/haptics.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <SDL.h>
#include <algorithm>

namespace eng {

void Haptics::Vibrate(int ms) {
    ms = std::max(0, ms);
    Trace::Emit("haptic", {{"ms", ms}});
    if (ms == 0 || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // Only controllers the backend has opened; this never opens one itself.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* c = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_GameControllerRumble(c, 0xFFFF, 0xFFFF, Uint32(ms));
    }
}

}  // namespace eng
