#include "platform/render/sprite.h"
#include "platform/core/engine_context.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/render/flat_rows.h"
#include "platform/render/graphics.h"
#include "platform/render/raster_cache.h"
#include "platform/render/texture.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace eng {

namespace {
namespace fs = std::filesystem;

// An SVG raster costs about half a millisecond, so: a raster at exactly the drawn size (SDL then
// copies it 1:1, the fast path), a few sizes kept, and a sprite whose size keeps changing (a
// tween) re-rasterised at most every few frames, drawn scaled from the nearest raster between.
constexpr size_t MAX_RASTERS = 4;
constexpr int64_t RERASTER_FRAMES = 15;
constexpr int MAX_RASTER = 4096;

struct Registry {
    std::vector<std::weak_ptr<Sprite>> all;
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>> folders;
    // Pictures found by name before their folder was listed (a failed one as null), by path.
    std::map<std::string, std::shared_ptr<Sprite>> single;
    std::set<std::string> reportedMisses;
    std::shared_ptr<Sprite> white;
};
const EngineContext::Slot<Registry> registry;
Registry& R() { return registry.Get(); }

// Plain numbers or px only; anything else is left to the rasteriser to size.
bool ParseLength(const std::string& v, float& out) {
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    if (end == v.c_str()) return false;
    std::string unit(end);
    unit.erase(0, unit.find_first_not_of(" \t"));
    unit.erase(unit.find_last_not_of(" \t") + 1);
    if (!unit.empty() && unit != "px") return false;
    out = f;
    return f > 0;
}

// The document size the rasteriser uses: width/height, else the viewBox.
bool SvgSize(const std::string& text, Vector2& size) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return false;
    size_t end = text.find('>', start);
    if (end == std::string::npos) return false;
    std::string tag = text.substr(start, end - start);
    // A hand scan rather than a regex: building regexes dominated loading 200 pictures.
    auto attr = [&](const char* name) -> std::optional<std::string> {
        const std::string key = name;
        auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        for (size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
            if (at == 0 || !space(tag[at - 1])) continue;
            size_t i = at + key.size();
            while (i < tag.size() && space(tag[i])) ++i;
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            while (i < tag.size() && space(tag[i])) ++i;
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
            char q = tag[i];
            size_t close = tag.find(q, i + 1);
            if (close == std::string::npos) return std::nullopt;
            return tag.substr(i + 1, close - i - 1);
        }
        return std::nullopt;
    };
    float w = 0, h = 0;
    auto ws = attr("width"), hs = attr("height");
    bool hasW = ws && ParseLength(*ws, w), hasH = hs && ParseLength(*hs, h);
    if (hasW && hasH) {
        size = {w, h};
        return true;
    }
    if ((ws && !hasW) || (hs && !hasH)) {
        // a unit we do not convert, e.g. "100%" with a viewBox
        if (!(ws && ws->find('%') != std::string::npos) && !(hs && hs->find('%') != std::string::npos)) return false;
    }
    if (auto vb = attr("viewBox")) {
        std::string t = *vb;
        std::replace(t.begin(), t.end(), ',', ' ');
        std::istringstream is(t);
        float x, y, vw, vh;
        if (is >> x >> y >> vw >> vh && vw > 0 && vh > 0) {
            size = {hasW ? w : vw, hasH ? h : vh};
            return true;
        }
    }
    return false;
}

SDL_Surface* RasteriseSvg(const std::string& text, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    // Kept (and cached) in the order textures are made in: a later start copies it only once.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(s);
            s = argb;
        }
    }
    return s;
}

SDL_Surface* LoadImage(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

// On the software renderer a texture is itself a surface in memory: made streaming, its own
// pixels can be read back (SDL's software lock hands out the surface, not a staging copy), so
// turned and squashed pictures are drawn from them without a second copy of every picture.
// `view` shows its pixels (rows packed, ARGB8888).
SDL_Texture* SoftwareTexture(SDL_Renderer* r, int w, int h, SDL_Surface*& view) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_UnlockTexture(t);
    view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!view) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

SDL_Texture* SoftwareTexture(SDL_Renderer* r, const SDL_Surface* argb, SDL_Surface*& view) {
    SDL_Texture* t = SoftwareTexture(r, argb->w, argb->h, view);
    if (!t) return nullptr;
    const auto* from = static_cast<const Uint8*>(argb->pixels);
    size_t row = size_t(argb->w) * 4;
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(static_cast<Uint8*>(view->pixels) + size_t(y) * size_t(view->pitch), from + size_t(y) * size_t(argb->pitch), row);
    return t;
}

