/*
 * Defines SDL_ttf's own function names as forwarders to pointers that are looked up in the library
 * at run time. TTF_Init and TTF_OpenFontRW go through Fonts, which loads the library if need be;
 * the other forwarders go through IfLoaded and give a neutral or failing result while it is not
 * loaded. Both share one library object and one table of pointers. In the browser build there are
 * no forwarders, and loading just reports success.
 */
#include "platform/render/font_library.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <string>

#include "platform/core/late_library.h"

namespace eng {

#ifdef __EMSCRIPTEN__
bool FontLibrary::Load() { return true; }
bool FontLibrary::Loaded() { return true; }
#else
namespace {
// The functions the game calls, looked up once the library is loaded.
struct Api {
    // Taking each type from the SDL_ttf header keeps the pointer in step with the real prototype,
    // and decltype does not evaluate its operand, so nothing has to be linked.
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

LateLibrary& Lib() {
    static LateLibrary lib("libSDL2_ttf-2.0.so.0", "SDL_ttf");
    return lib;
}
Api& Functions() {
    static Api a;
    return a;
}

// Every pointer a forwarder calls must be looked up here, or it stays null.
void Bind(LateLibrary& lib) {
    Api& a = Functions();
    lib.Find("TTF_Init", a.Init);
    lib.Find("TTF_Quit", a.Quit);
    lib.Find("TTF_WasInit", a.WasInit);
    lib.Find("TTF_OpenFontRW", a.OpenFontRW);
    lib.Find("TTF_CloseFont", a.CloseFont);
    lib.Find("TTF_SetFontHinting", a.SetFontHinting);
    lib.Find("TTF_FontLineSkip", a.FontLineSkip);
    lib.Find("TTF_SizeUTF8", a.SizeUTF8);
    lib.Find("TTF_RenderUTF8_Blended", a.RenderUTF8Blended);
}
}  // namespace

bool FontLibrary::Load() {
    bool ok = Lib().Load(Bind);
    // SDL_ttf reports errors through SDL's error string, so callers find the reason where they
    // already look.
    if (!ok) SDL_SetError("%s", Lib().error().c_str());
    return ok;
}

bool FontLibrary::Loaded() { return Lib().Loaded(); }

namespace {
const Api* Fonts() { return FontLibrary::Load() ? &Functions() : nullptr; }
// Only a library in use has anything to report or to end.
const Api* IfLoaded() { return Lib().Loaded() ? &Functions() : nullptr; }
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
    // With freesrc set the caller has handed over the stream, so it is closed on failure too, or
    // it would leak.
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
