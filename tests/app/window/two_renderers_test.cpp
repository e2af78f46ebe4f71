#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include "window_fixture.h"

using namespace eng;

namespace {
// Share of 8x8 blocks whose mean colour differs by more than 24 levels in a channel. Outlines
// and text are rasterised and filtered a little differently by the two renderers; a block mean
// evens that out, while a wrongly drawn area (an opaque cone, a missing sprite) stands out.
double DifferentShare(const std::string& a, const std::string& b) {
    constexpr int BLOCK = 8;
    SDL_Surface* la = IMG_Load(a.c_str());
    SDL_Surface* lb = IMG_Load(b.c_str());
    double share = 1;
    if (la && lb && la->w == lb->w && la->h == lb->h) {
        SDL_Surface* ca = SDL_ConvertSurfaceFormat(la, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_Surface* cb = SDL_ConvertSurfaceFormat(lb, SDL_PIXELFORMAT_ABGR8888, 0);
        auto at = [](SDL_Surface* s, int x, int y, int k) {
            return int(static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + k]);
        };
        long blocks = 0, differing = 0;
        for (int by = 0; by + BLOCK <= ca->h; by += BLOCK)
            for (int bx = 0; bx + BLOCK <= ca->w; bx += BLOCK) {
                int worst = 0;
                for (int k = 0; k < 3; ++k) {
                    int sa = 0, sb = 0;
                    for (int y = by; y < by + BLOCK; ++y)
                        for (int x = bx; x < bx + BLOCK; ++x) sa += at(ca, x, y, k), sb += at(cb, x, y, k);
                    worst = std::max(worst, std::abs(sa - sb) / (BLOCK * BLOCK));
                }
                ++blocks;
                differing += worst > 24;
            }
        share = blocks ? double(differing) / double(blocks) : 1;
        SDL_FreeSurface(ca);
        SDL_FreeSurface(cb);
    }
    if (la) SDL_FreeSurface(la);
    if (lb) SDL_FreeSurface(lb);
    return share;
}

// The moment the cone reaches the cat on the second level, which runs into it (the first level's
// hint would hide the cat): street, characters, the interface and the translucent cone are all
// on screen.
constexpr const char* CONE_AT = "7.9";

TEST_F(WindowTest, TheAcceleratedWindowDrawsTheRunAsTheSoftwareRendererDoes) {
    REQUIRE_DISPLAY(display);
    std::string script = Script("{\"at\":1,\"do\":\"click\",\"target\":\"HomeScreenPanel/startBtn\"}\n"
                                "{\"at\":20,\"do\":\"quit\"}\n");
    std::string soft = (dir / "software.png").string(), gl = (dir / "window.png").string();
    {
        CommandLine cmd = Options({"--headless", "--level", "1", "--script", script, "--screenshot", soft, "--at", CONE_AT});
        auto ctx = RenderContext::CreateOffscreen();
        ASSERT_TRUE(ctx);
        Session s(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
        std::string error;
        ASSERT_TRUE(s.Start(error)) << error;
        while (!s.finished()) s.Frame(1.0 / 60, 1.0 / 60);
    }
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        CommandLine cmd = Options({"--level", "1", "--script", script, "--screenshot", gl, "--at", CONE_AT, "--seconds", "9"});
        auto ctx = RenderContext::CreateWindow();
        ASSERT_TRUE(ctx);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(ctx->renderer(), &info);
        ASSERT_TRUE(Accelerated(*ctx)) << "the window fell back to " << info.name;
        // The display's own focus changes are not this test's business (they pause the game).
        SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
        // The mouse rests elsewhere: the script's click must still land on its button.
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.windowID = SDL_GetWindowID(ctx->window());
        m.motion.x = 20;
        m.motion.y = 940;
        SDL_PushEvent(&m);
        Trace::SetCapture(true);
        Trace::ClearCaptured();
        Session s(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
        std::string error;
        ASSERT_TRUE(s.Start(error)) << error;
        WindowLoop loop(s, *ctx);
        while (!s.finished()) loop.Step(1.0 / 60);
        EXPECT_FALSE(Trace::Events("caught").empty()) << "the window's run started from the script's click";
        Trace::SetCapture(false);
    }
    SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    double share = DifferentShare(soft, gl);
    std::printf("blocks that differ between the renderers: %.2f %%\n", share * 100);
    EXPECT_LT(share, 0.01) << "compare " << soft << " with " << gl;
}
}  // namespace
