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
}  // namespace
