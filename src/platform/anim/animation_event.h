#pragma once
#include <string>

namespace eng {

// A named moment of an animation, with the optional values written beside it in the skeleton file.
struct AnimationEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace eng
