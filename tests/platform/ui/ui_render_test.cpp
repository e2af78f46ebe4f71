#include "platform/render/graphics.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/render/world_render_system.h"
#include "platform/ui/ui_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_render_system.h"
#include "ui_fixture.h"
#include <SDL2/SDL.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace eng;

namespace {
// Draws into a 540x960 software renderer: one canvas unit is half a pixel.
struct UiRender : UiFixture {
    std::unique_ptr<RenderContext> ctx;
    bool oldRender = true;
    void SetUp() override {
        UiFixture::SetUp();
        ctx = RenderContext::CreateOffscreen(540, 960);
        ASSERT_TRUE(ctx);
        oldRender = Engine::renderEnabled();
        Engine::SetRenderEnabled(true);
    }
    void TearDown() override {
        Engine::SetRenderEnabled(oldRender);
        UiFixture::TearDown();
        ctx.reset();
    }
    void Draw() {
        Graphics::Clear(Color::black());
        Frame();
    }
    unsigned Pixel(int x, int y) const {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(ctx->renderer(), &r, SDL_PIXELFORMAT_RGB888, &p, 4);
        return p & 0xffffff;
    }
    static Image* Box(Transform* parent, const char* name, Vector2 centre, Vector2 size, Color c) {
        Engine::BeginConstruction();
        auto* img = MakeRect(name, parent, centre, size)->gameObject()->AddComponent<Image>();
        img->color = c;
        Engine::EndConstruction();
        return img;
    }
};

TEST_F(UiRender, ImagesDrawInHierarchyOrderWhereTheirRectanglesAre) {
    Canvas* canvas = MakeCanvas();
    // Canvas (200..400, 200..400) -> pixels x 100..200, y 760..860.
    Image* red = Box(canvas->transform(), "red", {300, 300}, {200, 200}, Color(1, 0, 0));
    Box(canvas->transform(), "blue", {400, 300}, {200, 200}, Color(0, 0, 1));
    Draw();
    EXPECT_EQ(Pixel(120, 800), 0xff0000u);
    EXPECT_EQ(Pixel(180, 800), 0x0000ffu);  // the later sibling covers the overlap
    EXPECT_EQ(Pixel(90, 800), 0x000000u);

    // Half a horizontal fill from the left: the right half of the red box is gone.
    red->transform()->SetAsLastSibling();
    red->type = Image::Type::Filled;
    red->SetFillAmount(0.5f);
    Draw();
    EXPECT_EQ(Pixel(120, 800), 0xff0000u);
    EXPECT_EQ(Pixel(180, 800), 0x0000ffu);
    EXPECT_EQ(Pixel(145, 800), 0xff0000u);
    EXPECT_EQ(Pixel(155, 800), 0x0000ffu);

    // An inactive canvas draws nothing.
    canvas->gameObject()->SetActive(false);
    Draw();
    EXPECT_EQ(Pixel(120, 800), 0x000000u);
}

// A full-screen element of solid colour hides the world and the interface under it: neither is
// drawn. Anything less than solid and whole leaves them drawn.
TEST_F(UiRender, ASolidFullScreenElementHidesWhatIsUnderIt) {
    auto& world = Engine::System<WorldRenderSystem>();
    auto& ui = Engine::System<UiRenderSystem>();
    Canvas* canvas = MakeCanvas();
    Box(canvas->transform(), "under", {300, 300}, {200, 200}, Color(1, 0, 0));
    Image* cover = Box(canvas->transform(), "cover", {540, 960}, {1080, 1920}, Color(0, 0, 1));
    Box(canvas->transform(), "over", {800, 300}, {200, 200}, Color(0, 1, 0));
    Draw();
    EXPECT_TRUE(world.hiddenLastFrame());
    EXPECT_TRUE(world.paintedLastFrame());  // a solid fill: nothing under it needs clearing
    EXPECT_EQ(ui.firstDrawn(), 1u);  // "under" is skipped
    EXPECT_EQ(Pixel(150, 800), 0x0000ffu);
    EXPECT_EQ(Pixel(400, 800), 0x00ff00u);  // what lies over the cover still shows

    // A picture hides as well, but its softened edge lets what was cleared under it through.
    std::string svg = (std::filesystem::temp_directory_path() / ("tiptoe_cover_" + std::to_string(::getpid()) + ".svg")).string();
    std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"54\" height=\"96\">"
                          "<rect width=\"54\" height=\"96\" fill=\"#0000ff\"/></svg>";
    cover->sprite = Sprite::Load(svg);
    ASSERT_TRUE(cover->sprite);
    Draw();
    Draw();  // once drawn, it is known to cover
    EXPECT_TRUE(world.hiddenLastFrame());
    EXPECT_FALSE(world.paintedLastFrame());
    cover->sprite = nullptr;
    std::filesystem::remove(svg);

    struct Case {
        const char* what;
        Color color;
        Vector2 centre, size;
    };
    const Case shows[] = {
        {"see-through", Color(0, 0, 1, 0.9f), {540, 960}, {1080, 1920}},
        {"short of an edge", Color(0, 0, 1), {540, 970}, {1080, 1900}},
    };
    for (const Case& c : shows) {
        SCOPED_TRACE(c.what);
        cover->color = c.color;
        cover->rectTransform()->anchoredPosition = c.centre;
        cover->rectTransform()->sizeDelta = c.size;
        Draw();
        EXPECT_FALSE(world.hiddenLastFrame());
        EXPECT_FALSE(world.paintedLastFrame());
        EXPECT_EQ(ui.firstDrawn(), 0u);
    }
    cover->color = Color(0, 0, 1);
    cover->rectTransform()->anchoredPosition = {540, 960};
    cover->rectTransform()->sizeDelta = {1080, 1920};
    cover->gameObject()->SetActive(false);
    Draw();
    EXPECT_FALSE(world.hiddenLastFrame());
    EXPECT_EQ(Pixel(150, 800), 0xff0000u);
}

TEST_F(UiRender, MaskClipsAndPressedButtonDarkens) {
    Canvas* canvas = MakeCanvas();
    Engine::BeginConstruction();
    RectTransform* view = MakeRect("view", canvas->transform(), {300, 300}, {200, 200});
    view->gameObject()->AddComponent<UIMask>();
    Engine::EndConstruction();
    Box(view, "wide", {100, 100}, {600, 100}, Color(0, 1, 0));
    Button* b = MakeButton("okBtn", canvas->transform(), {800, 300}, {200, 200}, nullptr);
    Draw();
    EXPECT_EQ(Pixel(150, 810), 0x00ff00u);
    EXPECT_EQ(Pixel(250, 810), 0x000000u);  // outside the mask
    EXPECT_EQ(Pixel(400, 810), 0xffffffu);
    Pointer(true, {800, 300});
    Graphics::Clear(Color::black());
    Frame();
    EXPECT_TRUE(b->pressed());
    unsigned pressed = Pixel(400, 810);
    EXPECT_LT(pressed & 0xff, 0xffu);
    EXPECT_GT(pressed & 0xff, 0x80u);
    EXPECT_EQ(Engine::System<UiRenderSystem>().lastItems().size(), 2u);  // the two images
}
}  // namespace
