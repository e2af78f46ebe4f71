#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct SDL_Surface;

namespace eng {

// Rasters of pictures kept on disk in the cache folder (apart from the player's data), so a later start reads the
// pixels back instead of drawing them again. An entry is named by a hash of the picture's bytes,
// their length and the raster's width, and carries its key and a checksum of its pixels: one
// that does not match (stale, cut short, corrupt) is drawn again and replaced, never used.
class RasterCache {
public:
    // The raster of the picture `source` at `width` pixels: read back when a sound entry is kept,
    // else made by `draw` and kept when that took long enough to pay for the file, or when it is
    // drawn for a start's first frame (so a later start shows that frame without drawing anything).
    // A raster read back goes into the surface `make` gives for its size and pixel format (e.g.
    // a texture's own memory, so it is never held twice); without one, or when it gives none, or
    // one whose rows are not packed, into a surface of its own. Either is the caller's to free.
    // `note`, when given, is a number kept with the raster: `draw` sets it, a read back gives it.
    using Make = std::function<SDL_Surface*(int w, int h, uint32_t format)>;
    static SDL_Surface* Get(const std::string& source, int width, const std::function<SDL_Surface*()>& draw,
                            const Make& make = {}, int32_t* note = nullptr);

    // Starts getting the raster of `source` at `width` on another thread, for a start's first
    // frame (later frames, and builds without threads, do nothing here): the next Get of the same
    // picture and width takes it from there, waiting for it if need be, instead of reading or
    // drawing it itself. `draw` runs on that thread and must use only what it owns (it may set
    // `note`). An entry worth keeping is written there too, after the raster is handed over.
    using Draw = std::function<SDL_Surface*(int32_t* note)>;
    static void Prepare(const std::string& source, int width, Draw draw);
    // Whether Prepare starts anything now.
    static bool Preparing();
    // Waits until every prepared raster's thread is done (its entry written).
    static void Settle();

    // The folder; empty (the default) is <cache folder>/rasters, and no cache folder keeps nothing.
    static void SetFolder(const std::string& dir);
    static std::string Folder();
    // Rasters quicker to draw than this are not kept (tests keep every one with 0).
    static void SetMinimumMilliseconds(double ms);
    static uint64_t Hash(const void* data, size_t size);
    // Where the entry of `source` at `width` lives in `folder`.
    static std::string EntryPath(const std::string& folder, const std::string& source, int width);

    struct Counts {
        int read = 0;      // served from disk
        int drawn = 0;     // drawn, no entry or a bad one
        int rejected = 0;  // entries found unsound and drawn again
        int written = 0;
        int prepared = 0;  // of those read or drawn, how many came from a prepared raster's thread
    };
    static Counts counts();  // once settled
    static void ResetCounts();
};

}  // namespace eng
