#pragma once
#include <cstddef>
#include <functional>

namespace eng {

// Service callbacks wait here until the frame loop runs them, so game code only ever sees them
// on the main thread. Posting is safe from any thread.
class MainThreadQueue {
public:
    static void Post(std::function<void()> fn);
    // Runs what was posted before the call; callbacks posted while draining wait for the next.
    static void Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace eng
