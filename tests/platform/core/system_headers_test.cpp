// The windowing system's headers declare their own Time, Window, Cursor, Screen and friends; the
// engine's names must live beside them. (Its macros are another matter: no namespace holds off
// X11's `None` or `Success`, so a file that needs both undefines them, as this one does.)
#include <gtest/gtest.h>
#include <type_traits>
#include <SDL_syswm.h>
#undef None
#undef Success
#include "every_engine_header.h"

TEST(EngineNames, EveryEngineHeaderCompilesAfterTheWindowSystemHeaders) {
#if defined(SDL_VIDEO_DRIVER_X11)
    static_assert(!std::is_same_v<::Time, eng::Time>);
#endif
    EXPECT_GT(sizeof(eng::Vector2), 0u);
}
