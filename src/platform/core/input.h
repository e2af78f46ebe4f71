#pragma once
#include "platform/core/vector2.h"
#include <cstdint>

namespace eng {

// The primary pointer: left mouse button, first touch or the space bar. Positions are in screen
// pixels from the top-left corner.
class Input {
public:
    // The keyboard's and a pad's few commands. Pause is a pad's Start.
    enum class Key : uint8_t { Space = 1, Enter = 2, Escape = 4, Up = 8, Down = 16, Left = 32, Right = 64, Pause = 128 };

    static bool PointerPressed();   // went down this frame
    static bool PointerHeld();
    static bool PointerReleased();  // went up this frame
    static Vector2 PointerPosition();

    // Backends report the pointer once a frame, before the frame runs. `tapped`: it also went down
    // since the last frame, so a tap that began and ended between two frames is pressed and
    // released in this one.
    static void BeginFrame(bool down, Vector2 pos, bool tapped = false);

    // A key that went down since the last frame (the keyboard's few commands).
    // Wheel notches since the last frame, y > 0 away from the player; the backends add them.
    static Vector2 Wheel();
    static void AddWheel(Vector2 notches);

    static bool KeyPressed(Key k);
    static void PressKey(Key k);  // backends; counts in the next frame
    // Counts the frames reported, so that a key is acted on once a frame however often it is read.
    static uint64_t FrameNumber();
    static void Reset();
};

}  // namespace eng
