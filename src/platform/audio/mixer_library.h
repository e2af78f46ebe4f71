#pragma once
#include <functional>
#include <string>

namespace eng {

// SDL_mixer is opened while the game starts, on a thread of its own, rather than linked: with its
// codecs it maps some seventy libraries, which nothing before the first frame needs. Every Mix_
// call of the engine waits for the opening (a frame that only queues music makes none), so code
// calls the mixer as if it were linked. The browser links it and opens it in place.
class MixerLibrary {
public:
    // Runs `open` (which calls the mixer to open the device) on a thread of its own, after the
    // library is loaded (once per process). Mix_ calls made meanwhile wait for it to end; after a
    // failure they do nothing, as on a closed mixer.
    static void OpenInBackground(std::function<bool(std::string& error)> open);
    // Waits for the last opening; false with `error` when the library or the opening failed.
    static bool Ready(std::string* error = nullptr);
    // True while the last opening is still under way.
    static bool Pending();
};

}  // namespace eng