bool Opaque(const SDL_Surface* argb) {
    // The rasteriser softens the outermost pixels of a full-bleed picture; those count as
    // covering, the inside must be solid.
    if (argb->w <= 2 || argb->h <= 2) return false;
    for (int y = 0; y < argb->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        bool edgeRow = y == 0 || y == argb->h - 1;
        for (int x = 0; x < argb->w; ++x) {
            Uint32 a = row[x] >> 24;
            bool edge = edgeRow || x == 0 || x == argb->w - 1;
            if (a != 0xFF && !(edge && a >= 0x80)) return false;
        }
    }
    return true;
}

std::unique_ptr<Texture> Wrap(SDL_Texture* t, int w, int h, const SDL_Surface* argb) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto tex = std::make_unique<Texture>(t, w, h);
    if (argb) tex->opaque = Opaque(argb);
    if (tex->opaque) tex->flatRows = FlatRows::Of(argb);
    return tex;
}

std::unique_ptr<Texture> MakeTexture(SDL_Surface* surf) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r || !surf) return nullptr;
    // The software target is ARGB8888: a texture in the same order is copied and blended by
    // SDL's fast loops, another order goes through its slow per-pixel converter.
    SDL_Surface* argb = nullptr;
    if (surf->format->format == SDL_PIXELFORMAT_ARGB8888) {
        argb = surf;  // shared, not copied: the caller frees its own reference
        ++argb->refcount;
    } else {
        argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    SDL_Surface* view = nullptr;
    SDL_Texture* t = argb && Graphics::SoftwareRenderer() ? SoftwareTexture(r, argb, view) : nullptr;
    if (!t) t = SDL_CreateTextureFromSurface(r, argb ? argb : surf);
    if (!t) {
        if (argb) SDL_FreeSurface(argb);
        return nullptr;
    }
    auto tex = Wrap(t, surf->w, surf->h, argb);
    if (argb) SDL_FreeSurface(argb);
    if (view) tex->KeepPixels(view);
    return tex;
}
}  // namespace

Sprite::Sprite() = default;

bool Sprite::opaque() const {
    for (const Raster& r : cache_)
        if (r.texture) return r.texture->opaque;
    return false;
}
Sprite::~Sprite() = default;

std::shared_ptr<Sprite> Sprite::Load(const std::string& given) {
    std::error_code ec;
    std::string path = given;
    if (!fs::is_regular_file(path, ec) && fs::is_regular_file(Resources::PathOf(given), ec))
        path = Resources::PathOf(given);
    auto sprite = std::make_shared<Sprite>();
    sprite->path_ = path;
    sprite->name = fs::path(path).stem().string();
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    sprite->svg_ = ext == ".svg";
    if (!fs::is_regular_file(path, ec)) {
        Log::Error("missing sprite file " + given);
        return nullptr;
    }
    // Read once: the pictures are drawn from these bytes, at every size they are wanted.
    auto text = Resources::ReadBytes(path);
    if (sprite->svg_) {
        Vector2 size;
        if (text && !SvgSize(*text, size)) {
            // Units we do not read ourselves: let the rasteriser say how big it is.
            if (SDL_Surface* s = RasteriseSvg(*text, 0)) {
                size = {float(s->w), float(s->h)};
                SDL_FreeSurface(s);
            }
        }
        if (!text || size.x <= 0 || size.y <= 0) {
            Log::Error("unreadable sprite " + given + ": not an SVG with a size");
            return nullptr;
        }
        sprite->sourceSize_ = size;
        sprite->source_ = std::move(*text);
    } else {
        SDL_Surface* s = text ? LoadImage(*text) : nullptr;
        if (!s) {
            Log::Error("unreadable sprite " + given + ": " + IMG_GetError());
            return nullptr;
        }
        sprite->sourceSize_ = {float(s->w), float(s->h)};
        SDL_FreeSurface(s);
        sprite->source_ = std::move(*text);
    }
    R().all.push_back(sprite);
    return sprite;
}

