#pragma once

namespace eng {

// A short vibration: always traced; felt as rumble on every open game controller.
class Haptics {
public:
    static void Vibrate(int ms);
};

}  // namespace eng
