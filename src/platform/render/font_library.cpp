#include "platform/render/font_library.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <atomic>
#include <mutex>
#include <string>

namespace eng {

#ifdef __EMSCRIPTEN__
bool FontLibrary::Load() { return true; }
bool FontLibrary::Loaded() { return true; }
#else
namespace {
// The functions the game calls, looked up once the library is loaded.
struct Api {
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_WasInit) WasInit = nullptr;
    decltype(&::TTF_OpenFontRW) OpenFontRW = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8Blended = nullptr;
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
    if (!f && error.empty()) error = std::string("SDL_ttf has no ") + name;
    return f != nullptr;
}

void Open(State& s) {
    // Kept loaded for the life of the process, as a linked library would be.
    void* lib = SDL_LoadObject("libSDL2_ttf-2.0.so.0");
    if (!lib) {
        s.error = std::string("cannot load SDL_ttf: ") + SDL_GetError();
        return;
    }
    Api& a = s.api;
    s.loaded = Find(lib, "TTF_Init", a.Init, s.error) & Find(lib, "TTF_Quit", a.Quit, s.error) &
               Find(lib, "TTF_WasInit", a.WasInit, s.error) & Find(lib, "TTF_OpenFontRW", a.OpenFontRW, s.error) &
               Find(lib, "TTF_CloseFont", a.CloseFont, s.error) &
               Find(lib, "TTF_SetFontHinting", a.SetFontHinting, s.error) &
               Find(lib, "TTF_FontLineSkip", a.FontLineSkip, s.error) & Find(lib, "TTF_SizeUTF8", a.SizeUTF8, s.error) &
               Find(lib, "TTF_RenderUTF8_Blended", a.RenderUTF8Blended, s.error);
}
}  // namespace

bool FontLibrary::Load() {
    State& s = S();
    std::call_once(s.once, [&s] { Open(s); });
    if (!s.loaded) SDL_SetError("%s", s.error.c_str());
    return s.loaded;
}

bool FontLibrary::Loaded() { return S().loaded; }

namespace {
const Api* Fonts() { return FontLibrary::Load() ? &S().api : nullptr; }
// Only a library in use has anything to report or to end.
const Api* IfLoaded() { return S().loaded ? &S().api : nullptr; }
}  // namespace
#endif

}  // namespace eng

#ifndef __EMSCRIPTEN__
// The game's calls into SDL_ttf, by the library's own names: each loads it on first use.
using eng::Fonts;
using eng::IfLoaded;
extern "C" {
int TTF_Init(void) { return Fonts() ? Fonts()->Init() : -1; }
void TTF_Quit(void) {
    if (auto* a = IfLoaded()) a->Quit();
}
int TTF_WasInit(void) { return IfLoaded() ? IfLoaded()->WasInit() : 0; }
TTF_Font* TTF_OpenFontRW(SDL_RWops* src, int freesrc, int ptsize) {
    if (auto* a = Fonts()) return a->OpenFontRW(src, freesrc, ptsize);
    if (src && freesrc) SDL_RWclose(src);
    return nullptr;
}
void TTF_CloseFont(TTF_Font* font) {
    if (auto* a = IfLoaded()) a->CloseFont(font);
}
void TTF_SetFontHinting(TTF_Font* font, int hinting) {
    if (auto* a = IfLoaded()) a->SetFontHinting(font, hinting);
}
int TTF_FontLineSkip(const TTF_Font* font) { return IfLoaded() ? IfLoaded()->FontLineSkip(font) : 0; }
int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    return IfLoaded() ? IfLoaded()->SizeUTF8(font, text, w, h) : -1;
}
SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    return IfLoaded() ? IfLoaded()->RenderUTF8Blended(font, text, fg) : nullptr;
}
}  // extern "C"
#endif
