#pragma once
#include "platform/core/color.h"
#include <string>

namespace eng {

// A slot's current colour and attachment name. The name points into the skeleton's shared data,
// so a pose never copies strings.
struct Slot {
    int bone = 0;
    Color color;
    const std::string* attachment = nullptr;  // nullptr: nothing shown
};

}  // namespace eng
