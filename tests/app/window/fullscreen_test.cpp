#include "platform/core/screen.h"
#include "platform/render/x11_window.h"
#include "window_fixture.h"

using namespace eng;

namespace {
struct Sizes {
    int serverW = 0, serverH = 0;  // the window as the X server has it
    int outputW = 0, outputH = 0;  // what the renderer draws for
};

Sizes Measure(const RenderContext& ctx) {
    Sizes s;
    EXPECT_TRUE(X11Window::Size(ctx.window(), s.serverW, s.serverH));
    SDL_GetRendererOutputSize(ctx.renderer(), &s.outputW, &s.outputH);
    return s;
}

void ExpectCovers(const RenderContext& ctx, const SDL_Rect& screen) {
    Sizes s = Measure(ctx);
    EXPECT_TRUE(ctx.fullscreen());
    EXPECT_EQ(s.serverW, screen.w);
    EXPECT_EQ(s.serverH, screen.h);
    EXPECT_EQ(s.outputW, s.serverW) << "drawn for another size than the window's";
    EXPECT_EQ(s.outputH, s.serverH);
    EXPECT_EQ(Screen::height(), s.serverH) << "the game area fills the portrait display";
}

// The test's display has no window manager, so nothing answers a fullscreen request: the game
// must cover the display itself and draw for that, and come back to its window after; also when
// it starts fullscreen, as the player left it.
TEST_F(WindowTest, FullscreenWithoutAWindowManagerCoversTheDisplayAndComesBack) {
    REQUIRE_DISPLAY(display);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The window's events stay on: the renderers learn of a new size from them.
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
    for (RendererChoice r : {RendererChoice::Software, RendererChoice::Accelerated})
        for (bool startFull : {false, true}) {
            SCOPED_TRACE(std::string(r == RendererChoice::Software ? "software" : "accelerated") +
                         (startFull ? ", started fullscreen" : ", started in a window"));
            WindowOptions options;
            options.renderer = r;
            options.fullscreen = startFull;
            auto ctx = RenderContext::CreateWindow(540, 960, options);
            ASSERT_TRUE(ctx);
            ASSERT_EQ(Accelerated(*ctx), r == RendererChoice::Accelerated);
            CommandLine cmd = Options({});
            Session s(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
            std::string error;
            ASSERT_TRUE(s.Start(error)) << error;
            WindowLoop loop(s, *ctx);
            for (int i = 0; i < 10; ++i) loop.Step(1.0 / 60);
            if (!startFull) {
                loop.ToggleFullscreen();
                for (int i = 0; i < 10; ++i) loop.Step(1.0 / 60);
            }
            ExpectCovers(*ctx, screen);

            loop.ToggleFullscreen();
            for (int i = 0; i < 10; ++i) loop.Step(1.0 / 60);
            Sizes back = Measure(*ctx);
            EXPECT_FALSE(ctx->fullscreen());
            EXPECT_EQ(back.serverW, 540);
            EXPECT_EQ(back.serverH, 960);
            EXPECT_EQ(back.outputW, 540);
            EXPECT_EQ(back.outputH, 960);
            s.Finish();
        }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace
