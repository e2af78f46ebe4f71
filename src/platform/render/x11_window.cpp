/*
 * Reads and sets a window's geometry by calling Xlib on the display and window handles SDL
 * reports. Both methods go through Info first, which also checks that the function table is bound,
 * so they use Lib() without a null test. Without SDL's X11 driver both just return false.
 */
#include "platform/render/x11_window.h"
#include <SDL.h>
#include <SDL_syswm.h>

namespace eng {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
// Xlib is SDL's own on X11; its functions are looked up where SDL already loaded it, so the
// game needs no link with it and other systems never load it.
struct Xlib {
    Status (*getWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
    int (*moveResizeWindow)(Display*, Window, int, int, unsigned, unsigned) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
};

template <class F> bool Bind(void* lib, const char* name, F& fn) {
    fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
    return fn != nullptr;
}

const Xlib* Lib() {
    static Xlib x;
    // Runs once, and a failure is remembered too. The library is not unloaded, as the pointers
    // must stay valid.
    static bool bound = [] {
        void* lib = SDL_LoadObject("libX11.so.6");
        return lib && Bind(lib, "XGetWindowAttributes", x.getWindowAttributes) &&
               Bind(lib, "XMoveResizeWindow", x.moveResizeWindow) && Bind(lib, "XSync", x.sync);
    }();
    return bound ? &x : nullptr;
}

bool Info(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    // Lib() comes last, so libX11 is looked up only for an X11 window.
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && Lib();
}
}  // namespace

bool X11Window::Size(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    if (!Info(window, info)) return false;
    XWindowAttributes a;
    if (!Lib()->getWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return false;
    width = a.width;
    height = a.height;
    return true;
}

bool X11Window::Place(SDL_Window* window, int x, int y, int width, int height) {
    SDL_SysWMinfo info;
    if (!Info(window, info) || width <= 0 || height <= 0) return false;
    Lib()->moveResizeWindow(info.info.x11.display, info.info.x11.window, x, y, unsigned(width), unsigned(height));
    // The move may sit in Xlib's buffer until this flushes it and waits; False keeps pending
    // events queued for SDL.
    Lib()->sync(info.info.x11.display, False);
    return true;
}
#else
bool X11Window::Size(SDL_Window*, int&, int&) { return false; }
bool X11Window::Place(SDL_Window*, int, int, int, int) { return false; }
#endif

}  // namespace eng
