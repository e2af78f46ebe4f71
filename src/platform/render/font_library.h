#pragma once

namespace eng {

// SDL_ttf is loaded the first time text is drawn or measured that the raster cache does not
// hold, rather than linked: with FreeType and HarfBuzz it maps some ten libraries that a start
// whose first frame is all kept never needs. Code calls TTF_ functions as if it were linked; a
// library that cannot be loaded makes them fail with SDL's error set. The browser links it.
class FontLibrary {
public:
    // Loads it now (once per process); false when it cannot be had.
    static bool Load();
    static bool Loaded();
};

}  // namespace eng
