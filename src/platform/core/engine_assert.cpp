#include "platform/core/engine_assert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

void Assert::Fail(const char* file, int line, const char* condition, const std::string& message) {
    // The place from the source tree down, not the builder's whole path.
    const char* src = std::strstr(file, "src/");
    // Straight to standard error and flushed: the engine's log may be quiet, and abort flushes nothing.
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", src ? src : file, line, condition, message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng
