// A raster cache entry as found in the cache folder: served only when it is a sound entry for
// the picture asked for (then its pixels are exactly the ones it carries), else drawn again.
#include "fuzz_support.h"
#include "platform/render/raster_cache.h"
#include <SDL.h>
#include <cstring>

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    const std::string& dir = FuzzSupport::FreshFolder();
    const std::string source = "<svg/>";
    const int width = 3;
    RasterCache::SetFolder(dir);
    RasterCache::SetMinimumMilliseconds(1e9);  // nothing written back: the input is what is read
    FuzzSupport::Write(RasterCache::EntryPath(dir, source, width), text);
    RasterCache::ResetCounts();
    SDL_Surface* drawn = nullptr;
    SDL_Surface* s = RasterCache::Get(source, width, [&] {
        drawn = SDL_CreateRGBSurfaceWithFormat(0, width, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        return drawn;
    });
    if (!s) FuzzSupport::Fail("no surface");
    if (s != drawn) {
        if (RasterCache::counts().read != 1) FuzzSupport::Fail("a surface that was neither read nor drawn");
        // Served: the file must hold exactly a header and these pixels.
        size_t pixels = size_t(s->w) * size_t(s->h) * 4;
        if (text.size() < pixels || std::memcmp(text.data() + text.size() - pixels, s->pixels, pixels) != 0)
            FuzzSupport::Fail("served pixels that are not the entry's");
    }
    SDL_FreeSurface(s);
    return 0;
}
