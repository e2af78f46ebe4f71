#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/render/graphics.h"
#include "platform/render/raster_cache.h"
#include "platform/render/sprite.h"
#include "platform/render/text_renderer.h"
#include <SDL2/SDL_ttf.h>
#include "render_fixture.h"
#include <filesystem>
#include <sys/stat.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

using namespace eng;

namespace fs = std::filesystem;

namespace {
struct RasterCacheTest : RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        RasterCache::SetFolder("");
        Application::SetCacheFolder(Application::dataFolder() + "/cache");
        RasterCache::SetMinimumMilliseconds(0);  // keep every raster, however quick
        RasterCache::ResetCounts();
    }
    void TearDown() override {
        RasterCache::SetMinimumMilliseconds(2);
        Application::SetCacheFolder("");
        RenderFixture::TearDown();
    }
    // The sprite's colour where it is drawn, freshly rasterised (or read back) each time.
    unsigned Shown(const std::shared_ptr<Sprite>& s) {
        Sprite::ClearCache();
        Graphics::Clear(Color(0, 1, 0));
        Graphics::DrawSprite(s.get(), {0, 0, 100, 100}, Color::white());
        return Pixel(50, 50);
    }
    std::vector<fs::path> Entries() {
        std::vector<fs::path> out;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(RasterCache::Folder(), ec)) out.push_back(e.path());
        return out;
    }
    static std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const fs::path& p, const std::string& b) { std::ofstream(p, std::ios::binary | std::ios::trunc) << b; }
};
}  // namespace

TEST_F(RasterCacheTest, ARasterIsKeptUnderTheCacheFolderAndReadBackUnchanged) {
    Open(200, 200);
    auto red = Sprite::Load("Sprites/red.svg");
    ASSERT_TRUE(red);
    EXPECT_EQ(RasterCache::Folder(), (fs::path(Application::cacheFolder()) / "rasters").string());
    EXPECT_EQ(Shown(red), 0xff0000u);
    EXPECT_EQ(RasterCache::counts().written, 1);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Shown(red), 0xff0000u);
    EXPECT_EQ(RasterCache::counts().read, 1);
    EXPECT_EQ(RasterCache::counts().drawn, 1);
}

TEST_F(RasterCacheTest, AnUnsoundEntryIsDrawnAgainAndReplacedNeverShown) {
    Open(200, 200);
    auto red = Sprite::Load("Sprites/red.svg"), blue = Sprite::Load("Sprites/blue.svg");
    ASSERT_TRUE(red && blue);
    ASSERT_EQ(Shown(blue), 0x0000ffu);
    fs::path blueEntry = Entries().at(0);
    std::string blueBytes = Bytes(blueEntry);
    ASSERT_EQ(Shown(red), 0xff0000u);
    fs::path redEntry;
    for (auto& e : Entries())
        if (e != blueEntry) redEntry = e;
    ASSERT_FALSE(redEntry.empty());
    const std::string good = Bytes(redEntry);

    struct Case {
        const char* what;
        std::function<std::string(std::string)> spoil;
    };
    const Case cases[] = {
        {"a pixel changed", [](std::string b) { b[b.size() - 7] ^= 0x40; return b; }},
        {"cut short", [](std::string b) { return b.substr(0, b.size() - 100); }},
        {"bytes after the pixels", [](std::string b) { return b + "xyz"; }},
        {"only part of the header", [](std::string b) { return b.substr(0, 20); }},
        {"empty", [](std::string) { return std::string(); }},
        // Stale: another picture's raster under this one's name.
        {"another picture's raster", [&](std::string) { return blueBytes; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(redEntry, c.spoil(good));
        RasterCache::ResetCounts();
        EXPECT_EQ(Shown(red), 0xff0000u);
        EXPECT_EQ(RasterCache::counts().rejected, 1);
        EXPECT_EQ(RasterCache::counts().drawn, 1);
        EXPECT_EQ(Bytes(redEntry), good);  // replaced by a sound one
        EXPECT_EQ(Shown(red), 0xff0000u);
        EXPECT_EQ(RasterCache::counts().read, 1);
    }
}

TEST_F(RasterCacheTest, ALinkOrAFifoAtAnEntryIsNeitherFollowedNorPruned) {
    Open(200, 200);
    auto red = Sprite::Load("Sprites/red.svg");
    ASSERT_EQ(Shown(red), 0xff0000u);
    fs::path entry = Entries().at(0);
    const std::string good = Bytes(entry);
    fs::path outside = fs::path(Application::dataFolder()) / "outside";
    Put(outside, good);  // a sound raster, but not ours to read or write
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link");
        fs::remove(entry);
        if (fifo)
            ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
        else
            fs::create_symlink(outside, entry);
        RasterCache::ResetCounts();
        EXPECT_EQ(Shown(red), 0xff0000u);  // at once: a FIFO does not hold it up
        EXPECT_EQ(RasterCache::counts().read, 0);
        EXPECT_EQ(RasterCache::counts().written, 1);
        EXPECT_EQ(fs::symlink_status(entry).type(), fs::file_type::regular) << "the name itself was replaced";
        EXPECT_EQ(Bytes(outside), good);
    }
    // Pruning looks at the folder's own entries only: a link to a large file elsewhere is left be.
    fs::path big = fs::path(Application::dataFolder()) / "big";
    Put(big, std::string(65u << 20, 'x'));
    fs::create_symlink(big, fs::path(RasterCache::Folder()) / "0000000000000000-1-1.raster");
    WriteRect("Sprites/red.svg", 100, 100, "#0000ff");
    ASSERT_EQ(Shown(Sprite::Load("Sprites/red.svg")), 0x0000ffu);  // a write, then a prune
    EXPECT_EQ(fs::file_size(big), 65u << 20);
    EXPECT_TRUE(fs::is_symlink(fs::path(RasterCache::Folder()) / "0000000000000000-1-1.raster"));
    EXPECT_TRUE(fs::exists(entry));
    fs::remove(big);
}

TEST_F(RasterCacheTest, AChangedPictureOrAnotherSizeIsItsOwnEntry) {
    Open(200, 200);
    auto red = Sprite::Load("Sprites/red.svg");
    ASSERT_EQ(Shown(red), 0xff0000u);
    // The same file, new contents: keyed by what is in it, so the old raster is not found.
    WriteRect("Sprites/red.svg", 100, 100, "#0000ff");
    auto changed = Sprite::Load("Sprites/red.svg");
    RasterCache::ResetCounts();
    EXPECT_EQ(Shown(changed), 0x0000ffu);
    EXPECT_EQ(RasterCache::counts().read, 0);
    EXPECT_EQ(Entries().size(), 2u);
    Sprite::ClearCache();
    ASSERT_TRUE(changed->TextureFor(0.5f));
    EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(RasterCacheTest, QuickRastersPastTheFirstFrameAndRunsWithoutACacheFolderKeepNothing) {
    Open(200, 200);
    auto red = Sprite::Load("Sprites/red.svg"), blue = Sprite::Load("Sprites/blue.svg");
    RasterCache::SetMinimumMilliseconds(1e9);
    // What a start's first frame draws is kept however quick: a later start shows it without drawing.
    Frame();
    EXPECT_EQ(Shown(blue), 0x0000ffu);
    EXPECT_EQ(Entries().size(), 1u);
    Frame();
    EXPECT_EQ(Shown(red), 0xff0000u);
    EXPECT_EQ(Entries().size(), 1u);
    RasterCache::SetMinimumMilliseconds(0);
    RasterCache::ResetCounts();
    Application::SetCacheFolder("");
    EXPECT_EQ(RasterCache::Folder(), "");
    EXPECT_EQ(Shown(red), 0xff0000u);
    EXPECT_EQ(RasterCache::counts().written, 0);
}

TEST_F(RasterCacheTest, APictureIsReadFromItsFileOnceWhateverSizesItIsDrawnAt) {
    Open(200, 200);
    RasterCache::SetMinimumMilliseconds(1e9);
    auto red = Sprite::Load("Sprites/red.svg");
    ASSERT_TRUE(red);
    fs::remove(root / "Sprites/red.svg");
    int errors = Log::ErrorCount();
    EXPECT_EQ(Shown(red), 0xff0000u);
    Graphics::DrawSprite(red.get(), {0, 0, 37, 37}, Color::white());
    EXPECT_EQ(Pixel(20, 20), 0xff0000u);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

// A text line is kept with its line height, so a start whose text is all kept never opens the font,
// and draws it where it was drawn before, over several lines too.
TEST_F(RasterCacheTest, TextLinesAreKeptWithTheirHeightAndDrawnBackWithoutTheFont) {
    Open(300, 200);
    auto shown = [&] {
        Graphics::Clear(Color::white());
        Graphics::DrawText("Sneak\npast", Rect(10, 10, 280, 180), 40, Color::black(), 1, 1);
        std::vector<unsigned> px;
        for (int y = 0; y < 200; y += 3)
            for (int x = 0; x < 300; x += 3) px.push_back(Pixel(x, y));
        return px;
    };
    auto drawn = shown();
    ASSERT_FALSE(TextRenderer::FontPath().empty());
    EXPECT_EQ(RasterCache::counts().written, 2);
    TextRenderer::Reset();
    ASSERT_EQ(TTF_WasInit(), 0);
    RasterCache::ResetCounts();
    EXPECT_EQ(shown(), drawn);
    EXPECT_EQ(RasterCache::counts().read, 2);
    EXPECT_EQ(TTF_WasInit(), 0) << "the font was opened for lines that were kept";
}

// A start's first frame hands its rasters to other threads: the next Get of the same picture and
// width takes what was drawn there (its note too) and draws nothing itself; the entry is written
// there, and the next start's thread reads it back. Past the first frame nothing is prepared.
TEST_F(RasterCacheTest, APreparedRasterIsDrawnElsewhereAndHandedToTheNextGet) {
    Open(100, 100);
    auto square = [](uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        return s;
    };
    std::thread::id drewOn;
    auto elsewhere = [&](int32_t* note) {
        drewOn = std::this_thread::get_id();
        *note = 42;
        return square(0xff336699);
    };
    bool drewHere = false;
    auto here = [&] {
        drewHere = true;
        return square(0xff000000);
    };
    auto take = [&](int32_t& note) {
        SDL_Surface* s = RasterCache::Get("picture", 8, here, {}, &note);
        uint32_t px = s ? *static_cast<uint32_t*>(s->pixels) : 0;
        if (s) SDL_FreeSurface(s);
        return px;
    };
    ASSERT_TRUE(RasterCache::Preparing());
    RasterCache::Prepare("picture", 8, elsewhere);
    int32_t note = 0;
    EXPECT_EQ(take(note), 0xff336699u);
    EXPECT_FALSE(drewHere);
    EXPECT_NE(drewOn, std::this_thread::get_id());
    EXPECT_EQ(note, 42);
    auto counts = RasterCache::counts();
    EXPECT_EQ(counts.drawn, 1);
    EXPECT_EQ(counts.written, 1);
    ASSERT_EQ(Entries().size(), 1u);

    // The next start: read back on the other thread, never drawn.
    drewOn = {};
    RasterCache::ResetCounts();
    RasterCache::Prepare("picture", 8, elsewhere);
    note = 0;
    EXPECT_EQ(take(note), 0xff336699u);
    EXPECT_EQ(note, 42);
    EXPECT_EQ(drewOn, std::thread::id());
    EXPECT_EQ(RasterCache::counts().read, 1);

    // A screen-sized one is written before it is handed over, from its own pixels.
    RasterCache::ResetCounts();
    RasterCache::Prepare("big", 1024, [](int32_t*) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 700, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff112233);
        return s;
    });
    SDL_Surface* big = RasterCache::Get("big", 1024, here, {}, nullptr);
    ASSERT_TRUE(big);
    SDL_FreeSurface(big);
    EXPECT_EQ(RasterCache::counts().written, 1);
    RasterCache::ResetCounts();
    big = RasterCache::Get("big", 1024, here, {}, nullptr);
    ASSERT_TRUE(big);
    EXPECT_EQ(static_cast<uint32_t*>(big->pixels)[1024 * 700 - 1], 0xff112233u);
    SDL_FreeSurface(big);
    EXPECT_EQ(RasterCache::counts().read, 1);

    Frame();
    Frame();
    EXPECT_FALSE(RasterCache::Preparing());
    RasterCache::Prepare("another", 8, elsewhere);
    EXPECT_EQ(RasterCache::Get("another", 8, here, {}, &note) != nullptr, true);
    EXPECT_TRUE(drewHere);
    EXPECT_EQ(drewOn, std::thread::id());
}

// Pictures and text lines prepared for a first frame look exactly as drawn on this thread, the
// font is opened only where a line is drawn, and a start with them all kept never opens it.
TEST_F(RasterCacheTest, APreparedFirstFrameLooksAsOneDrawnHere) {
    Open(300, 200);
    auto wide = Sprite::Load("Sprites/wide.svg");
    ASSERT_TRUE(wide);
    const Rect spot{10, 20, 150, 75}, words{10, 90, 280, 100};
    auto shown = [&](bool prepared) {
        Sprite::ClearCache();
        if (prepared) {
            Graphics::PrepareSpritePart(wide.get(), {0, 0, 1, 1}, spot, Color::white());
            Graphics::PrepareText("Sneak\npast", 30);
        }
        Graphics::Clear(Color::white());
        Graphics::DrawSprite(wide.get(), spot, Color::white());
        Graphics::DrawText("Sneak\npast", words, 30, Color::black(), 1, 1);
        std::vector<unsigned> px;
        for (int y = 0; y < 200; y += 2)
            for (int x = 0; x < 300; x += 2) px.push_back(Pixel(x, y));
        return px;
    };
    Application::SetCacheFolder("");  // drawn here, nothing kept
    auto here = shown(false);
    TextRenderer::Reset();
    Application::SetCacheFolder(Application::dataFolder() + "/cache");
    EXPECT_EQ(shown(true), here);
    EXPECT_EQ(RasterCache::counts().prepared, 3);
    EXPECT_EQ(RasterCache::counts().written, 3);
    TextRenderer::Reset();
    RasterCache::ResetCounts();
    EXPECT_EQ(shown(true), here);
    EXPECT_EQ(RasterCache::counts().read, 3);
    EXPECT_EQ(RasterCache::counts().prepared, 3);
    EXPECT_EQ(RasterCache::counts().drawn, 0);
    EXPECT_EQ(TTF_WasInit(), 0) << "the font was opened for lines that were kept";
}

// A cache folder that cannot be made: pictures still come, drawn each time, and the player is told
// once why every start is slow, with the folder named.
TEST_F(RasterCacheTest, ACacheFolderThatCannotBeWrittenIsToldOnceAndDrawsAnyway) {
    Open(100, 100);
    fs::create_directories(Application::cacheFolder());
    Put(RasterCache::Folder(), "a file where the folder should be");
    auto square = [](uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        return s;
    };
    auto pixel = [](SDL_Surface* s) {
        uint32_t px = s ? *static_cast<uint32_t*>(s->pixels) : 0;
        if (s) SDL_FreeSurface(s);
        return px;
    };
    int warnings = Log::WarningCount();
    ASSERT_TRUE(RasterCache::Preparing());
    RasterCache::Prepare("elsewhere", 8, [&](int32_t*) { return square(0xff336699); });
    EXPECT_EQ(pixel(RasterCache::Get("elsewhere", 8, [&] { return square(0xff000000); }, {}, nullptr)), 0xff336699u);
    EXPECT_EQ(pixel(RasterCache::Get("here", 8, [&] { return square(0xff112233); }, {}, nullptr)), 0xff112233u);
    EXPECT_EQ(pixel(RasterCache::Get("again", 8, [&] { return square(0xff445566); }, {}, nullptr)), 0xff445566u);
    EXPECT_EQ(RasterCache::counts().written, 0);
    EXPECT_EQ(Log::WarningCount(), warnings + 1);
    EXPECT_EQ(Log::CountContaining("cannot keep drawn pictures in " + RasterCache::Folder()), 1);
}
