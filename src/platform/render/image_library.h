#pragma once

namespace eng {

// SDL_image is loaded the first time a picture is drawn, decoded or saved, rather than linked:
// with its decoders it maps a dozen libraries, and a start whose first frame comes from the
// raster cache draws none. Code calls IMG_ functions as if it were linked (they load it on their
// first call, on any thread); a library that cannot be loaded makes them fail with SDL's error
// set. The browser links it.
class ImageLibrary {
public:
    // Loads it now (once per process); false when it cannot be had.
    static bool Load();
    static bool Loaded();
};

}  // namespace eng
