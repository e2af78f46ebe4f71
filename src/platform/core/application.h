#pragma once
#include <string>

class Application {
public:
    static int targetFrameRate;
    static bool headless;
    static std::string persistentDataPath;  // the player's data folder, ending without '/'
    static void Quit();  // the run ends after this frame
    static bool quitRequested();
    static void Reset();
};
