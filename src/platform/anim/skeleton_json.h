#pragma once
#include <string>

namespace eng {

class SkeletonData;

// Reads the skeleton file format (see the asset README) into SkeletonData.
class SkeletonJson {
public:
    // False with `error` naming the place (line and column for bad JSON, the key path otherwise).
    static bool Read(const std::string& text, SkeletonData& out, std::string& error);
};

}  // namespace eng
