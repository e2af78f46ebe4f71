#pragma once
#include "platform/backend/run_config.h"

namespace eng {

struct GameHooks;

// The browser's side of a window run: the page's main loop (one frame per display refresh) drives
// the same window loop as the desktop; the page being hidden is the app going to the background
// (it pauses and saves), the back gesture is the back key, and the record's folder is flushed to
// the browser's storage after each save.
class WebLoop {
public:
    // Starts the run and returns at once; the page's frames carry it on.
    static int Run(const RunConfig& cfg, const GameHooks& hooks);
};

}  // namespace eng
