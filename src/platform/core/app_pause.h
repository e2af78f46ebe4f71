#pragma once
#include <cstdint>

namespace eng {

// What can take the game away from the player. Each cause is held and let go on its own.
enum class PauseCause : uint8_t {
    Advertisement = 1,  // a full-screen advertisement covers the game
    FocusLost = 2,      // the window is not focused
    Minimised = 4,
    Background = 8,     // the app was sent to the background (phones)
    Player = 16,        // the player paused the run; the interface still takes the pointer
};

// The game stands still while any cause is held: frames run no game time, no real-time delayed
// calls, no sounds. The pause notification goes out when the first cause is held and the
// resume when the last is let go. An advertisement or the player's own pause keeps the
// services ticking (the advertisement's count-down and close button, the pause panel's button).
class AppPause {
public:
    static void Hold(PauseCause cause, bool held);
    static bool paused();
    static bool held(PauseCause cause);
    // Paused by something other than an advertisement or the player: nothing at all needs frames.
    static bool away();
    static void Reset();  // nothing held, no notification (a new boot)
};

}  // namespace eng