const std::vector<std::shared_ptr<Sprite>>& Sprite::LoadAll(const std::string& folder) {
    auto& reg = R();
    std::string key = Resources::PathOf(folder);
    auto it = reg.folders.find(key);
    if (it != reg.folders.end()) return it->second;
    std::vector<std::shared_ptr<Sprite>> list;
    for (auto& f : Resources::ListFolder(folder, {".svg", ".png"})) {
        // One found by name already is the same picture, not a second copy.
        auto known = reg.single.find(f.path);
        std::shared_ptr<Sprite> s = known != reg.single.end() ? known->second : Load(f.path);
        if (s) {
            s->name = f.name;
            list.push_back(std::move(s));
        }
    }
    return reg.folders.emplace(key, std::move(list)).first->second;
}

std::shared_ptr<Sprite> Sprite::Find(const std::string& folder, const std::string& name) {
    auto& reg = R();
    // A folder not listed yet is not read whole for one picture (the loading screen wants five
    // of fifty): its file is looked up by name.
    if (!reg.folders.count(Resources::PathOf(folder)) && !name.empty() && name.find('/') == std::string::npos) {
        std::error_code ec;
        for (const char* ext : {".svg", ".png"}) {
            std::string path = (fs::path(Resources::PathOf(folder)) / (name + ext)).string();
            auto known = reg.single.find(path);
            if (known != reg.single.end()) {
                if (known->second) return known->second;
                continue;
            }
            if (!fs::is_regular_file(path, ec)) continue;
            std::shared_ptr<Sprite> s = Load(path);
            reg.single.emplace(path, s);
            if (s) {
                s->name = name;
                return s;
            }
        }
    }
    for (auto& s : LoadAll(folder))
        if (s->name == name) return s;
    std::string key = Resources::PathOf(folder) + '\n' + name;
    if (reg.reportedMisses.insert(key).second) Log::Error("no sprite \"" + name + "\" in folder \"" + folder + "\"");
    return nullptr;
}

std::shared_ptr<Sprite> Sprite::White() {
    auto& reg = R();
    if (!reg.white) {
        reg.white = std::make_shared<Sprite>();
        reg.white->name = "White";
        reg.white->white_ = true;
        reg.white->sourceSize_ = {4, 4};
        reg.white->pixelsPerUnit = 4;
        reg.all.push_back(reg.white);
    }
    return reg.white;
}

const Texture* Sprite::TextureFor(float scale) const {
    if (broken_ || !Graphics::renderer()) return nullptr;
    int64_t frame = Time::frameCount();
    if (!svg_) {
        for (auto& r : cache_)
            if (!r.squashed) return r.texture.get();
        return Rasterise(0);
    }
    int width = WidthFor(scale);
    Raster* nearest = nullptr;
    for (auto& r : cache_) {
        if (r.squashed) continue;
        if (r.width == width) {
            r.lastUsed = frame;
            return r.texture.get();
        }
        // Prefer a larger raster: scaling down looks better than scaling up.
        if (!nearest) {
            nearest = &r;
            continue;
        }
        bool big = r.width >= width, nearestBig = nearest->width >= width;
        if (big != nearestBig ? big : std::abs(r.width - width) < std::abs(nearest->width - width)) nearest = &r;
    }
    if (nearest && frame - lastRasterFrame_ < RERASTER_FRAMES) {
        nearest->lastUsed = frame;
        return nearest->texture.get();
    }
    return Rasterise(width);
}

int Sprite::WidthFor(float scale) const {
    float maxSide = std::max(sourceSize_.x, sourceSize_.y);
    scale = std::clamp(scale, 1.f / 64, float(MAX_RASTER) / maxSide);
    return std::max(1, int(std::lround(sourceSize_.x * scale)));
}

// What TextureFor would rasterise, started elsewhere; nothing when it would not rasterise.
void Sprite::PrepareFor(float scale) const {
    if (broken_ || !svg_ || !Graphics::renderer()) return;
    int width = WidthFor(scale);
    bool other = false;
    for (auto& r : cache_) {
        if (r.squashed) continue;
        if (r.width == width) return;
        other = true;
    }
    if (other && Time::frameCount() - lastRasterFrame_ < RERASTER_FRAMES) return;
    RasterCache::Prepare(source_, width, [source = source_, width](int32_t*) { return RasteriseSvg(source, width); });
}

void Sprite::PrepareSized(int w, int h) const {
    if (broken_ || !Graphics::renderer() || w <= 0 || h <= 0 || sourceSize_.x <= 0 || sourceSize_.y <= 0) return;
    float scale = std::max(float(w) / sourceSize_.x, float(h) / sourceSize_.y);
    for (auto& r : cache_)
        if (r.texture->width() == w && r.texture->height() == h) return;
    PrepareFor(scale);  // the raster a squashed one is made from
}

