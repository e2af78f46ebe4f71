/*
 * Static forwarders between the backend and the engine's audio, interface, advertising and SDL
 * controller code. Ports() returns lambdas that capture nothing, so they may outlive the call and
 * look up their service afresh each time they run. Its wrapStore port stays empty, which makes the
 * session keep its file store unwrapped.
 */
#include "platform/backend/platform_wiring.h"
#include "platform/backend/backend_ports.h"
#include "platform/audio/audio.h"
#include "platform/render/graphics.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/ad_service.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_input.h"
#include <SDL.h>

namespace eng {

BackendPorts PlatformWiring::Ports() {
    BackendPorts p;
    p.savePng = [](const std::string& path) { return Graphics::SavePng(path); };
    p.setAdsMode = [](const std::string& mode, double seconds) { Services::LocalAds().SetMode(mode, seconds); };
    // When no button matches, `at` is left untouched, so the result must be checked first.
    p.findButton = [](const std::string& target, Vector2& at) {
        Button* b = Ui::FindButton(target);
        if (!b) return false;
        at = Ui::ClickPoint(b);
        return true;
    };
    p.inputBlocked = [] { return Services::Ads().OverlayShowing(); };
    return p;
}
void PlatformWiring::InitAudio(bool silent) { Audio::Init(silent); }
void PlatformWiring::ShutdownAudio() { Audio::Shutdown(); }
void PlatformWiring::StartControllers() {
    // A failed start returns quietly, and the game goes on without controllers.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    OpenControllers();
}
// Can be repeated as devices arrive: one whose instance ID is already open is skipped, which keeps
// SDL's open count at one.
void PlatformWiring::OpenControllers() {
    // Opened once and kept: haptics rumbles every open controller.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && !SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_GameControllerOpen(i);
}
void PlatformWiring::KeyDown(int sdlKey) {
    if (sdlKey == SDLK_BACKSPACE) UIInput::Backspace();
    else if (sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER) UIInput::Enter();
}
void PlatformWiring::TextInput(const char* utf8) { UIInput::FeedText(utf8); }

}  // namespace eng
