/*
 * Checks where sprites and meshes land on screen, and which one wins when they overlap, by reading
 * back pixels of known solid colours. A case opens a screen, adds objects through AddSprite or by
 * hand, runs a frame and samples points inside and outside the expected area. Tests that loop over
 * several cases shut the engine down, drop the context and boot again between them, so objects
 * from one case cannot colour the next. The green background marks places where nothing was drawn.
 */
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_render_system.h"
#include "render_fixture.h"
#include <cmath>
#include <vector>

using namespace eng;

namespace {
constexpr unsigned GREEN = 0x00ff00, RED = 0xff0000, BLUE = 0x0000ff, YELLOW = 0xffff00;

using WorldRender = RenderFixture;

// The parent is given at creation and the position is set afterwards through SetPosition, in
// contrast to the localPosition used elsewhere here. Creation and setup share one construction
// block, so the component has its sprite and order by the time the block ends. Callers may change
// the returned renderer before the next frame.
SpriteRenderer* AddSprite(const std::string& name, const std::string& sprite, Vector3 pos, Transform* parent = nullptr,
                          int order = 0) {
    Engine::BeginConstruction();
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Find("Sprites", sprite);
    sr->sortingOrder = order;
    Engine::EndConstruction();
    return sr;
}

// One sprite setup and the screen rectangle it should cover. The rectangle's y grows downwards
// while world y grows upwards. For the first row, (1, 2) is pixel (270 + 96, 480 - 192) = (366,
// 288); half of the 96 px sprite to the left and above gives (318, 240).
struct Placement {
    const char* what;
    int w, h;
    const char* sprite;
    Vector3 pos;
    Vector2 pivot;
    float rotation;
    Vector3 scale;
    bool flipX;
    Rect expect;  // logical pixels the sprite covers
    unsigned color;
};

// orthographicSize 5: 96 px per unit at 540x960, 192 at 1080x1920; 100 source px = 1 unit.
const Placement PLACEMENTS[] = {
    {"centre pivot", 540, 960, "red", {1, 2, 0}, {0.5f, 0.5f}, 0, {1, 1, 1}, false, {318, 240, 96, 96}, RED},
    {"centre pivot", 1080, 1920, "red", {1, 2, 0}, {0.5f, 0.5f}, 0, {1, 1, 1}, false, {636, 480, 192, 192}, RED},
    {"bottom-left pivot, scaled", 540, 960, "red", {-2, -1, 0}, {0, 0}, 0, {2, 0.5f, 1}, false, {78, 528, 192, 48}, RED},
    {"bottom-left pivot, scaled", 1080, 1920, "red", {-2, -1, 0}, {0, 0}, 0, {2, 0.5f, 1}, false, {156, 1056, 384, 96}, RED},
    {"turned a quarter about a left pivot", 540, 960, "wide", {0, 0, 0}, {0, 0.5f}, 90, {1, 1, 1}, false, {222, 288, 96, 192}, YELLOW},
    {"turned a quarter about a left pivot", 1080, 1920, "wide", {0, 0, 0}, {0, 0.5f}, 90, {1, 1, 1}, false, {444, 576, 192, 384}, YELLOW},
    {"flipped about a left pivot", 540, 960, "wide", {0, 0, 0}, {0, 0.5f}, 0, {1, 1, 1}, true, {78, 432, 192, 96}, YELLOW},
    {"flipped about a left pivot", 1080, 1920, "wide", {0, 0, 0}, {0, 0.5f}, 0, {1, 1, 1}, true, {156, 864, 384, 192}, YELLOW},
};
}  // namespace

// Each placement appears at two resolutions, so a result that held at one scale by accident would
// show up at the other. For the quarter turn, the 2 x 1 unit picture hangs on its left edge's
// middle at the origin; turning it anticlockwise points its length upwards, giving y 288..480 and
// x 222..318.
TEST_F(WorldRender, SpriteLandsWhereTheCameraPutsIt) {
    for (const auto& p : PLACEMENTS) {
        SCOPED_TRACE(std::string(p.what) + " at " + std::to_string(p.w) + "x" + std::to_string(p.h));
        Open(p.w, p.h);
        auto* sr = AddSprite("s", p.sprite, p.pos);
        // The pivot belongs to the sprite, while the flip belongs to the renderer and rotation and
        // scale to the transform.
        sr->sprite->pivot = p.pivot;
        sr->flipX = p.flipX;
        sr->transform()->localRotation = p.rotation;
        sr->transform()->localScale = p.scale;
        Frame();
        const Rect& e = p.expect;
        // xMax and yMax are the first pixels past the sprite, hence the -1. The samples then keep
        // 2 px inside and 3 px outside, so rounding or blending right at an edge does not decide
        // the result.
        int x0 = int(e.x), y0 = int(e.y), x1 = int(e.xMax()) - 1, y1 = int(e.yMax()) - 1;
        for (auto [x, y] : std::vector<std::pair<int, int>>{
                 {x0 + 2, y0 + 2}, {x1 - 2, y0 + 2}, {x0 + 2, y1 - 2}, {x1 - 2, y1 - 2}, {(x0 + x1) / 2, (y0 + y1) / 2}})
            EXPECT_EQ(Pixel(x, y), p.color) << "inside at " << x << "," << y;
        for (auto [x, y] : std::vector<std::pair<int, int>>{
                 {x0 - 3, (y0 + y1) / 2}, {x1 + 3, (y0 + y1) / 2}, {(x0 + x1) / 2, y0 - 3}, {(x0 + x1) / 2, y1 + 3}})
            EXPECT_EQ(Pixel(x, y), GREEN) << "outside at " << x << "," << y;
        // Puts the sprite's pivot back to the centre before a later case looks up the same picture
        // by name.
        sr->sprite->pivot = {0.5f, 0.5f};
        // The engine stops before its renderer is dropped. Booting again leaves a running engine
        // for the next Open, and for TearDown after the last case.
        Engine::Shutdown();
        ctx.reset();
        Engine::Boot();
    }
}

