#pragma once
#include "platform/core/rect.h"
#include "platform/core/vector2.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture;

// An image by name, from an SVG (rasterised at the pixel size the screen needs, a few sizes
// cached; a size that keeps changing is served from the nearest raster between re-rasters) or a PNG. Its size in world units is its source size / pixelsPerUnit; in the interface
// its native size is its source size in canvas units.
class Sprite {
public:
    Sprite();
    ~Sprite();
    std::string name;
    float pixelsPerUnit = 100;  // source pixels (SVG user units) per world unit
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left

    static std::shared_ptr<Sprite> Load(const std::string& path);  // nullptr with an error line
    // Every .svg / .png of an asset folder, in file-name order (cached per folder).
    static const std::vector<std::shared_ptr<Sprite>>& LoadAll(const std::string& folder);
    static std::shared_ptr<Sprite> Find(const std::string& folder, const std::string& name);
    // A plain white square, for tinted rectangles.
    static std::shared_ptr<Sprite> White();

    Vector2 sourceSize() const { return sourceSize_; }  // pixels / SVG user units
    Vector2 worldSize() const { return sourceSize_ / pixelsPerUnit; }
    // The texture for drawing at `scale` screen pixels per source pixel (rasterised on demand).
    const Texture* TextureFor(float scale) const;
    // A texture of exactly w x h pixels, squashed from the nearest raster when the drawn aspect is
    // not the picture's: the software renderer copies that 1:1, several times faster than stretching
    // it every frame. Served like TextureFor while the size keeps changing.
    const Texture* TextureSized(int w, int h) const;
    // Start the raster TextureFor(scale) or TextureSized(w, h) would make on another thread, for
    // a start's first frame (RasterCache::Prepare); the call itself then takes it.
    void PrepareFor(float scale) const;
    void PrepareSized(int w, int h) const;
    bool plain() const { return white_; }  // the white square
    // Solid everywhere, as far as its rasters so far show (none yet: not known, so false).
    bool opaque() const;
    static void ClearCache();  // when the renderer goes

    // A failed raster (a broken file) is reported once and then left undrawn.
    bool broken() const { return broken_; }

private:
    struct Raster {
        int width;  // pixels; 0 for a PNG's single texture
        bool squashed;  // made by TextureSized, not at the picture's own aspect
        std::unique_ptr<Texture> texture;
        int64_t lastUsed;
    };
    int WidthFor(float scale) const;  // an SVG's raster width for drawing at `scale`
    const Texture* Rasterise(int width) const;
    const Texture* Keep(Raster r) const;  // into the cache, the least recently used out
    std::string path_;
    std::string source_;  // the file's bytes
    bool white_ = false;
    mutable bool broken_ = false;
    bool svg_ = false;
    Vector2 sourceSize_;
    mutable std::vector<Raster> cache_;
    mutable int64_t lastRasterFrame_ = -1000000;
};

}  // namespace eng
