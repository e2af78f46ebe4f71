/*
 * Draws into a RenderFixture context and judges the outcome by what comes back: pixels, saved PNG
 * files, texture sizes and the number of error lines logged. The three fixture names are aliases
 * of one fixture and only group the tests into screenshots, sprites and text. A typical test
 * writes its pictures under the fixture's root, opens a logical screen, draws or steps frames,
 * then compares. Error checks take the log's count first and compare the difference, so earlier
 * lines do not matter.
 */
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/core/screen.h"
#include "render_fixture.h"
#include <SDL2/SDL_image.h>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace eng;

namespace {
using Screenshots = RenderFixture;
using Sprites = RenderFixture;
using Text = RenderFixture;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string rather than a failure, so callers must check the size themselves.
std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST_F(Screenshots, SameFrameSavesTheSameBytes) {
    Write("Sprites/cat.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 120 80\">"
          "<ellipse cx=\"60\" cy=\"45\" rx=\"50\" ry=\"30\" fill=\"#f5a623\" stroke=\"#222\" stroke-width=\"4\"/>"
          "<circle cx=\"95\" cy=\"25\" r=\"18\" fill=\"#f5a623\" stroke=\"#222\" stroke-width=\"4\"/></svg>");
    std::string shots[2];
    for (int run = 0; run < 2; ++run) {
        Open(540, 960);
        Engine::BeginConstruction();
        for (int i = 0; i < 5; ++i) {
            // Five cats from (-2, -2) to (2, 0.8), turned from 0 to 68 and with alpha from 0.6 to
            // 0.92, so rotation and blending are also part of what must repeat exactly.
            auto* go = GameObject::Create("cat" + std::to_string(i));
            go->transform()->localPosition = {-2.f + i, -2.f + 0.7f * i, 0};
            go->transform()->localRotation = 17.f * i;
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = Sprite::Find("Sprites", "cat");
            sr->color = Color(1, 1, 1, 0.6f + 0.08f * i);
        }
        Engine::EndConstruction();
        Frame();
        Graphics::DrawText("Score 120", Rect(0, 40, 540, 60), 40, Color::black());
        auto path = root / ("shot" + std::to_string(run) + ".png");
        ASSERT_TRUE(Graphics::SavePng(path.string()));
        shots[run] = Bytes(path);
        // Scene, render context and cached sprites are all dropped before the next pass, so the
        // second picture cannot match merely because the first one's objects are still in use.
        Engine::Shutdown();
        ctx.reset();
        Sprite::ClearCache();
        Engine::Boot();
    }
    // Two unreadable files would both come back empty and compare equal, so the size is checked
    // first.
    ASSERT_GT(shots[0].size(), 1000u);
    EXPECT_EQ(shots[0], shots[1]);

    // It is a real PNG of the logical screen.
    SDL_Surface* back = IMG_Load((root / "shot0.png").string().c_str());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 540);
    EXPECT_EQ(back->h, 960);
    SDL_FreeSurface(back);
}

TEST_F(Screenshots, UnwritablePathIsAnErrorNotACrash) {
    Open(64, 64);
    Frame();
    // The parent folders do not exist, and saving is expected to fail and log rather than create
    // them.
    EXPECT_FALSE(Graphics::SavePng((root / "no" / "such" / "dir" / "x.png").string()));
    EXPECT_TRUE(Log::Contains("cannot save screenshot"));
    // With the context gone there is no screen to read, even though this path's folder exists; the
    // call must still return false.
    ctx.reset();
    EXPECT_FALSE(Graphics::SavePng((root / "x.png").string()));
}

TEST_F(Sprites, MissingOrBrokenFilesAreOneErrorLineEach) {
    Write("Sprites/broken.svg", "this is not an image");
    Write("Sprites/broken2.png", "neither is this");
    Open(540, 960);
    int before = Log::ErrorCount();
    EXPECT_EQ(Sprite::Load("Sprites/nothere.svg"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), before + 1);
    EXPECT_TRUE(Log::Contains("nothere"));

    // The folder still loads; the broken files are skipped with a line each.
    before = Log::ErrorCount();
    const auto& all = Sprite::LoadAll("Sprites");
    // One line for each of the two broken pictures written above; the sound ones are still listed,
    // in name order.
    EXPECT_EQ(Log::ErrorCount(), before + 2);
    std::vector<std::string> names;
    for (auto& s : all) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"blue", "red", "wide"}));

    // A name that is not there, asked for every frame, is reported once.
    before = Log::ErrorCount();
    Engine::BeginConstruction();
    auto* go = GameObject::Create("ghost");
    auto* sr = go->AddComponent<SpriteRenderer>();
    Engine::EndConstruction();
    for (int i = 0; i < 3; ++i) {
        sr->sprite = Sprite::Find("Sprites", "ghost");
        Frame();
    }
    EXPECT_EQ(Log::ErrorCount(), before + 1);
    // The middle of the screen keeps the green background: a renderer whose sprite was not found
    // draws nothing there.
    EXPECT_EQ(Pixel(270, 480), 0x00ff00u);

    // A missing folder gives an empty list both times, but only the first request adds an error
    // line.
    before = Log::ErrorCount();
    EXPECT_TRUE(Sprite::LoadAll("NoSuchFolder").empty());
    EXPECT_TRUE(Sprite::LoadAll("NoSuchFolder").empty());
    EXPECT_EQ(Log::ErrorCount(), before + 1);
}

