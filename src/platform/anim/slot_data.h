#pragma once
#include "platform/core/color.h"
#include <string>

namespace eng {

// A place in the draw order, carried by a bone, with its set-up colour and attachment.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // empty: nothing shown in the set-up pose
};

}  // namespace eng