// A phone taller than the game's shape: the view keeps its width (96 px a unit on 540 pixels, as
// at 540x960) and the extra height goes where the camera says; without a kept shape, the height
// is matched and the sides are lost.
TEST_F(WorldRender, ATallScreenKeepsTheViewsWidthAndShowsTheExtraWhereAsked) {
    struct Case {
        const char* what;
        int h;
        float keptBelow, extraAbove;
        Rect expect;
    };
    // At 1320 px high there are 360 px more than at 960. With all of it above, y = 2 lies 7 units
    // over the bottom edge: 1320 - 672 = 648, less half the sprite is 600. With half above, the
    // centre is at 480 + 180 = 660, so the top is 660 - 192 - 48 = 420. Matching the height gives
    // 132 px a unit and a larger sprite.
    const Case cases[] = {
        {"the game's own shape: as ever", 960, 0.5625f, 1, {318, 240, 96, 96}},
        {"9:22, all the extra above: the bottom edge stays", 1320, 0.5625f, 1, {318, 600, 96, 96}},
        {"9:22, half above and half below", 1320, 0.5625f, 0.5f, {318, 420, 96, 96}},
        {"9:22, height matched", 1320, 0, 1, {336, 330, 132, 132}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(540, c.h);
        // 0.5625 is 9 / 16. A 540x1320 screen has the ratio 0.41, below it, so the width is kept;
        // a limit of 0 is below no screen's ratio, so the height is matched.
        camera->widthKeptBelow = c.keptBelow;
        camera->extraAbove = c.extraAbove;
        AddSprite("s", "red", {1, 2, 0});
        Frame();
        const Rect& e = c.expect;
        EXPECT_EQ(Pixel(int(e.x) + 2, int(e.y) + 2), RED);
        EXPECT_EQ(Pixel(int(e.xMax()) - 3, int(e.yMax()) - 3), RED);
        EXPECT_EQ(Pixel(int(e.x) - 3, int(e.y) + 2), GREEN);
        EXPECT_EQ(Pixel(int(e.x) + 2, int(e.y) - 3), GREEN);
        EXPECT_EQ(Pixel(int(e.xMax()) + 2, int(e.yMax()) + 2), GREEN);
        // A touch maps back to the world point drawn under it.
        Vector3 w = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({1.5f, -3, 0}));
        EXPECT_NEAR(w.x, 1.5f, 1e-4f);
        EXPECT_NEAR(w.y, -3, 1e-4f);
        Engine::Shutdown();
        ctx.reset();
        Engine::Boot();
    }
}