TEST_F(Sprites, OneFoundByNameIsReadAloneAndIsTheOneItsFolderListsLater) {
    Write("Sprites/broken.svg", "this is not an image");
    Open(540, 960);
    int before = Log::ErrorCount();
    auto blue = Sprite::Find("Sprites", "blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(Log::ErrorCount(), before);  // the folder's broken file is not read for it
    EXPECT_EQ(Sprite::Find("Sprites", "blue"), blue);

    const auto& all = Sprite::LoadAll("Sprites");
    EXPECT_EQ(Log::ErrorCount(), before + 1);
    std::vector<std::string> names;
    for (auto& s : all) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"blue", "red", "wide"}));
    // Comparing shared pointers tests identity: the listing must hold the very sprite found
    // earlier, not a second copy with the same name.
    EXPECT_EQ(all[0], blue);
    EXPECT_EQ(Sprite::Find("Sprites", "red"), all[1]);
}

TEST_F(Sprites, SvgSizeAndRasterFollowTheScreen) {
    Write("Sprites/box.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"100%\" viewBox=\"0 0 250 50\">"
          "<rect width=\"250\" height=\"50\" fill=\"#123456\"/></svg>");
    Open(540, 960);
    auto box = Sprite::Find("Sprites", "box");
    ASSERT_TRUE(box);
    // A width and height of 100% give no size in pixels, so the viewBox supplies 250 by 50. At 100
    // source pixels to a world unit that is 2.5 by 0.5.
    EXPECT_EQ(box->sourceSize(), Vector2(250, 50));
    EXPECT_EQ(box->worldSize(), Vector2(2.5f, 0.5f));
    // Drawn at one size, the raster is that size exactly.
    const Texture* small = box->TextureFor(0.96f);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 240);
    EXPECT_EQ(box->TextureFor(0.96f), small);
    // A size that keeps changing is served from the nearest raster for a while, then re-rasterised.
    Frame();
    const Texture* stillSmall = box->TextureFor(1.92f);
    EXPECT_EQ(stillSmall, small);
    for (int i = 0; i < 20; ++i) Frame();
    // The same request that got the 240 pixel raster above now gets its own: 250 * 1.92 = 480.
    const Texture* big = box->TextureFor(1.92f);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width(), 480);
    EXPECT_EQ(box->TextureFor(0.96f), small);  // both kept
}

TEST_F(Text, DrawsInItsRectAndMeasuresWithLength) {
    Open(540, 960);
    Vector2 a = Graphics::MeasureText("Tap", 32), b = Graphics::MeasureText("Tap to start", 32);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_GT(Graphics::MeasureText("two\nlines", 32).y, a.y * 1.5f);

    Graphics::Clear(Color::white());
    Graphics::DrawText("HELLO", Rect(100, 100, 340, 80), 48, Color::black(), 0, 1);
    // The scan starts 10 pixels outside the rect on each side, so spilled text is counted, and
    // samples every second pixel. On black over white the edges are greys, for which the packed
    // colour orders by brightness: 0x3f3f3f counts as dark, 0x404040 does not.
    int dark = 0, darkOutside = 0;
    for (int y = 90; y < 190; y += 2)
        for (int x = 90; x < 450; x += 2) {
            bool inside = x >= 100 && x < 440 && y >= 100 && y < 180;
            if (Pixel(x, y) < 0x404040) (inside ? dark : darkOutside)++;
        }
    EXPECT_GT(dark, 50);
    EXPECT_EQ(darkOutside, 0);
    // Left-aligned: nothing dark in the right part of the rect.
    int farRight = 0;
    // Starts 4 pixels beyond the measured width to leave room for rounding and soft edges.
    for (int x = 100 + int(Graphics::MeasureText("HELLO", 48).x) + 4; x < 440; x += 2)
        for (int y = 100; y < 180; y += 2)
            if (Pixel(x, y) < 0x404040) ++farRight;
    EXPECT_EQ(farRight, 0);
}

TEST_F(Screenshots, ResizedWindowKeepsThePortraitAreaLetterboxed) {
    // The offscreen driver's GL surface does not follow a resize; its software framebuffer does.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The driver hint is read when the renderer is created, so it is set before this call and
    // reset straight after, leaving later contexts to their usual choice.
    ctx = RenderContext::CreateWindow(540, 960);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!ctx) GTEST_SKIP() << "no video driver here";
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    SDL_SetWindowSize(ctx->window(), 1080, 1080);
    // Lets SDL take in the resize before anything is drawn.
    SDL_PumpEvents();
    Graphics::Clear(Color(0, 1, 0));
    // Red on the left half and green on the right make each edge of the saved picture
    // recognisable.
    Graphics::FillRect(Rect(0, 0, 270, 960), Color(1, 0, 0));
    auto path = root / "wide.png";
    ASSERT_TRUE(Graphics::SavePng(path.string()));
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_TRUE(shot);
    // 1080 high, so 1080 * 540 / 960 wide, the rest bars.
    EXPECT_EQ(shot->h, 1080);
    EXPECT_NEAR(shot->w, 607, 1);
    // Converting to a 32-bit format makes pitch / 4 the number of pixels in a row; the mask drops
    // the unused top byte.
    auto at = [&](int x, int y) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB888, 0);
        unsigned p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffff;
        SDL_FreeSurface(s);
        return p;
    };
    // Sampling 5 pixels in from either side finds the drawn colours, so the bars are not part of
    // the saved picture.
    EXPECT_EQ(at(5, 540), 0xff0000u);
    EXPECT_EQ(at(shot->w - 5, 540), 0x00ff00u);
    SDL_FreeSurface(shot);
    EXPECT_EQ(Screen::width(), 540);
    // Window points map back into the logical screen.
    Vector2 mid = ctx->WindowToScreen({540, 540});
    EXPECT_NEAR(mid.x, 270, 1);
    EXPECT_NEAR(mid.y, 480, 1);
}
