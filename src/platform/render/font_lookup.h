#pragma once
#include <string>

namespace eng {

// Asks the system's font configuration (fontconfig) for the file of a font by pattern
// ("DejaVu Sans:bold"): the best match installed, wherever it lives. The library is loaded only
// when asked, so a start that finds its font directly maps nothing more.
class FontLookup {
public:
    // The file of the best match, or empty when fontconfig is not there or has no font at all.
    static std::string Find(const std::string& pattern);
};

}  // namespace eng
