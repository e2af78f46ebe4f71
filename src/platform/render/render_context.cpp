#include "platform/render/render_context.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/page_prefault.h"
#include "platform/render/raster_cache.h"
#include "platform/render/window_size.h"
#include "platform/render/x11_window.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <string>

namespace eng {

namespace {
// The player (or a test) picks SDL's software renderer through SDL's own render-driver setting.
bool SoftwareAsked() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

bool EnvSays(const char* name, std::initializer_list<const char*> values) {
    const char* v = SDL_getenv(name);
    if (!v) return false;
    for (const char* w : values)
        if (SDL_strcasecmp(v, w) == 0) return true;
    return false;
}

// Mesa names its software rasterisers in the GL renderer string.
bool GlIsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) || !info.name ||
        SDL_strncasecmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned GL_RENDERER_NAME = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") || SDL_strstr(name, "swrast"));
}

// Kept with the pictures: a later start sets it without drawing it.
constexpr int ICON_SIDE = 128;

SDL_Surface* DrawIcon(const std::string& svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, ICON_SIDE, ICON_SIDE) : nullptr;
    if (rw) SDL_RWclose(rw);
    return drawn;
}

void SetIcon(SDL_Window* w, const std::string& svg) {
    if (svg.empty()) return;
    SDL_Surface* icon = RasterCache::Get("window icon\n" + svg, ICON_SIDE, [&] { return DrawIcon(svg); });
    if (!icon) {
        Log::Warning(std::string("the window icon could not be drawn: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(w, icon);
    SDL_FreeSurface(icon);
}
}  // namespace

bool RenderContext::MakeRenderer(RendererChoice choice) {
    // A software renderer's frames go to the window without a GL texture: loading the GL stack for
    // that costs more than the whole rest of the start, for a plain copy.
    bool user = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    bool software = SoftwareAsked() || choice == RendererChoice::Software;
    // Mesa told to rasterise in software: known before the GL stack is loaded.
    if (choice == RendererChoice::Auto && !user &&
        (EnvSays("LIBGL_ALWAYS_SOFTWARE", {"1", "true"}) || EnvSays("GALLIUM_DRIVER", {"llvmpipe", "softpipe"})))
        software = true;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (renderer_ && !software && choice == RendererChoice::Auto && !user && GlIsSoftware(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer_ != nullptr;
}

std::unique_ptr<RenderContext> RenderContext::CreateWindow(int w, int h, const WindowOptions& options) {
    auto ctx = std::make_unique<RenderContext>(Key{});
    ctx->w_ = ctx->aspectW_ = w;
    ctx->h_ = ctx->aspectH_ = h;
    if (options.aspectW > 0 && options.aspectH > 0) {
        ctx->aspectW_ = options.aspectW;
        ctx->aspectH_ = options.aspectH;
    }
    ctx->tallestW_ = options.tallestW;
    ctx->tallestH_ = options.tallestH;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot start video: ") + SDL_GetError());
            return nullptr;
        }
        ctx->ownsVideo_ = true;
    }
    int x = options.x == INT_MIN ? int(SDL_WINDOWPOS_CENTERED) : options.x;
    int y = options.y == INT_MIN ? int(SDL_WINDOWPOS_CENTERED) : options.y;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
    // The page's GL renderer needs a GL window: asked for at once, SDL does not make the canvas's
    // window a second time (two more canvas resizes and layouts before the first frame).
    if (options.renderer != RendererChoice::Software && !SoftwareAsked()) flags |= SDL_WINDOW_OPENGL;
    // The 2D renderer never tests depth: without the buffer SDL asks for by default, the page's
    // WebGL context is made sooner and holds a screen's worth less memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
    // The icon is drawn meanwhile on another thread and set once the first frame is up.
    if (!options.iconSvg.empty())
        RasterCache::Prepare("window icon\n" + options.iconSvg, ICON_SIDE,
                             [svg = options.iconSvg](int32_t*) { return DrawIcon(svg); });
    ctx->iconSvg_ = options.iconSvg;
    ctx->window_ = SDL_CreateWindow("Tiptoe", x, y, w, h, flags);
    if (!ctx->window_) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    if (!ctx->MakeRenderer(options.renderer)) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    // After the renderer, which may make the window anew for its own kind.
    if (options.fullscreen) {
        // Out of fullscreen, the window comes back centred at the size asked for.
        SDL_Rect d;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(ctx->window_), &d) == 0)
            ctx->windowed_ = {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
        ctx->CoverIfUnanswered();
    }
    ctx->Install();
    ctx->FitToWindow();
    return ctx;
}

std::unique_ptr<RenderContext> RenderContext::CreateOffscreen(int w, int h) {
    auto ctx = std::make_unique<RenderContext>(Key{});
    ctx->w_ = w;
    ctx->h_ = h;
    ctx->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!ctx->surface_) {
        Log::Error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    ctx->renderer_ = SDL_CreateSoftwareRenderer(ctx->surface_);
    if (!ctx->renderer_) {
        Log::Error(std::string("cannot create a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    ctx->Install();
    return ctx;
}

void RenderContext::Install() {
    // Keeps the portrait aspect on any window shape, with bars where it does not fit.
    SDL_RenderSetLogicalSize(renderer_, w_, h_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Screen::SetSize(w_, h_);
    Graphics::Attach(renderer_, window_);
}

RenderContext::RenderContext(Key) {}

// A software renderer draws into the window's surface: its memory is mapped in on other threads
// while the first frame is made, instead of page by page by the first clear.
void RenderContext::PrefaultSurface() {
    SDL_RendererInfo info;
    if (!window_ || !renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return;
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || !s->pixels) return;
    prefault_ = std::make_unique<PagePrefault>();
    prefault_->Start(s->pixels, size_t(s->pitch) * size_t(s->h));
}

RenderContext::~RenderContext() {
    prefault_.reset();  // before the surface goes with the window
    if (renderer_ && Graphics::renderer() == renderer_) Graphics::Detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderContext::FitToWindow() {
    if (!window_ || !renderer_) return;
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    int w = 0, h = 0;
    WindowSize::Fit(ow, oh, aspectW_, aspectH_, tallestW_, tallestH_, w, h);
    if (w == w_ && h == h_) return;
    w_ = w;
    h_ = h;
    SDL_RenderSetLogicalSize(renderer_, w_, h_);
    Screen::SetSize(w_, h_);
}

void RenderContext::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
    if (on) {
        CoverIfUnanswered();
    } else if (coveredItself_) {
        coveredItself_ = false;
        X11Window::Place(window_, windowed_.x, windowed_.y, windowed_.w, windowed_.h);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    }
    FitToWindow();
}

// SDL takes a fullscreen window for the display's size at once. Where no window manager carries
// the request out, the window keeps its size and the picture would be drawn for the wrong one
// (cut off, or not at all): the window then covers the display by itself, and on the way back
// takes its place and size again.
void RenderContext::CoverIfUnanswered() {
    SDL_Rect d;
    int w = 0, h = 0;
    coveredItself_ = SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &d) == 0 &&
                     X11Window::Size(window_, w, h) && (w != d.w || h != d.h) &&
                     X11Window::Place(window_, d.x, d.y, d.w, d.h);
}

bool RenderContext::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void RenderContext::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
    if (!iconSvg_.empty() && window_) {
        SetIcon(window_, iconSvg_);
        iconSvg_.clear();
    }
}

Vector2 RenderContext::WindowToScreen(Vector2 p) const {
    if (!renderer_) return p;
    float x = p.x, y = p.y;
    SDL_RenderWindowToLogical(renderer_, int(p.x), int(p.y), &x, &y);
    return {x, y};
}

}  // namespace eng
