/*
 * Defines the IMG_ functions the game calls, each forwarding through a pointer looked up in
 * SDL_image at run time. A call passes through Image(), which loads the library and binds the
 * pointers when needed, or gives null so that the wrapper returns its own failure value. In a
 * browser build only two trivial answers remain.
 */
#include "platform/render/image_library.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <string>

#include "platform/core/late_library.h"

namespace eng {

#ifdef __EMSCRIPTEN__
bool ImageLibrary::Load() { return true; }
bool ImageLibrary::Loaded() { return true; }
#else
namespace {
// The functions the game calls, looked up once the library is loaded.
struct Api {
    decltype(&::IMG_Init) Init = nullptr;
    decltype(&::IMG_Load) Load = nullptr;
    decltype(&::IMG_Load_RW) LoadRW = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

LateLibrary& Lib() {
    static LateLibrary lib("libSDL2_image-2.0.so.0", "SDL_image");
    return lib;
}
Api& Functions() {
    static Api a;
    return a;
}

// Runs as the callback of Load. The pointers start out null, so Init is called only if the lookups
// left no error.
void Bind(LateLibrary& lib) {
    Api& a = Functions();
    lib.Find("IMG_Init", a.Init);
    lib.Find("IMG_Load", a.Load);
    lib.Find("IMG_Load_RW", a.LoadRW);
    lib.Find("IMG_LoadSizedSVG_RW", a.LoadSizedSVG);
    lib.Find("IMG_SavePNG", a.SavePNG);
    if (lib.error().empty()) a.Init(IMG_INIT_PNG);
}
}  // namespace

bool ImageLibrary::Load() {
    bool ok = Lib().Load(Bind);
    // The "%s" keeps a percent sign in the message from being read as a format.
    if (!ok) SDL_SetError("%s", Lib().error().c_str());
    return ok;
}

bool ImageLibrary::Loaded() { return Lib().Loaded(); }

namespace {
const Api* Image() { return ImageLibrary::Load() ? &Functions() : nullptr; }
}  // namespace
#endif

}  // namespace eng

#ifndef __EMSCRIPTEN__
// The game's calls into SDL_image, by the library's own names: each loads it on first use.
using eng::Image;
extern "C" {
int IMG_Init(int flags) { return Image() ? Image()->Init(flags) : 0; }
SDL_Surface* IMG_Load(const char* file) { return Image() ? Image()->Load(file) : nullptr; }
SDL_Surface* IMG_Load_RW(SDL_RWops* src, int freesrc) {
    if (auto* a = Image()) return a->LoadRW(src, freesrc);
    // A caller passing freesrc has handed over the stream, so it is closed even when nothing could
    // be decoded.
    if (src && freesrc) SDL_RWclose(src);
    return nullptr;
}
SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
    return Image() ? Image()->LoadSizedSVG(src, width, height) : nullptr;
}
int IMG_SavePNG(SDL_Surface* surface, const char* file) { return Image() ? Image()->SavePNG(surface, file) : -1; }
}  // extern "C"
#endif
