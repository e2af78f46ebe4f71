#include "platform/render/flat_rows.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "render_fixture.h"
#include <random>
#include <vector>

using namespace eng;

namespace {
using FlatRowsDrawing = RenderFixture;

// A day sky: a gradient down to a ground band, a sun, a cloud and a house standing on the ground.
constexpr const char* SKY =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"360\" height=\"400\">"
    "<defs><linearGradient id=\"s\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"300\">"
    "<stop offset=\"0\" stop-color=\"#1b1640\"/><stop offset=\"1\" stop-color=\"#ff8a6b\"/></linearGradient></defs>"
    "<rect width=\"360\" height=\"400\" fill=\"url(#s)\"/><circle cx=\"280\" cy=\"60\" r=\"30\" fill=\"#fff3c4\"/>"
    "<ellipse cx=\"90\" cy=\"90\" rx=\"40\" ry=\"14\" fill=\"#ffffff\" fill-opacity=\"0.8\"/>"
    "<rect x=\"40\" y=\"200\" width=\"70\" height=\"100\" fill=\"#ffb4a2\" stroke=\"#2b2233\" stroke-width=\"5\"/>"
    "<rect y=\"300\" width=\"360\" height=\"100\" fill=\"#c9c2b8\"/></svg>";

std::vector<Uint32> ReadAll(SDL_Renderer* r, int w, int h) {
    std::vector<Uint32> px(size_t(w) * size_t(h));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    return px;
}

SDL_Surface* Solid(int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return s;
}
}  // namespace

// Whether it lies on the screen or hangs over its edges (the street's sky rides with the camera,
// bigger than the view), the picture drawn as fills and parts is the picture copied whole, for far
// fewer copied pixels.
TEST_F(FlatRowsDrawing, GivesThePicturesOwnPixelsForFewCopies) {
    Write("Sprites/sky.svg", SKY);
    Open(320, 320);
    auto sky = Sprite::Load("Sprites/sky.svg");
    ASSERT_TRUE(sky);
    SDL_Renderer* r = ctx->renderer();
    struct Case {
        int x, y;
    };
    for (Case c : {Case{0, 0}, Case{-20, -40}, Case{-40, -80}}) {
        SCOPED_TRACE("at " + std::to_string(c.x) + "," + std::to_string(c.y));
        const Texture* tex = sky->TextureSized(360, 400);
        ASSERT_TRUE(tex);
        ASSERT_TRUE(tex->flatRows) << "a sky with a few pictures in it";
        SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect whole{c.x, c.y, 360, 400};
        SDL_SetTextureBlendMode(tex->sdl(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, tex->sdl(), nullptr, &whole);
        auto want = ReadAll(r, 320, 320);

        SDL_RenderClear(r);
        Graphics::ResetCopiedPixels();
        Graphics::DrawSprite(sky.get(), Rect(float(c.x), float(c.y), 360, 400), Color::white());
        auto got = ReadAll(r, 320, 320);
        size_t differ = 0;
        for (size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
        EXPECT_EQ(differ, 0u);
        EXPECT_LT(Graphics::CopiedPixels(), 0.5 * 320 * 320);
    }
}

// Only a big solid picture with flat rows is drawn in parts; anything else is copied whole.
TEST(FlatRows, PlansOnlyBigSolidPicturesWithFlatRows) {
    struct Case {
        const char* what;
        int w, h;
        Uint32 fill;
        bool noise;
        bool planned;
    };
    const Case cases[] = {
        {"a big solid colour", 400, 300, 0xff336699, false, true},
        {"a small picture", 200, 200, 0xff336699, false, false},
        {"see-through rows", 400, 300, 0x80336699, false, false},
        {"noise everywhere", 400, 300, 0xff336699, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* s = Solid(c.w, c.h, c.fill);
        if (c.noise) {
            std::mt19937 rng(1);
            auto* px = static_cast<Uint32*>(s->pixels);
            for (int i = 0; i < c.w * c.h; i += 7) px[i] = 0xff000000u | (rng() & 0xffffffu);
        }
        auto plan = FlatRows::Of(s);
        EXPECT_EQ(plan != nullptr, c.planned);
        if (plan) {
            EXPECT_EQ(plan->parts().size(), 0u);
            ASSERT_EQ(plan->fills().size(), 1u);
            EXPECT_EQ(plan->fills()[0].y0, 0);
            EXPECT_EQ(plan->fills()[0].y1, c.h);
        }
        SDL_FreeSurface(s);
    }
}
