#include "platform/render/render_context.h"
#include <SDL2/SDL.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace eng;

namespace {
// Whether a GL or EGL library or a GL driver is mapped into this process.
bool GlLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libGL") != std::string::npos || line.find("libEGL") != std::string::npos ||
            line.find("_dri.so") != std::string::npos)
            return true;
    return false;
}
}  // namespace

// SDL would show a software renderer's frames through a GL texture of its own; that start costs
// more than the rest of the game's.
TEST(SoftwareWindow, ShowsItsFramesWithoutLoadingTheGlStack) {
    if (GlLoaded()) GTEST_SKIP() << "an earlier test in this process loaded GL";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        auto ctx = RenderContext::CreateWindow(64, 64);
        ASSERT_TRUE(ctx);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(ctx->renderer(), &info);
        EXPECT_STREQ(info.name, "software");
        SDL_SetRenderDrawColor(ctx->renderer(), 200, 10, 10, 255);
        SDL_RenderClear(ctx->renderer());
        ctx->Present();
        ctx->Present();
        EXPECT_FALSE(GlLoaded());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}
