#pragma once
#include "platform/backend/run_config.h"
#include "platform/backend/session.h"

namespace eng {

// Runs the game to its end: headless at exactly 60 frames per game second, or in a window.
// Returns the process exit code.
class Runner {
public:
    static int Run(const RunConfig& cfg, const GameHooks& hooks);
    // SDL's hints for a phone (the back key, the orientation); set before SDL starts.
    static void SetPlatformHints(const RunConfig& cfg);

private:
    static int RunHeadless(const RunConfig& cfg, const GameHooks& hooks);
    static int RunWindow(const RunConfig& cfg, const GameHooks& hooks);
};

}  // namespace eng
