#pragma once
#include <string>

namespace eng {

// The engine's own invariants and the game's wiring: in a build with NDEBUG (release) the check
// is gone, condition and message unevaluated; otherwise a failure names the place and aborts,
// so a mistake shows where it was made rather than as a button that does nothing later. Never
// for outside data (files, records, remote settings): those log one line and skip.
class Assert {
public:
    [[noreturn]] static void Fail(const char* file, int line, const char* condition, const std::string& message);
};

}  // namespace eng

#ifdef NDEBUG
#define ENG_ASSERT(cond, msg) ((void)0)
#else
#define ENG_ASSERT(cond, msg) \
    ((cond) ? (void)0 : ::eng::Assert::Fail(__FILE__, __LINE__, #cond, (msg)))
#endif
