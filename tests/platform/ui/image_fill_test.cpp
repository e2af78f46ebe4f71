#include "ui_fixture.h"
#include <cmath>

using namespace eng;

namespace {
using ImageFill = UiFixture;

struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
Bounds Of(const UiMesh& m) {
    Bounds b;
    for (auto& v : m.vertices) {
        b.minX = std::min(b.minX, v.position.x);
        b.maxX = std::max(b.maxX, v.position.x);
        b.minY = std::min(b.minY, v.position.y);
        b.maxY = std::max(b.maxY, v.position.y);
    }
    return b;
}

// A 200x100 image whose rectangle is (100, 100)-(300, 200) in canvas space.
Image* MakeImage() {
    Canvas* canvas = UiFixture::MakeCanvas();
    Engine::BeginConstruction();
    auto* img = UiFixture::MakeRect("bar", canvas->transform(), {200, 150}, {200, 100})->gameObject()->AddComponent<Image>();
    Engine::EndConstruction();
    img->type = Image::Type::Filled;
    return img;
}

TEST_F(ImageFill, FillAmountIsClamped) {
    Image* img = MakeImage();
    for (auto [in, out] : {std::pair{0.3f, 0.3f}, {1.7f, 1.f}, {-0.2f, 0.f}, {NAN, 0.f}}) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->fillAmount(), out) << in;
    }
}

TEST_F(ImageFill, LinearFillsCoverTheirShareFromTheOrigin) {
    Image* img = MakeImage();
    struct Case { Image::FillMethod method; int origin; float fill; Bounds want; float uMax; };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {100, 100, 200, 200}, 0.5f},
        {Image::FillMethod::Horizontal, 1, 0.25f, {250, 100, 300, 200}, 1.f},
        {Image::FillMethod::Vertical, 0, 0.5f, {100, 100, 300, 150}, 1.f},
        {Image::FillMethod::Vertical, 1, 0.2f, {100, 180, 300, 200}, 1.f},
        {Image::FillMethod::Horizontal, 0, 1.f, {100, 100, 300, 200}, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.method)) + "/" + std::to_string(c.origin) + "/" + std::to_string(c.fill));
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.fill);
        UiMesh m = img->BuildMesh();
        EXPECT_NEAR(m.Area(), 200 * 100 * c.fill, 0.5f);
        Bounds b = Of(m);
        EXPECT_NEAR(b.minX, c.want.minX, 1e-3f);
        EXPECT_NEAR(b.minY, c.want.minY, 1e-3f);
        EXPECT_NEAR(b.maxX, c.want.maxX, 1e-3f);
        EXPECT_NEAR(b.maxY, c.want.maxY, 1e-3f);
        float uMax = 0;
        for (auto& v : m.vertices) uMax = std::max(uMax, v.uv.x);
        EXPECT_NEAR(uMax, c.uMax, 1e-4f);  // the sprite is cut, not squeezed
    }
    img->SetFillAmount(0);
    EXPECT_TRUE(img->BuildMesh().indices.empty());
}

TEST_F(ImageFill, RadialFillCoversTheSectorFromItsOrigin) {
    Image* img = MakeImage();
    img->fillMethod = Image::FillMethod::Radial360;
    const Vector2 c{200, 150};
    struct Case { int origin; bool clockwise; float fill; Bounds want; };
    // Angles are taken in the unit square, so a quarter is a quarter of the area on a 2:1 image.
    const Case cases[] = {
        {2, true, 0.25f, {200, 150, 300, 200}},   // from the top, clockwise: the top-right quarter
        {2, false, 0.25f, {100, 150, 200, 200}},  // counter-clockwise: the top-left quarter
        {0, true, 0.125f, {100, 100, 200, 150}},  // from the bottom towards the left: one triangle
        {1, false, 0.5f, {100, 150, 300, 200}},   // from the right, counter-clockwise: the top half
        {3, true, 0.5f, {100, 150, 300, 200}},    // from the left, clockwise: the top half
        {2, true, 0.75f, {100, 100, 300, 200}},
        {0, true, 1.f, {100, 100, 300, 200}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.origin) + (k.clockwise ? " cw " : " ccw ") + std::to_string(k.fill));
        img->fillOrigin = k.origin;
        img->fillClockwise = k.clockwise;
        img->SetFillAmount(k.fill);
        UiMesh m = img->BuildMesh();
        EXPECT_NEAR(m.Area(), 200 * 100 * k.fill, 1.f);
        Bounds b = Of(m);
        EXPECT_NEAR(b.minX, k.want.minX, 1e-3f);
        EXPECT_NEAR(b.minY, k.want.minY, 1e-3f);
        EXPECT_NEAR(b.maxX, k.want.maxX, 1e-3f);
        EXPECT_NEAR(b.maxY, k.want.maxY, 1e-3f);
        // Every triangle is a slice of the fan about the centre.
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            auto p = m.vertices[size_t(m.indices[i])].position;
            EXPECT_NEAR(p.x, c.x, 1e-3f);
            EXPECT_NEAR(p.y, c.y, 1e-3f);
        }
    }
    // An eighth from the top, clockwise, ends at the top-right corner: a single triangle.
    img->fillOrigin = 2;
    img->fillClockwise = true;
    img->SetFillAmount(0.125f);
    UiMesh m = img->BuildMesh();
    ASSERT_EQ(m.indices.size(), 3u);
    EXPECT_NEAR(m.Area(), 200 * 100 / 8.f, 0.5f);
}

