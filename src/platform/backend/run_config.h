#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// How one run of the game goes: in a window or headless, for how long, fed by which script,
// traced where, with which clock, seed and data folder.
struct RunConfig {
    bool headless = false;
    double seconds = 600;     // game seconds; a window heeds it only when given
    bool secondsGiven = false;
    std::string scriptPath;
    std::string tracePath;
    std::string dataDir;      // empty: the platform's per-user folder
    std::optional<int64_t> now;  // local clock at start, Unix seconds
    uint64_t seed = 1;
    std::string adsMode = "complete";
    double adsSeconds = 5;
    std::string screenshotPath;
    double screenshotAt = 0;
    int windowWidth = 540, windowHeight = 960;  // the game's aspect; a window fits it to the display
    int tallestWidth = 0, tallestHeight = 0;    // a window's tallest game area (a phone); 0: the aspect
    std::string renderer = "auto";  // auto | software | accelerated (a window's)
    std::string windowIconSvg;      // the window's icon, SVG text
    bool verbose = false;           // info lines on the terminal too
};

}  // namespace eng
