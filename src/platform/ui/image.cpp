#include "platform/ui/image.h"
#include "platform/core/rect_transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw_state.h"
#include "platform/ui/ui_mesh_drawer.h"
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float PI = 3.14159265358979f;

struct Span {
    float from, to;    // 0..1 along the rectangle
    float uvFrom, uvTo;
};

constexpr int MAX_TILES = 16;

// `n` sprites across a rectangle offset by `o` (in rectangles) split into at most n + 1 spans
// along an axis.
int Spans(float o, int n, Span out[MAX_TILES + 1]) {
    float f = o - std::floor(o);
    f = f * float(n) - std::floor(f * float(n));  // the offset within one sprite
    float w = 1 / float(n);
    int count = 0;
    if (f <= 1e-6f || f >= 1 - 1e-6f) {
        for (int k = 0; k < n; ++k) out[count++] = {float(k) * w, k + 1 == n ? 1 : float(k + 1) * w, 0, 1};
        return count;
    }
    out[count++] = {0, (1 - f) * w, f, 1};
    for (int k = 1; k < n; ++k) out[count++] = {(float(k) - f) * w, (float(k + 1) - f) * w, 0, 1};
    out[count++] = {(float(n) - f) * w, 1, 0, f};
    return count;
}

// Point on the border of the unit square centred at the origin, in direction `deg`.
Vector2 Border(float deg) {
    float a = deg * PI / 180;
    float c = std::cos(a), s = std::sin(a);
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {c * t, s * t};
}
}  // namespace

void Image::SetFillAmount(float v) {
    fillAmount_ = std::isnan(v) ? 0 : std::clamp(v, 0.f, 1.f);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = rectTransform()) {
        rt->anchorMax = rt->anchorMin;  // so the size is the sprite's alone
        rt->sizeDelta = sprite->sourceSize();
    }
}

Rect Image::DrawnRect() const {
    Rect r = canvasRect();
    if (!preserveAspect || !sprite) return r;
    Vector2 src = sprite->sourceSize();
    if (src.x <= 0 || src.y <= 0 || r.width == 0 || r.height == 0) return r;
    float aspect = src.x / src.y;
    float w = r.width, h = r.height;
    if (std::fabs(w) / std::fabs(h) > aspect)
        w = std::copysign(std::fabs(h) * aspect, w);
    else
        h = std::copysign(std::fabs(w) / aspect, h);
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

UiMesh Image::BuildMesh() const {
    UiMesh mesh;
    Rect r = DrawnRect();
    if (r.width == 0 || r.height == 0) return mesh;
    Color c = color;
    auto at = [&](float nx, float ny) { return Vector2{r.x + nx * r.width, r.y + ny * r.height}; };
    // Texture v runs down while canvas y runs up.
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        mesh.AddQuad(at(x0, y0), at(x1, y1), {u0, 1 - v0}, {u1, 1 - v1}, c);
    };

    if (type == Type::Simple) {
        Span sx[MAX_TILES + 1], sy[MAX_TILES + 1];
        int nx = Spans(textureOffset.x, std::clamp(tilesX, 1, MAX_TILES), sx);
        int ny = Spans(textureOffset.y, std::clamp(tilesY, 1, MAX_TILES), sy);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                quad(sx[i].from, sy[j].from, sx[i].to, sy[j].to, sx[i].uvFrom, sy[j].uvFrom, sx[i].uvTo, sy[j].uvTo);
        return mesh;
    }

    float f = fillAmount_;
    if (f <= 0) return mesh;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        if (fillOrigin == 1)
            quad(1 - f, 0, 1, 1, 1 - f, 0, 1, 1);
        else
            quad(0, 0, f, 1, 0, 0, f, 1);
        break;
    case FillMethod::Vertical:
        if (fillOrigin == 1)
            quad(0, 1 - f, 1, 1, 0, 1 - f, 1, 1);
        else
            quad(0, 0, 1, f, 0, 0, 1, f);
        break;
    case FillMethod::Radial360:
        AddRadial(mesh, r, c);
        break;
    }
    return mesh;
}

void Image::AddRadial(UiMesh& mesh, Rect r, Color c) const {
    static constexpr float STARTS[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = STARTS[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.f : 1.f;
    float sweep = fillAmount_ * 360;

    // The border is straight between corners, so a fan through every corner inside the sweep
    // covers the sector exactly. Angles are taken in the unit square, so a quarter fill is a
    // quarter of the rectangle whatever its aspect.
    std::vector<float> steps{0};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        float along = std::fmod((corner - start) * dir + 720.f, 360.f);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());

    auto vertex = [&](Vector2 unit) {
        float nx = unit.x + 0.5f, ny = unit.y + 0.5f;
        return Vertex2D{{r.x + nx * r.width, r.y + ny * r.height}, c, {nx, 1 - ny}};
    };
    Vertex2D centre = vertex({0, 0});
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i + 1] - steps[i] <= 1e-6f) continue;
        mesh.AddTriangle(centre, vertex(Border(start + dir * steps[i])), vertex(Border(start + dir * steps[i + 1])));
    }
}

bool Image::Hides(Rect area, const UiDrawState& state) const {
    if (type != Type::Simple || color.a * state.tint.a < 1) return false;
    if (sprite && (sprite->broken() || !sprite->opaque())) return false;
    RectTransform* rt = rectTransform();
    if (!rt || rt->rotation() != 0) return false;
    auto covers = [&area](Rect r) {
        float x0 = std::min(r.x, r.xMax()), x1 = std::max(r.x, r.xMax());
        float y0 = std::min(r.y, r.yMax()), y1 = std::max(r.y, r.yMax());
        return x0 <= area.x && y0 <= area.y && x1 >= area.xMax() && y1 >= area.yMax();
    };
    return covers(state.Apply(DrawnRect())) && (!state.clipped || covers(state.clip));
}

Vector2 Image::OneSprite(Rect r) const {
    Vector2 one{r.width, r.height};
    if (type == Type::Simple) one = {one.x / float(std::clamp(tilesX, 1, MAX_TILES)), one.y / float(std::clamp(tilesY, 1, MAX_TILES))};
    return one;
}

// A picture's softened edge pixels let a little of what is under them through; a plain fill does not.
bool Image::Paints(Rect area, const UiDrawState& state) const { return !sprite && Hides(area, state); }

void Image::Draw(const UiDrawState& state) {
    if (sprite && sprite->broken()) return;
    UiMesh mesh = BuildMesh();
    if (mesh.indices.empty()) return;
    const Sprite* s = sprite ? sprite.get() : Sprite::White().get();
    UiMeshDrawer::Draw(mesh, s, state, this, OneSprite(DrawnRect()));
}

void Image::Prepare(const UiDrawState& state) {
    if (!sprite || sprite->broken()) return;  // the white square is a fill
    UiMesh mesh = BuildMesh();
    if (!mesh.indices.empty()) UiMeshDrawer::Prepare(mesh, sprite.get(), state, this, OneSprite(DrawnRect()));
}

}  // namespace eng
