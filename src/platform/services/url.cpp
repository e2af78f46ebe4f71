#include "platform/services/url.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <SDL.h>

namespace eng {

void Url::Open(const std::string& url) {
    Trace::Emit("url", {{"url", url}});
    if (url.empty()) {
        Log::Warning("no address to open");
        return;
    }
    if (Application::headless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    // SDL hands the address to the platform's opener as one argument, never through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace eng
