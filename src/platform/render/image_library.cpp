#include "platform/render/image_library.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <atomic>
#include <mutex>
#include <string>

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

struct State {
    std::once_flag once;
    std::atomic<bool> loaded{false};
    std::string error;
    Api api;
};
State& S() {
    static State s;
    return s;
}

template <class F> bool Find(void* lib, const char* name, F& f, std::string& error) {
    f = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
    if (!f && error.empty()) error = std::string("SDL_image has no ") + name;
    return f != nullptr;
}

void Open(State& s) {
    // Kept loaded for the life of the process, as a linked library would be.
    void* lib = SDL_LoadObject("libSDL2_image-2.0.so.0");
    if (!lib) {
        s.error = std::string("cannot load SDL_image: ") + SDL_GetError();
        return;
    }
    Api& a = s.api;
    bool ok = Find(lib, "IMG_Init", a.Init, s.error) & Find(lib, "IMG_Load", a.Load, s.error) &
              Find(lib, "IMG_Load_RW", a.LoadRW, s.error) & Find(lib, "IMG_LoadSizedSVG_RW", a.LoadSizedSVG, s.error) &
              Find(lib, "IMG_SavePNG", a.SavePNG, s.error);
    if (ok) a.Init(IMG_INIT_PNG);
    s.loaded = ok;
}
}  // namespace

bool ImageLibrary::Load() {
    State& s = S();
    std::call_once(s.once, [&s] { Open(s); });
    if (!s.loaded) SDL_SetError("%s", s.error.c_str());
    return s.loaded;
}

bool ImageLibrary::Loaded() { return S().loaded; }

namespace {
const Api* Image() { return ImageLibrary::Load() ? &S().api : nullptr; }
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
    if (src && freesrc) SDL_RWclose(src);
    return nullptr;
}
SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
    return Image() ? Image()->LoadSizedSVG(src, width, height) : nullptr;
}
int IMG_SavePNG(SDL_Surface* surface, const char* file) { return Image() ? Image()->SavePNG(surface, file) : -1; }
}  // extern "C"
#endif
