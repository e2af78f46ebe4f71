#include "platform/render/graphics.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
SDL_Renderer* gRenderer = nullptr;
SDL_Window* gWindow = nullptr;
std::vector<SDL_Vertex> scratch;

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Screen pixels per source pixel, for picking the raster of an SVG.
float ScaleFor(const Sprite* s, Rect screen) {
    Vector2 src = s->sourceSize();
    float sx = src.x > 0 ? std::fabs(screen.width) / src.x : 1;
    float sy = src.y > 0 ? std::fabs(screen.height) / src.y : 1;
    return std::max(sx, sy);
}

SDL_Texture* Prepare(const Sprite* s, Rect screen, Color tint) {
    if (!gRenderer || !s || tint.a <= 0 || screen.width <= 0 || screen.height <= 0) return nullptr;
    const Texture* tex = s->TextureFor(ScaleFor(s, screen));
    if (!tex) return nullptr;
    SDL_Texture* t = tex->sdl();
    SDL_SetTextureColorMod(t, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(t, Channel(tint.a));
    return t;
}

SDL_RendererFlip Flip(bool flipX, bool flipY) {
    return SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
}
}  // namespace

void Graphics::Attach(SDL_Renderer* r, SDL_Window* w) {
    if (gRenderer && gRenderer != r) Detach();
    gRenderer = r;
    gWindow = w;
}

void Graphics::Detach() {
    // Textures belong to the renderer: drop them while it still exists.
    Sprite::ClearCache();
    TextRenderer::Reset();
    gRenderer = nullptr;
    gWindow = nullptr;
}

SDL_Renderer* Graphics::renderer() { return gRenderer; }

Vector2 Graphics::LogicalSize() {
    if (gRenderer) {
        int w = 0, h = 0;
        SDL_RenderGetLogicalSize(gRenderer, &w, &h);
        if (w > 0 && h > 0) return {float(w), float(h)};
        SDL_GetRendererOutputSize(gRenderer, &w, &h);
        return {float(w), float(h)};
    }
    return {float(Screen::width()), float(Screen::height())};
}

void Graphics::Clear(Color c) {
    if (!gRenderer) return;
    // Bars outside the game area stay black; the game area takes the colour.
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    SDL_Color k = ToSdl(c);
    SDL_SetRenderDrawColor(gRenderer, k.r, k.g, k.b, k.a);
    SDL_RenderFillRect(gRenderer, nullptr);
}

void Graphics::DrawGeometry(const Texture* tex, const Vertex2D* verts, int count, const int* indices, int indexCount) {
    if (!gRenderer || !verts || count <= 0) return;
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const Vertex2D& v = verts[i];
        scratch[size_t(i)] = SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* t = tex ? tex->sdl() : nullptr;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_RenderGeometry(gRenderer, t, scratch.data(), count, indexCount > 0 ? indices : nullptr, indexCount > 0 ? indexCount : 0);
}

void Graphics::DrawSprite(const Sprite* s, Rect screen, Color tint, bool flipX, bool flipY) {
    SDL_Texture* t = Prepare(s, screen, tint);
    if (!t) return;
    SDL_FRect dst{screen.x, screen.y, screen.width, screen.height};
    if (!flipX && !flipY)
        SDL_RenderCopyF(gRenderer, t, nullptr, &dst);
    else
        SDL_RenderCopyExF(gRenderer, t, nullptr, &dst, 0, nullptr, Flip(flipX, flipY));
}

void Graphics::DrawSpriteRotated(const Sprite* s, Rect screen, Vector2 center, float degreesClockwise, Color tint,
                                 bool flipX, bool flipY) {
    SDL_Texture* t = Prepare(s, screen, tint);
    if (!t) return;
    SDL_FRect dst{screen.x, screen.y, screen.width, screen.height};
    SDL_FPoint c{center.x, center.y};
    SDL_RenderCopyExF(gRenderer, t, nullptr, &dst, double(degreesClockwise), &c, Flip(flipX, flipY));
}

void Graphics::FillRect(Rect screen, Color c) {
    if (!gRenderer || c.a <= 0) return;
    SDL_Color k = ToSdl(c);
    SDL_SetRenderDrawBlendMode(gRenderer, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(gRenderer, k.r, k.g, k.b, k.a);
    SDL_FRect r{screen.x, screen.y, screen.width, screen.height};
    SDL_RenderFillRectF(gRenderer, &r);
}

void Graphics::DrawText(const std::string& text, Rect screen, float sizePx, Color c, int align, int valign) {
    TextRenderer::Draw(text, screen, sizePx, c, align, valign);
}

Vector2 Graphics::MeasureText(const std::string& text, float sizePx) { return TextRenderer::Measure(text, sizePx); }

bool Graphics::SavePng(const std::string& path) {
    if (!gRenderer) {
        Log::Error("cannot save screenshot " + path + ": nothing is being drawn");
        return false;
    }
    // The game area only (no bars), at the output's resolution.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(gRenderer, &outW, &outH);
    float dpi = 1;
    if (gWindow) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(gWindow, &ww, &wh);
        if (ww > 0) dpi = float(outW) / float(ww);
    }
    Vector2 logical = LogicalSize();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // window pixels
    SDL_RenderLogicalToWindow(gRenderer, 0, 0, &x0, &y0);
    SDL_RenderLogicalToWindow(gRenderer, logical.x, logical.y, &x1, &y1);
    SDL_Rect area{int(std::lround(x0 * dpi)), int(std::lround(y0 * dpi)), 0, 0};
    area.w = int(std::lround(x1 * dpi)) - area.x;
    area.h = int(std::lround(y1 * dpi)) - area.y;
    if (!gWindow) area = {0, 0, outW, outH};  // an offscreen target is exactly the logical size
    SDL_Rect full{0, 0, outW, outH};
    if (!SDL_IntersectRect(&area, &full, &area)) {
        Log::Error("cannot save screenshot " + path + ": empty screen");
        return false;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surf) {
        Log::Error("cannot save screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(gRenderer, &area, SDL_PIXELFORMAT_ABGR8888, surf->pixels, surf->pitch) == 0;
    std::string why = ok ? "" : SDL_GetError();
    if (ok) {
        ok = IMG_SavePNG(surf, path.c_str()) == 0;
        if (!ok) why = IMG_GetError();
    }
    SDL_FreeSurface(surf);
    if (!ok) Log::Error("cannot save screenshot " + path + ": " + why);
    return ok;
}
