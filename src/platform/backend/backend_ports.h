#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/vector2.h"

namespace eng {

class KeyValueStore;

// What a session reaches in the engine's modules beyond the core. Handed to the session when it
// is made, so a run or a test says which modules it drives; an empty port is simply not there.
struct BackendPorts {
    // Where a button's centre is on the screen, by path suffix (the interface's lookup).
    std::function<bool(const std::string& target, Vector2& screenPoint)> findButton;
    // The run's advertisement outcome (the local advertising service).
    std::function<void(const std::string& mode, double seconds)> setAdsMode;
    // Saves the current frame as PNG (the renderer).
    std::function<bool(const std::string& path)> savePng;
    // While this says so (an advertisement covers the screen), the interface gets no pointer.
    std::function<bool()> inputBlocked;
    // Around the data folder's own store (the browser copies each save to its storage).
    std::function<std::unique_ptr<KeyValueStore>(std::unique_ptr<KeyValueStore>)> wrapStore;
};

}  // namespace eng