TEST_F(ImageFill, ScrolledSimpleImageWrapsItsSprite) {
    Image* img = MakeImage();
    img->type = Image::Type::Simple;
    EXPECT_EQ(img->BuildMesh().indices.size(), 6u);
    img->textureOffset = {1.25f, 0};  // a whole turn plus a quarter
    UiMesh m = img->BuildMesh();
    ASSERT_EQ(m.indices.size(), 12u);
    EXPECT_NEAR(m.Area(), 200 * 100, 0.5f);
    // The first 3/4 of the width shows u 0.25..1, the rest u 0..0.25.
    for (auto& v : m.vertices) {
        if (v.position.x < 100 + 150 - 1e-3f) {
            EXPECT_GE(v.uv.x, 0.25f - 1e-4f);
        }
        if (v.position.x > 100 + 150 + 1e-3f) {
            EXPECT_LE(v.uv.x, 0.25f + 1e-4f);
        }
    }
}
TEST_F(ImageFill, TiledImageRepeatsItsSpriteUnstretched) {
    Image* img = MakeImage();  // 200 x 100 from (100, 100)
    img->type = Image::Type::Simple;
    struct Case {
        int tx, ty;
        Vector2 offset;  // in rectangles
        size_t quads;
    };
    for (Case c : {Case{2, 3, {0, 0}, 6}, Case{2, 3, {0.3f, 0.1f}, 12}, Case{2, 3, {1.5f, -2.f / 3}, 6},
                   Case{4, 1, {-0.05f, 0.4f}, 10}, Case{1, 1, {0.25f, 0}, 2}}) {
        img->tilesX = c.tx;
        img->tilesY = c.ty;
        img->textureOffset = c.offset;
        UiMesh m = img->BuildMesh();
        ASSERT_EQ(m.indices.size(), c.quads * 6) << c.tx << "x" << c.ty << " " << c.offset.x;
        EXPECT_NEAR(m.Area(), 200 * 100, 0.5f);
        auto frac = [](float f) { return f - std::floor(f); };
        for (size_t q = 0; q < m.vertices.size() / 4; ++q) {
            const Vertex2D* v = &m.vertices[q * 4];
            Vector2 p0 = v[0].position, p2 = v[2].position, u0 = v[0].uv, u2 = v[2].uv;
            // One sprite per 1/n of the rectangle: never stretched or squashed.
            EXPECT_NEAR(std::fabs(u2.x - u0.x) * 200 / float(c.tx), std::fabs(p2.x - p0.x), 1e-2f);
            EXPECT_NEAR(std::fabs(u2.y - u0.y) * 100 / float(c.ty), std::fabs(p2.y - p0.y), 1e-2f);
            // Each quad's middle shows the sprite where the scrolled pattern puts it.
            float tx = ((p0.x + p2.x) / 2 - 100) / 200, ty = ((p0.y + p2.y) / 2 - 100) / 100;
            EXPECT_NEAR((u0.x + u2.x) / 2, frac(float(c.tx) * (tx + c.offset.x)), 1e-3f);
            EXPECT_NEAR(1 - (u0.y + u2.y) / 2, frac(float(c.ty) * (ty + c.offset.y)), 1e-3f);
        }
    }
}
}  // namespace