// Both sprites cover the same square, so the centre pixel tells which was drawn last. Sorting
// order is compared first; the hierarchy decides between equal orders, with a parent before its
// child and siblings in their order. In the last case blue is moved to first sibling, which alone
// would put it below, but red's order of -5 still sends red behind.
TEST_F(WorldRender, SortingOrderThenHierarchyDecidesWhatIsOnTop) {
    struct Case {
        const char* what;
        int redOrder, blueOrder;
        bool blueIsChildOfRed;
        bool blueFirstSibling;
        unsigned top;
    };
    const Case cases[] = {
        {"later sibling on top", 0, 0, false, false, BLUE},
        {"earlier sibling below", 0, 0, false, true, RED},
        {"child after its parent", 0, 0, true, false, BLUE},
        {"order beats hierarchy", 1, 0, false, false, RED},
        {"order beats parentage", 0, -1, true, false, RED},
        {"negative order behind", -5, 0, false, true, BLUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(540, 960);
        Engine::BeginConstruction();
        auto* holder = GameObject::Create("holder");
        Engine::EndConstruction();
        auto* red = AddSprite("red", "red", {0, 0, 0}, holder->transform(), c.redOrder);
        auto* blue = AddSprite("blue", "blue", {0, 0, 0}, c.blueIsChildOfRed ? red->transform() : holder->transform(),
                               c.blueOrder);
        // Blue is created after red and so starts as the later sibling; this reverses them.
        if (c.blueFirstSibling) blue->transform()->SetAsFirstSibling();
        Frame();
        EXPECT_EQ(Pixel(270, 480), c.top);
        // Both count as drawn, including the one fully covered by the other.
        EXPECT_EQ(Engine::System<WorldRenderSystem>().drawnLastFrame(), 2);
        Engine::Shutdown();
        ctx.reset();
        Engine::Boot();
    }
}

// Covers two separate switches, the component's enabled flag and the object's active flag. The
// count of 0 shows that the sprites were skipped, not drawn somewhere else.
TEST_F(WorldRender, HiddenThingsAreNotDrawn) {
    Open(540, 960);
    auto* off = AddSprite("disabled", "red", {0, 0, 0});
    off->SetEnabled(false);
    auto* inactive = AddSprite("inactive", "blue", {0, 0, 0});
    inactive->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Pixel(270, 480), GREEN);
    EXPECT_EQ(Engine::System<WorldRenderSystem>().drawnLastFrame(), 0);
}

TEST_F(WorldRender, MeshFanFillsAndTextureScrollsAcross) {
    // Left half red, right half blue: scrolled by half a tile, the halves swap.
    Write("Sprites/halves.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
          "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
          "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>");
    Open(540, 960);
    Engine::BeginConstruction();
    auto* fan = GameObject::Create("fan");
    auto* fanMesh = fan->AddComponent<MeshFilter>();
    auto* fanRenderer = fan->AddComponent<MeshRenderer>();
    fanRenderer->material.color = Color(1, 1, 0);
    fanMesh->vertices.push_back({0, 0, 0});
    for (int i = 0; i <= 100; ++i) {
        float a = float(i) / 100 * 3.14159265f;  // upper half disc of radius 2
        fanMesh->vertices.push_back({2 * std::cos(a), 2 * std::sin(a), 0});
    }
    // Vertex 0 is the centre and the 101 rim points are vertices 1 to 101, so the last triangle is
    // 0, 100, 101.
    for (int i = 1; i <= 100; ++i) fanMesh->triangles.insert(fanMesh->triangles.end(), {0, i, i + 1});
    auto* quad = GameObject::Create("quad");
    quad->transform()->localPosition = {0, -3, 0};
    auto* quadMesh = quad->AddComponent<MeshFilter>();
    auto* quadRenderer = quad->AddComponent<MeshRenderer>();
    quadMesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // Spreads the picture once over the quad's two units, so u = 0.5 falls at x = 270.
    quadMesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quadMesh->triangles = {0, 1, 2, 0, 2, 3};
    quadRenderer->material.texture = Sprite::Find("Sprites", "halves");
    Engine::EndConstruction();
    ASSERT_EQ(fanMesh->vertices.size(), 102u);

    Frame();
    EXPECT_EQ(Pixel(270, 480 - 96), YELLOW);       // inside the fan
    // 180 across and 20 up is about 181 px from the centre, inside the 192 px radius.
    EXPECT_EQ(Pixel(270 + 180, 480 - 20), YELLOW);  // near its rim
    EXPECT_EQ(Pixel(270, 480 + 20), GREEN);          // below its flat edge
    // quad: 192 px square centred at (270, 768)
    EXPECT_EQ(Pixel(270 - 48, 768), RED);
    EXPECT_EQ(Pixel(270 + 48, 768), BLUE);

    // The pixel at x = 222 has u = 0.25; adding 0.5 gives 0.75, the blue half. At x = 318, 0.75
    // becomes 1.25 and wraps to 0.25, red.
    quadRenderer->material.textureOffset = {0.5f, 0};
    Frame();
    EXPECT_EQ(Pixel(270 - 48, 768), BLUE);
    EXPECT_EQ(Pixel(270 + 48, 768), RED);
    // The quad's left edge is at x = 174, so 170 is outside: scrolling moves the picture, not the
    // shape.
    EXPECT_EQ(Pixel(270 - 100, 768), GREEN);

    quadRenderer->material.textureOffset = {-3.25f, 7};  // far scroll wraps the same way
    Frame();
    EXPECT_EQ(Pixel(270 - 90, 768), BLUE);  // u 0.0..0.25 of the quad shows 0.75..1 (blue)
    // Here u is about 0.40; less 3.25 that is -2.85, which wraps to 0.15, red. The whole-number v
    // offset changes nothing.
    EXPECT_EQ(Pixel(270 - 20, 768), RED);
}
