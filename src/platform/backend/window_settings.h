#pragma once

namespace eng {

// The window as the player left it: fullscreen or not, and its size. Kept in the key-value store
// beside the game's record, so the next save (a pause, the quit) makes it durable with no write
// of its own.
struct WindowSettings {
    static constexpr const char* KEY = "Window";
    bool fullscreen = false;
    int width = 0, height = 0;  // 0: no size kept

    // The stored settings; the defaults when there are none or they cannot be read.
    static WindowSettings Load();
    // Into the store, in memory until the next save.
    void Keep() const;
};

}  // namespace eng
