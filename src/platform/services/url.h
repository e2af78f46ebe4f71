#pragma once
#include <string>

namespace eng {

// Opens an address in the system's browser or store (a windowed run only; always traced).
class Url {
public:
    static void Open(const std::string& url);
};

}  // namespace eng
