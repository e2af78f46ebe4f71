#pragma once
#include <string>

namespace eng {

// A bone's set-up pose, relative to its parent (rotation in degrees, counter-clockwise, y up).
struct BoneData {
    std::string name;
    int parent = -1;  // index into the skeleton's bones; parents come before their children
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float length = 0;
};

}  // namespace eng
