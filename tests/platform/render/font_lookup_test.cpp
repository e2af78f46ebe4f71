#include "platform/render/font_lookup.h"
#include <SDL2/SDL.h>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

namespace {
// The system's font configuration names a real file for the game's face, and a face for a family
// it does not have (its nearest match), so text is drawn wherever fonts are installed.
TEST(FontLookup, FindsAnInstalledFileForAnyFamily) {
    void* lib = SDL_LoadObject("libfontconfig.so.1");
    if (!lib) GTEST_SKIP() << "no fontconfig on this machine";
    SDL_UnloadObject(lib);
    for (const char* pattern : {"DejaVu Sans:bold", "No Such Family Anywhere"}) {
        SCOPED_TRACE(pattern);
        std::string file = FontLookup::Find(pattern);
        ASSERT_FALSE(file.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}
}  // namespace
