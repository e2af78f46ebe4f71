#pragma once
#include <string>

namespace eng {

class Application {
public:
    static int targetFrameRate;
    static bool headless;
    static std::string dataFolder;  // the player's data folder, ending without '/'
    // False when another copy of the game holds the data folder: nothing may be written there.
    static bool dataWritable;
    // Where caches (rasters) live, apart from the player's data; empty for no cache on disk.
    static std::string cacheFolder;
    static void Quit();  // the run ends after this frame
    static bool quitRequested();
    static void Reset();
};

}  // namespace eng
