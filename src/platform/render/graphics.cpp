/*
 * Draws sprites, meshes, filled triangles and text through one SDL renderer that Attach sets and
 * Detach clears; without it the drawing calls do nothing. Most sprite and triangle calls first ask
 * whether the software renderer is running at unit scale. If so, pictures are copied 1:1 from
 * rasters of the drawn size, and turned pictures and triangles are rasterised here; otherwise SDL
 * gets scaled copies or geometry. Picture copies add to a running count of pixels. Scratch buffers
 * are shared between calls, so the code is not meant for several threads at once.
 */
#include "platform/render/graphics.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/flat_rows.h"
#include "platform/render/sprite.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {
SDL_Renderer* gRenderer = nullptr;
SDL_Window* gWindow = nullptr;
std::vector<SDL_Vertex> scratch;

// Clamping comes first because the cast keeps only the low byte: 1.2 would give 306 and wrap to
// 50. A half rounds up, so 0.5 becomes 127.5 and then 128.
Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Screen pixels per source pixel, for picking the raster of an SVG.
float ScaleFor(const Sprite* s, Rect screen) {
    // The larger ratio wins, so the raster is not too coarse on either axis: a 100x50 source drawn
    // at 200x200 gives 2 and 4, and 4 is used. An axis without a source size counts as 1.
    Vector2 src = s->sourceSize();
    float sx = src.x > 0 ? std::fabs(screen.width) / src.x : 1;
    float sy = src.y > 0 ? std::fabs(screen.height) / src.y : 1;
    return std::max(sx, sy);
}