const Texture* Sprite::Rasterise(int width) const {
    SDL_Surface* surf = nullptr;
    SDL_Texture* into = nullptr;  // the texture a read-back raster went into
    const void* intoPixels = nullptr;
    std::string why;
    if (white_) {
        surf = SDL_CreateRGBSurfaceWithFormat(0, int(sourceSize_.x), int(sourceSize_.y), 32, SDL_PIXELFORMAT_ABGR8888);
        if (surf) SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 255, 255, 255));
    } else if (svg_) {
        // On the software renderer a raster read back from the cache goes straight into its texture.
        auto make = [&](int w, int h, uint32_t format) -> SDL_Surface* {
            if (format != SDL_PIXELFORMAT_ARGB8888 || !Graphics::SoftwareRenderer() || into) return nullptr;
            SDL_Surface* view = nullptr;
            into = SoftwareTexture(Graphics::renderer(), w, h, view);
            if (into) intoPixels = view->pixels;
            return view;
        };
        surf = RasterCache::Get(source_, width, [&] { return RasteriseSvg(source_, width); }, make);
        if (!surf) why = IMG_GetError();
    } else {
        surf = LoadImage(source_);
        if (!surf) why = IMG_GetError();
    }
    std::unique_ptr<Texture> tex;
    if (into && surf && surf->pixels == intoPixels) {
        tex = Wrap(into, surf->w, surf->h, surf);
        tex->KeepPixels(surf);  // the view of the texture's own pixels
        surf = nullptr;
    } else {
        if (into) SDL_DestroyTexture(into);  // the entry was unsound: drawn again instead
        tex = MakeTexture(surf);
    }
    if (surf) SDL_FreeSurface(surf);
    if (!tex) {
        broken_ = true;
        Log::Error("cannot draw sprite " + (path_.empty() ? name : path_) + ": " + (why.empty() ? SDL_GetError() : why));
        return nullptr;
    }
    int64_t frame = Time::frameCount();
    if (svg_) lastRasterFrame_ = frame;
    return Keep({width, false, std::move(tex), frame});
}

const Texture* Sprite::Keep(Raster r) const {
    if (cache_.size() >= MAX_RASTERS) {
        auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                       [](const Raster& a, const Raster& b) { return a.lastUsed < b.lastUsed; });
        cache_.erase(oldest);
    }
    cache_.push_back(std::move(r));
    return cache_.back().texture.get();
}

const Texture* Sprite::TextureSized(int w, int h) const {
    if (broken_ || !Graphics::renderer() || w <= 0 || h <= 0 || sourceSize_.x <= 0 || sourceSize_.y <= 0)
        return nullptr;
    float scale = std::max(float(w) / sourceSize_.x, float(h) / sourceSize_.y);
    if (white_ || w > MAX_RASTER || h > MAX_RASTER) return TextureFor(scale);
    int64_t frame = Time::frameCount();
    for (auto& r : cache_)
        if (r.texture->width() == w && r.texture->height() == h) {
            r.lastUsed = frame;
            return r.texture.get();
        }
    bool recent = frame - lastRasterFrame_ < RERASTER_FRAMES;
    const Texture* base = TextureFor(scale);
    if (!base || (base->width() == w && base->height() == h) || !base->pixels()) return base;
    // A size still changing (a tween) is drawn stretched from what there is until it settles.
    if (recent) return base;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return base;
    // The same linear filter SDL stretches with, done once.
    bool ok = SDL_SoftStretchLinear(const_cast<SDL_Surface*>(base->pixels()), nullptr, out, nullptr) == 0;
    auto tex = ok ? MakeTexture(out) : nullptr;
    SDL_FreeSurface(out);
    if (!tex) return base;
    lastRasterFrame_ = frame;
    return Keep({w, true, std::move(tex), frame});
}

void Sprite::ClearCache() {
    Registry* found = registry.Find();
    if (!found) return;  // no run, no sprites
    auto& reg = *found;
    std::vector<std::weak_ptr<Sprite>> alive;
    for (auto& w : reg.all)
        if (auto s = w.lock()) {
            s->cache_.clear();
            s->lastRasterFrame_ = -1000000;
            alive.push_back(w);
        }
    reg.all = std::move(alive);
}

}  // namespace eng
