#pragma once
#include <string>

namespace eng {

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool headless();
    static void SetHeadless(bool on);
    static const std::string& dataFolder();  // the player's data folder, ending without '/'
    static void SetDataFolder(const std::string& dir);
    // False when another copy of the game holds the data folder: nothing may be written there.
    static bool dataWritable();
    static void SetDataWritable(bool on);
    // Where caches (rasters) live, apart from the player's data; empty for no cache on disk.
    static const std::string& cacheFolder();
    static void SetCacheFolder(const std::string& dir);
    static void Quit();  // the run ends after this frame
    static bool quitRequested();
    static void Reset();
};

}  // namespace eng