SDL_Texture* Ready(const Texture* tex, Color tint) {
    // Tint and blend mode are state kept on the texture, so they are set before each draw;
    // otherwise the previous user's tint would show.
    SDL_Texture* t = tex->sdl();
    SDL_SetTextureColorMod(t, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(t, Channel(tint.a));
    // Blending an opaque picture is a copy done the slow way (the whole-screen background).
    SDL_SetTextureBlendMode(t, tex->opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

bool UnitScale() {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(gRenderer, &sx, &sy);
    return sx == 1 && sy == 1;
}

// At any other scale a logical pixel is not an output pixel, and the 1:1 paths would not be 1:1.
bool SoftwareAtUnitScale() { return Graphics::SoftwareRenderer() && UnitScale(); }

// Compares the rounded bytes SDL will be given, so a channel of 0.999, which rounds to 255, still
// counts as untinted.
bool Untinted(Color tint) { return Channel(tint.r) == 255 && Channel(tint.g) == 255 && Channel(tint.b) == 255 && Channel(tint.a) == 255; }

// A big opaque picture drawn 1:1 with its top-left at pixel (x, y): its rows' colours filled,
// then only the blocks that differ copied over them, so a sky costs fills, not a screen of copies.
void DrawFlat(const Texture* tex, int x, int y) {
    // Callers check that flatRows is set, and that there is no flip or tint, before coming here.
    const FlatRows& plan = *tex->flatRows;
    Vector2 size = Graphics::LogicalSize();
    const int W = int(size.x), H = int(size.y);
    const int x0 = std::max(0, x), x1 = std::min(W, x + tex->width());
    if (x1 <= x0) return;
    // The fills are solid colours, so they can overwrite. They must all be down before the parts
    // are copied, or they would cover them.
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    for (const FlatRows::Fill& f : plan.fills()) {
        const int y0 = std::max(0, y + f.y0), y1 = std::min(H, y + f.y1);
        if (y1 <= y0) continue;
        // The colour is packed as ARGB and each cast keeps the low byte: 0xFF3366CC gives red
        // 0x33, green 0x66, blue 0xCC and alpha 0xFF.
        SDL_SetRenderDrawColor(gRenderer, Uint8(f.argb >> 16), Uint8(f.argb >> 8), Uint8(f.argb), Uint8(f.argb >> 24));
        SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRect(gRenderer, &r);
    }
    SDL_Texture* t = Ready(tex, Color::white());
    for (const FlatRows::Part& p : plan.parts()) {
        SDL_Rect src{p.x, p.y, p.w, p.h}, dst{x + p.x, y + p.y, p.w, p.h};
        // Parts wholly off the screen are skipped; those partly off it are left for SDL to clip.
        if (dst.x >= W || dst.y >= H || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) continue;
        Graphics::CountCopy(float(dst.x), float(dst.y), float(dst.w), float(dst.h));
        SDL_RenderCopy(gRenderer, t, &src, &dst);
    }
}

// The software renderer copies 1:1 several times faster than it stretches, so there the sprite
// is drawn from a raster of exactly its drawn size. `uv` is the part shown, `dst` whole pixels.
void CopyPart(const Sprite* s, Rect uv, Rect screen, SDL_Rect dst, Color tint, SDL_RendererFlip flip) {
    // The uv size is a divisor below, so it must be above zero.
    if (dst.w <= 0 || dst.h <= 0 || uv.width <= 0 || uv.height <= 0) return;
    const Texture* tex = nullptr;
    bool exact = false;
    if (SoftwareAtUnitScale()) {
        // Works back from the part to the size of the whole picture: a quarter of the width (0.25)
        // drawn 50 pixels wide means a raster 200 wide.
        int fw = int(std::lround(screen.width / uv.width)), fh = int(std::lround(screen.height / uv.height));
        tex = s->TextureSized(std::max(1, fw), std::max(1, fh));
        // The raster may come back in another size than asked; then the copy below stretches as
        // usual.
        exact = tex && tex->width() == fw && tex->height() == fh;
    } else {
        tex = s->TextureFor(ScaleFor(s, {0, 0, screen.width / uv.width, screen.height / uv.height}));
    }
    if (!tex) return;
    int tw = tex->width(), th = tex->height();
    // Turns the 0..1 part into texels of whichever raster was chosen.
    SDL_Rect src{int(std::lround(uv.x * float(tw))), int(std::lround(uv.y * float(th))),
                 int(std::lround(uv.width * float(tw))), int(std::lround(uv.height * float(th)))};
    if (exact) {
        // Same size as the destination so SDL takes its straight copy.
        src.w = std::min(dst.w, tw);
        src.h = std::min(dst.h, th);
        // Rounding can push the part past the raster's edge. With a raster 20 wide, uv.x 0.5 gives
        // column 10; if the destination is 11 wide, src.x moves back to 9 so that the 11 columns
        // fit.
        src.x = std::clamp(src.x, 0, tw - src.w);
        src.y = std::clamp(src.y, 0, th - src.h);
        // If the raster is smaller than the destination, the destination shrinks to match, since a
        // difference of one pixel would turn the copy into a stretch.
        dst.w = src.w;
        dst.h = src.h;
    }
    // The fill plan describes the whole picture in its own colours, so a part, a flip or a tint
    // rules it out.
    if (exact && tex->flatRows && flip == SDL_FLIP_NONE && Untinted(tint) && src.x == 0 && src.y == 0 && src.w == tw &&
        src.h == th) {
        DrawFlat(tex, dst.x, dst.y);
        return;
    }
    SDL_Texture* t = Ready(tex, tint);
    Graphics::CountCopy(float(dst.x), float(dst.y), float(dst.w), float(dst.h));
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(gRenderer, t, &src, &dst);
    else
        SDL_RenderCopyEx(gRenderer, t, &src, &dst, 0, nullptr, flip);
}

// Pixels copied since the last ResetCopiedPixels; a double, so large totals do not overflow.
double copied = 0;

SDL_Texture* quadTarget = nullptr;  // streaming scratch for turned pictures
// The size of quadTarget, and zero whenever it is null, so that the size test in DrawSpriteQuad
// also covers creating it.
int quadW = 0, quadH = 0;

SDL_RendererFlip Flip(bool flipX, bool flipY) {
    // Combining the flags yields an int, which C++ does not turn back into the enum by itself.
    return SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
}
}  // namespace

void Graphics::Attach(SDL_Renderer* r, SDL_Window* w) {
    // Moving to another renderer first releases everything made for the old one, so the old one
    // must still exist here. Attaching the same one again keeps the caches and only updates the
    // window. A null window marks an offscreen target.
    if (gRenderer && gRenderer != r) Detach();
    gRenderer = r;
    gWindow = w;
}

bool Graphics::SoftwareRenderer() {
    SDL_RendererInfo info;
    return gRenderer && SDL_GetRendererInfo(gRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Graphics::Detach() {
    if (quadTarget) SDL_DestroyTexture(quadTarget);
    // Cleared together with the sizes, so the next turned picture makes a new texture on the next
    // renderer.
    quadTarget = nullptr;
    quadW = quadH = 0;
    // Textures belong to the renderer: drop them while it still exists.
    Sprite::ClearCache();
    TextRenderer::Reset();
    gRenderer = nullptr;
    gWindow = nullptr;
}

SDL_Renderer* Graphics::renderer() { return gRenderer; }

double Graphics::CopiedPixels() { return copied; }
void Graphics::ResetCopiedPixels() { copied = 0; }
// Only what lands on the screen is written.
void Graphics::CountCopy(float x, float y, float w, float h) {
    Vector2 size = LogicalSize();
    float x0 = std::max(0.f, x), y0 = std::max(0.f, y);
    // Clips the rectangle to the logical size before counting: one 100x50 at x = -20, otherwise on
    // the screen, adds 80 * 50 = 4000.
    float x1 = std::min(size.x, x + w), y1 = std::min(size.y, y + h);
    if (x1 > x0 && y1 > y0) copied += double(x1 - x0) * double(y1 - y0);
}

Vector2 Graphics::LogicalSize() {
    if (gRenderer) {
        int w = 0, h = 0;
        SDL_RenderGetLogicalSize(gRenderer, &w, &h);
        // SDL reports 0x0 when no logical size is set; the output size is then used.
        if (w > 0 && h > 0) return {float(w), float(h)};
        SDL_GetRendererOutputSize(gRenderer, &w, &h);
        return {float(w), float(h)};
    }
    return {float(Screen::width()), float(Screen::height())};
}

void Graphics::ClearBars() {
    if (!gRenderer || !gWindow) return;  // an offscreen target is the game area exactly
    int ow = 0, oh = 0;
    SDL_Rect game{};
    float sx = 1, sy = 1;
    SDL_GetRendererOutputSize(gRenderer, &ow, &oh);
    SDL_RenderGetViewport(gRenderer, &game);
    SDL_RenderGetScale(gRenderer, &sx, &sy);
    // The viewport is in logical units, so it is scaled before the comparison. An 800x600 game at
    // scale 1.8 covers 1440 of a 1920 wide output, which leaves bars; when it covers everything
    // there is nothing to clear.
    if (game.x == 0 && game.y == 0 && float(game.w) * sx >= float(ow) && float(game.h) * sy >= float(oh)) return;
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    // SDL_RenderClear ignores the viewport, so this blackens the game area as well and has to come
    // before the frame's drawing.
    SDL_RenderClear(gRenderer);
}

void Graphics::Clear(Color c) {
    if (!gRenderer) return;
    SDL_Color k = ToSdl(c);
    if (!gWindow) {
        // An offscreen target is the game area exactly: one pass.
        SDL_SetRenderDrawColor(gRenderer, k.r, k.g, k.b, k.a);
        SDL_RenderClear(gRenderer);
        return;
    }
    // Bars outside the game area stay black; the game area takes the colour.
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    SDL_SetRenderDrawColor(gRenderer, k.r, k.g, k.b, k.a);
    // A null rectangle means the viewport, which is the game area, unlike the clear above that
    // also reaches the bars. With blending off, the colour's alpha is stored rather than mixed
    // with the black.
    SDL_RenderFillRect(gRenderer, nullptr);
}

void Graphics::DrawGeometry(const Texture* tex, const Vertex2D* verts, int count, const int* indices, int indexCount) {
    if (!gRenderer || !verts || count <= 0) return;
    // The buffer is shared with FillTriangles and keeps its capacity, so repeated draws seldom
    // allocate.
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const Vertex2D& v = verts[i];
        scratch[size_t(i)] = SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* t = tex ? tex->sdl() : nullptr;
    if (t) {
        // A textured mesh copies its triangles' area.
        double area = 0;
        // Without indices the vertices are taken in threes, in the order given.
        auto at = [&](int k) { return verts[indexCount > 0 ? indices[k] : k].position; };
        for (int k = 0; k + 2 < (indexCount > 0 ? indexCount : count); k += 3) {
            Vector2 a = at(k), b = at(k + 1), c = at(k + 2);
            // Half the cross product of two sides, made positive so that winding does not matter:
            // (0,0), (10,0), (0,10) gives 50. Unlike CountCopy, this does not clip to the screen.
            area += std::abs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y)) / 2;
        }
        copied += area;
        // The tint travels in the vertex colours, so any tint an earlier sprite left on the
        // texture is reset, or both would apply.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);  // a straight copy may have left it off
    } else {
        // Untextured geometry takes the draw blend mode, which an opaque fill may have left off.
        SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(gRenderer, t, scratch.data(), count, indexCount > 0 ? indices : nullptr, indexCount > 0 ? indexCount : 0);
}

void Graphics::DrawSprite(const Sprite* s, Rect screen, Color tint, bool flipX, bool flipY) {
    if (!gRenderer || !s || tint.a <= 0 || screen.width <= 0 || screen.height <= 0) return;
    if (!SoftwareAtUnitScale()) {
        const Texture* tex = s->TextureFor(ScaleFor(s, screen));
        if (!tex) return;
        // At its own size it lands on whole pixels, where the software renderer puts it (under a
        // pixel off), and then its flat rows can be fills.
        if (tex->flatRows && !flipX && !flipY && Untinted(tint) && UnitScale() &&
            std::fabs(screen.width - float(tex->width())) < 0.5f && std::fabs(screen.height - float(tex->height())) < 0.5f) {
            DrawFlat(tex, int(screen.x), int(screen.y));
            return;
        }
        // Away from the 1:1 path the rectangle keeps its fractions, so slow movement is not forced
        // onto whole pixels.
        SDL_FRect dst{screen.x, screen.y, screen.width, screen.height};
        CountCopy(dst.x, dst.y, dst.w, dst.h);
        SDL_RenderCopyExF(gRenderer, Ready(tex, tint), nullptr, &dst, 0, nullptr, Flip(flipX, flipY));
        return;
    }
    // Whole pixels as SDL takes a float rectangle: position and size each truncated.
    SDL_Rect dst{int(screen.x), int(screen.y), int(screen.width), int(screen.height)};
    CopyPart(s, {0, 0, 1, 1}, screen, dst, tint, Flip(flipX, flipY));
}

void Graphics::DrawSpritePart(const Sprite* s, Rect uv, Rect screen, Color tint, bool flipX, bool flipY) {
    if (!gRenderer || !s || tint.a <= 0 || screen.width <= 0 || screen.height <= 0) return;
    int x0 = int(std::lround(screen.x)), y0 = int(std::lround(screen.y));
    // The edges are rounded, not the size, so parts that share an edge still meet: 0 to 10.4 and
    // 10.4 to 20.8 become 0 to 10 and 10 to 21, with no gap or overlap.
    SDL_Rect dst{x0, y0, int(std::lround(screen.xMax())) - x0, int(std::lround(screen.yMax())) - y0};
    if (dst.w <= 0 || dst.h <= 0) return;
    // A plain sprite needs no raster at all; its part is filled with the tint alone.
    if (s->plain()) {
        FillRect({float(dst.x), float(dst.y), float(dst.w), float(dst.h)}, tint);
        return;
    }
    if (!SoftwareAtUnitScale()) {
        // The scale is worked out for the whole sprite, so its rectangle is recovered by dividing
        // the part's size by its share.
        const Texture* tex = s->TextureFor(ScaleFor(s, {0, 0, screen.width / uv.width, screen.height / uv.height}));
        if (!tex) return;
        SDL_FRect fdst{screen.x, screen.y, screen.width, screen.height};
        SDL_Rect src{int(std::lround(uv.x * float(tex->width()))), int(std::lround(uv.y * float(tex->height()))),
                     int(std::lround(uv.width * float(tex->width()))), int(std::lround(uv.height * float(tex->height())))};
        CountCopy(fdst.x, fdst.y, fdst.w, fdst.h);
        SDL_RenderCopyExF(gRenderer, Ready(tex, tint), &src, &fdst, 0, nullptr, Flip(flipX, flipY));
        return;
    }
    CopyPart(s, uv, screen, dst, tint, Flip(flipX, flipY));
}

void Graphics::PrepareSpritePart(const Sprite* s, Rect uv, Rect screen, Color tint) {
    // Draws nothing; it asks early for the raster that DrawSpritePart will want. The tests and the
    // size arithmetic must stay the same as there, or a different raster would be prepared from
    // the one drawn. Plain sprites are left out because they are drawn as fills.
    if (!gRenderer || !s || tint.a <= 0 || screen.width <= 0 || screen.height <= 0 || s->plain()) return;
    int x0 = int(std::lround(screen.x)), y0 = int(std::lround(screen.y));
    if (int(std::lround(screen.xMax())) <= x0 || int(std::lround(screen.yMax())) <= y0) return;
    if (!SoftwareAtUnitScale()) {
        s->PrepareFor(ScaleFor(s, {0, 0, screen.width / uv.width, screen.height / uv.height}));
    } else if (uv.width > 0 && uv.height > 0) {
        int fw = int(std::lround(screen.width / uv.width)), fh = int(std::lround(screen.height / uv.height));
        s->PrepareSized(std::max(1, fw), std::max(1, fh));  // as CopyPart asks
    }
}

void Graphics::DrawSpriteRotated(const Sprite* s, Rect screen, Vector2 center, float degreesClockwise, Color tint,
                                 bool flipX, bool flipY) {
    if (!gRenderer || !s || tint.a <= 0 || screen.width <= 0 || screen.height <= 0) return;
    // Screen y grows downwards, so the usual rotation formula turns clockwise: at 90 degrees a
    // point 10 to the right of the pivot moves to 10 below it.
    float rad = degreesClockwise * 3.14159265358979f / 180, cs = std::cos(rad), sn = std::sin(rad);
    // The centre is given relative to the rectangle's top-left corner.
    Vector2 pivot{screen.x + center.x, screen.y + center.y};
    auto corner = [&](float x, float y) {
        // The flip mirrors within the unturned rectangle, before the rotation is applied.
        if (flipX) x = screen.width - x;
        if (flipY) y = screen.height - y;
        float dx = screen.x + x - pivot.x, dy = screen.y + y - pivot.y;
        return Vector2{pivot.x + dx * cs - dy * sn, pivot.y + dx * sn + dy * cs};
    };
    // The picture's own corners; a flip swaps which screen corner each lands on.
    Vector2 q[4] = {corner(0, screen.height), corner(screen.width, screen.height), corner(screen.width, 0), corner(0, 0)};
    DrawSpriteQuad(s, q, tint);
}

// The corners come in the picture's own order: bottom-left, bottom-right, top-right, top-left. The
// software path derives its mapping from three of them, so it suits parallelograms, which is what
// DrawSpriteRotated passes.
void Graphics::DrawSpriteQuad(const Sprite* s, const Vector2 c[4], Color tint) {
    if (!gRenderer || !s || tint.a <= 0) return;
    // The lengths of the sides, not of the bounding box, give the drawn size, so turning a picture
    // does not change which raster it asks for.
    float wide = Vector2::Distance(c[0], c[1]), high = Vector2::Distance(c[0], c[3]);
    Vector2 src = s->sourceSize();
    float scale = std::max(src.x > 0 ? wide / src.x : 0, src.y > 0 ? high / src.y : 0);
    if (scale <= 0) return;
    const Texture* tex = s->TextureFor(scale);
    if (!tex) return;
    SDL_Color k = ToSdl(tint);
    const SDL_Surface* px = tex->pixels();
    // Mapping the picture here needs its pixels in memory; without them, or off the 1:1 path, SDL
    // draws two triangles that share the diagonal from corner 0 to corner 2.
    if (!px || !SoftwareAtUnitScale()) {
        SDL_Vertex q[4] = {{{c[0].x, c[0].y}, k, {0, 1}},
                           {{c[1].x, c[1].y}, k, {1, 1}},
                           {{c[2].x, c[2].y}, k, {1, 0}},
                           {{c[3].x, c[3].y}, k, {0, 0}}};
        static const int QUAD[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(tex->sdl(), 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->sdl(), 255);
        SDL_SetTextureBlendMode(tex->sdl(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(gRenderer, tex->sdl(), q, 4, QUAD, 6);
        return;
    }
    // SDL's software triangles sample per pixel slowly; map the picture ourselves (nearest, as
    // SDL does) into a scratch texture and let SDL blend that 1:1.
    Vector2 size = LogicalSize();
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // The box is clipped to the screen, so only visible pixels are mapped, however large the
    // picture.
    int bx0 = std::max(0, int(std::floor(minX))), by0 = std::max(0, int(std::floor(minY)));
    int bx1 = std::min(int(size.x), int(std::ceil(maxX))), by1 = std::min(int(size.y), int(std::ceil(maxY)));
    int bw = bx1 - bx0, bh = by1 - by0;
    if (bw <= 0 || bh <= 0) return;
    // Screen = TL + u * (TR - TL) + v * (BL - TL), u and v in 0..1 across the picture.
    Vector2 o = c[3], eu = c[2] - c[3], ev = c[0] - c[3];
    // Zero when the two sides are parallel: the picture has no area and the mapping cannot be
    // inverted.
    float det = eu.x * ev.y - eu.y * ev.x;
    if (std::fabs(det) < 1e-6f) return;
    // The inverse of the 2x2 matrix with columns eu and ev: for an offset (dx, dy) from the
    // top-left corner, u = dx * iux + dy * iuy and v = dx * ivx + dy * ivy.
    float iux = ev.y / det, iuy = -ev.x / det, ivx = -eu.y / det, ivy = eu.x / det;
    if (bw > quadW || bh > quadH) {
        if (quadTarget) SDL_DestroyTexture(quadTarget);
        // Each side only grows, so alternating shapes do not recreate the texture every time:
        // after 100x40, a 60x80 box makes it 100x80, and both then fit.
        quadW = std::max(bw, quadW);
        quadH = std::max(bh, quadH);
        quadTarget = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, quadW, quadH);
        if (!quadTarget) {
            // With the sizes back at zero the next call tries again instead of using a null
            // texture.
            quadW = quadH = 0;
            return;
        }
        SDL_SetTextureBlendMode(quadTarget, SDL_BLENDMODE_BLEND);
    }
    // The texture coordinates are linear, so the box's corners bound them; a sliver so thin that
    // they run past the fixed-point range below covers no pixel worth drawing.
    float reach = 0;
    for (float cx : {float(bx0) - o.x, float(bx1) - o.x})
        for (float cy : {float(by0) - o.y, float(by1) - o.y})
            reach = std::max({reach, std::fabs(cx * iux + cy * iuy), std::fabs(cx * ivx + cy * ivy)});
    // The limit of 1e9 texels stays below 2^31, so the whole part of a coordinate fits the upper
    // half of a signed 64-bit value.
    if (!(double(reach) * double(std::max(px->w, px->h)) < 1e9)) return;
    // Only the top-left bw x bh of the scratch texture is used; the rest may hold an earlier
    // picture.
    SDL_Rect area{0, 0, bw, bh}, dst{bx0, by0, bw, bh};
    void* locked = nullptr;
    int lockedPitch = 0;
    if (SDL_LockTexture(quadTarget, &area, &locked, &lockedPitch) != 0) return;
    // The pitch is in bytes and the pixels are read as 32-bit values, hence the division by 4.
    const int sw = px->w, sh = px->h, pitch = px->pitch / 4;
    const Uint32* sp = static_cast<const Uint32*>(px->pixels);
    // Texel coordinates in 32.32 fixed point: one add a pixel, and "inside the picture" is one
    // unsigned compare per axis.
    constexpr double ONE = 4294967296.0;
    const double su = double(sw) * ONE, sv = double(sh) * ONE;
    // How far u and v move, in texels, for one screen pixel to the right.
    const int64_t du = std::llround(double(iux) * su), dv = std::llround(double(ivx) * sv);
    const uint64_t endU = uint64_t(sw) << 32, endV = uint64_t(sh) << 32;
    for (int y = 0; y < bh; ++y) {
        // Samples at pixel centres, hence the half. Each row starts afresh from the exact mapping,
        // so the rounding in du and dv does not build up down the picture.
        float dy = float(by0 + y) + 0.5f - o.y;
        float dx = float(bx0) + 0.5f - o.x;
        int64_t fu = std::llround(double(dx * iux + dy * iuy) * su);
        int64_t fv = std::llround(double(dx * ivx + dy * ivy) * sv);
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<char*>(locked) + size_t(y) * size_t(lockedPitch));
        for (int x = 0; x < bw; ++x, fu += du, fv += dv) {
            // A negative coordinate becomes a huge unsigned number, so the one comparison rejects
            // both sides of the range.
            if (uint64_t(fu) >= endU || uint64_t(fv) >= endV) {
                // A locked streaming texture does not promise its old contents, so pixels outside
                // the picture must be written too; zero is fully transparent when blended.
                out[x] = 0;
                continue;
            }
            // The shift drops the fraction: texel coordinate 5.75 reads column 5.
            out[x] = sp[int(fv >> 32) * pitch + int(fu >> 32)];
        }
    }
    // Unlocking hands the written pixels to SDL, so it has to come before the copy.
    SDL_UnlockTexture(quadTarget);
    SDL_SetTextureColorMod(quadTarget, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(quadTarget, k.a);
    CountCopy(float(dst.x), float(dst.y), float(dst.w), float(dst.h));
    SDL_RenderCopy(gRenderer, quadTarget, &area, &dst);
}

void Graphics::FillRect(Rect screen, Color c) {
    if (!gRenderer || c.a <= 0) return;
    SDL_Color k = ToSdl(c);
    // An opaque colour simply replaces what is there, which saves reading the target back to
    // blend.
    SDL_SetRenderDrawBlendMode(gRenderer, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(gRenderer, k.r, k.g, k.b, k.a);
    SDL_FRect r{screen.x, screen.y, screen.width, screen.height};
    SDL_RenderFillRectF(gRenderer, &r);
}

namespace {
// One triangle's run in a row. Ordering looks only at the left end, which is all the merging pass
// needs.
struct Span {
    int x0, x1;  // pixel columns [x0, x1)
    bool operator<(const Span& o) const { return x0 < o.x0; }
};
// Every row is empty between calls: FillTriangles clears each one after merging it, and leftovers
// would be painted in the next call's colour.
std::vector<std::vector<Span>> rows;  // per screen row, kept for their capacity
std::vector<SDL_FRect> spanRects;

}  // namespace

void Graphics::FillTriangles(const Vector2* pts, int count, const int* idx, int indexCount, Color c) {
    if (!gRenderer || !pts || count <= 0 || c.a <= 0) return;
    if (!SoftwareAtUnitScale()) {
        // The GPU fills triangles fast; shared fan edges are not double-blended there either.
        scratch.resize(size_t(count));
        SDL_Color k = ToSdl(c);
        for (int i = 0; i < count; ++i) scratch[size_t(i)] = SDL_Vertex{{pts[i].x, pts[i].y}, k, {0, 0}};
        SDL_SetRenderDrawBlendMode(gRenderer, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(gRenderer, nullptr, scratch.data(), count, idx, indexCount);
        return;
    }
    // SDL's software triangle filler costs tens of ns a pixel; blending merged row runs costs a
    // few, and each pixel is blended once however many triangles share it.
    Vector2 size = LogicalSize();
    int W = int(size.x), H = int(size.y);
    if (W <= 0 || H <= 0) return;
    if (int(rows.size()) < H) rows.resize(size_t(H));
    // Starts as an empty range, so if no triangle leaves a run the merging loop does not run at
    // all.
    int rowMin = H, rowMax = -1;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        int ia = idx[t], ib = idx[t + 1], ic = idx[t + 2];
        // A triangle that names a vertex outside the array is dropped, so pts is not read out of
        // bounds.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
        Vector2 v[3] = {pts[ia], pts[ib], pts[ic]};
        // Sorted from top to bottom, so the long side runs from v[0] to v[2] and the other two
        // meet at v[1].
        std::sort(v, v + 3, [](const Vector2& a, const Vector2& b) { return a.y < b.y; });
        // Rows whose pixel centres lie inside.
        int y0 = std::max(0, int(std::ceil(v[0].y - 0.5f))), y1 = std::min(H - 1, int(std::ceil(v[2].y - 0.5f)) - 1);
        // With v[0].y at 1.2 and v[2].y at 3.6 the rows are 1 to 3, with centres 1.5, 2.5 and 3.5.
        // Getting past this test also means v[2].y is greater than v[0].y, so the next division is
        // not by zero.
        if (y1 < y0) continue;
        float sLong = (v[2].x - v[0].x) / (v[2].y - v[0].y);
        // The slope of a level side is set to 0 and goes unused, because no row centre falls
        // within that half.
        float sTop = v[1].y > v[0].y ? (v[1].x - v[0].x) / (v[1].y - v[0].y) : 0;
        float sBottom = v[2].y > v[1].y ? (v[2].x - v[1].x) / (v[2].y - v[1].y) : 0;
        for (int y = y0; y <= y1; ++y) {
            float cy = float(y) + 0.5f;
            float xl = v[0].x + (cy - v[0].y) * sLong;
            float xr = cy < v[1].y ? v[0].x + (cy - v[0].y) * sTop : v[1].x + (cy - v[1].y) * sBottom;
            // The middle corner may lie on either side of the long one, so left and right are
            // settled for each row.
            if (xl > xr) std::swap(xl, xr);
            // A column belongs to the run when its centre is at or past the left edge and before
            // the right one: 2.5 to 5.5 gives columns 2, 3 and 4. A neighbour starting at 5.5
            // takes column 5, so a shared edge is covered once.
            int x0 = std::max(0, int(std::ceil(xl - 0.5f))), x1 = std::min(W, int(std::ceil(xr - 0.5f)));
            if (x1 <= x0) continue;
            rows[size_t(y)].push_back({x0, x1});
            rowMin = std::min(rowMin, y);
            rowMax = std::max(rowMax, y);
        }
    }
    spanRects.clear();
    for (int y = rowMin; y <= rowMax; ++y) {
        auto& row = rows[size_t(y)];
        if (row.empty()) continue;
        // Fans and strips arrive in order along each row; sort only what does not.
        if (!std::is_sorted(row.begin(), row.end())) {
            // Runs that arrived from right to left only need turning round, which is cheaper than
            // a sort.
            std::reverse(row.begin(), row.end());
            if (!std::is_sorted(row.begin(), row.end())) std::sort(row.begin(), row.end());
        }
        Span cur = row[0];
        for (size_t i = 1; i < row.size(); ++i) {
            // Touching runs join as well as overlapping ones: [2,5) and [5,9) become [2,9), while
            // [10,12) starts a new rectangle. This is what keeps a translucent fill from being
            // blended twice on one pixel.
            if (row[i].x0 <= cur.x1) {
                cur.x1 = std::max(cur.x1, row[i].x1);
            } else {
                spanRects.push_back({float(cur.x0), float(y), float(cur.x1 - cur.x0), 1});
                cur = row[i];
            }
        }
        spanRects.push_back({float(cur.x0), float(y), float(cur.x1 - cur.x0), 1});
        // Empties the row for the next call but keeps its memory.
        row.clear();
    }
    if (spanRects.empty()) return;
    SDL_Color k = ToSdl(c);
    SDL_SetRenderDrawBlendMode(gRenderer, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(gRenderer, k.r, k.g, k.b, k.a);
    // All runs go to SDL in a single call with one colour and blend mode.
    SDL_RenderFillRectsF(gRenderer, spanRects.data(), int(spanRects.size()));
}

void Graphics::DrawText(const std::string& text, Rect screen, float sizePx, Color c, int align, int valign) {
    TextRenderer::Draw(text, screen, sizePx, c, align, valign);
}

Vector2 Graphics::MeasureText(const std::string& text, float sizePx) { return TextRenderer::Measure(text, sizePx); }

void Graphics::PrepareText(const std::string& text, float sizePx) { TextRenderer::Prepare(text, sizePx); }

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
        // Window sizes can be in points while the output is in pixels: an output 1600 wide in a
        // window of 800 gives 2, which converts the window coordinates below.
        if (ww > 0) dpi = float(outW) / float(ww);
    }
    Vector2 logical = LogicalSize();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // window pixels
    SDL_RenderLogicalToWindow(gRenderer, 0, 0, &x0, &y0);
    SDL_RenderLogicalToWindow(gRenderer, logical.x, logical.y, &x1, &y1);
    SDL_Rect area{int(std::lround(x0 * dpi)), int(std::lround(y0 * dpi)), 0, 0};
    // The size comes from the rounded far edge minus the rounded near one, so both edges land on
    // whole output pixels.
    area.w = int(std::lround(x1 * dpi)) - area.x;
    area.h = int(std::lround(y1 * dpi)) - area.y;
    if (!gWindow) area = {0, 0, outW, outH};  // an offscreen target is exactly the logical size
    SDL_Rect full{0, 0, outW, outH};
    // Keeps the area inside the output; no overlap means there is nothing to read.
    if (!SDL_IntersectRect(&area, &full, &area)) {
        Log::Error("cannot save screenshot " + path + ": empty screen");
        return false;
    }
    // The same format is used for the surface and for reading back, so the pixels go straight into
    // it row by row.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surf) {
        Log::Error("cannot save screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(gRenderer, &area, SDL_PIXELFORMAT_ABGR8888, surf->pixels, surf->pitch) == 0;
    // The message is copied at once, since a later SDL call could replace it.
    std::string why = ok ? "" : SDL_GetError();
    if (ok) {
        ok = IMG_SavePNG(surf, path.c_str()) == 0;
        if (!ok) why = IMG_GetError();
    }
    // Reached whether or not reading and saving worked, so the surface is released either way.
    SDL_FreeSurface(surf);
    if (!ok) Log::Error("cannot save screenshot " + path + ": " + why);
    return ok;
}

}  // namespace eng
