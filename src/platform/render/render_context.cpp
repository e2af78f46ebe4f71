#include "platform/render/render_context.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/graphics.h"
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
}  // namespace

std::unique_ptr<RenderContext> RenderContext::CreateWindow(int w, int h) {
    auto ctx = std::make_unique<RenderContext>(Key{});
    ctx->w_ = w;
    ctx->h_ = h;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot start video: ") + SDL_GetError());
            return nullptr;
        }
        ctx->ownsVideo_ = true;
    }
    ctx->window_ = SDL_CreateWindow("Tiptoe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!ctx->window_) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    // SDL shows a software renderer's frames through a GL texture unless told otherwise: loading
    // the GL stack for that costs more than the whole rest of the start, for a plain copy.
    bool software = SoftwareAsked();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ctx->renderer_ = SDL_CreateRenderer(ctx->window_, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!ctx->renderer_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ctx->renderer_ = SDL_CreateRenderer(ctx->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!ctx->renderer_) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    ctx->Install();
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
    IMG_Init(IMG_INIT_PNG);
    Screen::SetSize(w_, h_);
    Graphics::Attach(renderer_, window_);
}

RenderContext::~RenderContext() {
    if (renderer_ && Graphics::renderer() == renderer_) Graphics::Detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderContext::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

Vector2 RenderContext::WindowToScreen(Vector2 p) const {
    if (!renderer_) return p;
    float x = p.x, y = p.y;
    SDL_RenderWindowToLogical(renderer_, int(p.x), int(p.y), &x, &y);
    return {x, y};
}

}  // namespace eng
