#pragma once
#include <string>

namespace eng {

class Application {
public:
    static int targetFrameRate;
    static bool headless;
    static std::string dataFolder;  // the player's data folder, ending without '/'
    static void Quit();  // the run ends after this frame
    static bool quitRequested();
    static void Reset();
};

}  // namespace eng
