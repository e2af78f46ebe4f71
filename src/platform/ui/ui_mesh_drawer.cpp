/*
 * Turns a canvas-space mesh into screen pixels and draws it, or only starts the rasters it needs.
 * Draw and Prepare share Run, so both choose rasters from the same numbers. Run transforms and
 * tints the vertices, offers them to DrawAsParts under the software renderer, and otherwise draws
 * textured triangles with a raster picked by size.
 */
#include "platform/ui/ui_mesh_drawer.h"
#include "platform/core/rect_transform.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_draw_state.h"
#include "platform/ui/ui_mesh.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {
bool Same(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// A mesh of straight quads (as AddQuad lays them out) drawn as parts of the picture: the software
// renderer copies those several times faster than it fills textured triangles. False, drawing
// nothing, for anything else. `prepare`: only start the rasters that would be drawn with.
bool DrawAsParts(const std::vector<Vertex2D>& v, const std::vector<int>& idx, const Sprite* sprite, bool prepare) {
    // Four vertices and six indices per quad: two quads need 8 and 12. Every quad is checked
    // before the first is drawn, because after false the caller draws the whole mesh as triangles.
    if (v.empty() || v.size() % 4 != 0 || idx.size() != v.size() / 4 * 6) return false;
    static const int ORDER[6] = {0, 1, 2, 0, 2, 3};
    for (size_t q = 0; q < v.size() / 4; ++q) {
        int base = int(q * 4);
        for (int k = 0; k < 6; ++k)
            if (idx[q * 6 + size_t(k)] != base + ORDER[k]) return false;
        const Vertex2D* p = &v[size_t(base)];
        // Edges must be straight on screen, so an element turned by 30 degrees fails here and goes
        // the triangle way.
        if (!Same(p[0].position.y, p[1].position.y) || !Same(p[2].position.y, p[3].position.y) ||
            !Same(p[0].position.x, p[3].position.x) || !Same(p[1].position.x, p[2].position.x) ||
            !Same(p[0].uv.y, p[1].uv.y) || !Same(p[2].uv.y, p[3].uv.y) || !Same(p[0].uv.x, p[3].uv.x) ||
            !Same(p[1].uv.x, p[2].uv.x))
            return false;
        for (int k = 1; k < 4; ++k)
            if (!(p[k].color == p[0].color)) return false;
    }
    for (size_t q = 0; q < v.size() / 4; ++q) {
        const Vertex2D* p = &v[q * 4];
        // Positions and picture coordinates are both sorted to give positive sizes, and a reversal
        // is passed on as a flip. A left edge at u 1 and a right edge at u 0 give uv x 0, width 1
        // and uL > uR, a mirrored picture.
        bool leftFirst = p[0].position.x <= p[1].position.x, topFirst = p[0].position.y <= p[3].position.y;
        float uL = leftFirst ? p[0].uv.x : p[1].uv.x, uR = leftFirst ? p[1].uv.x : p[0].uv.x;
        float vT = topFirst ? p[0].uv.y : p[3].uv.y, vB = topFirst ? p[3].uv.y : p[0].uv.y;
        Rect screen(std::min(p[0].position.x, p[1].position.x), std::min(p[0].position.y, p[3].position.y),
                    std::fabs(p[1].position.x - p[0].position.x), std::fabs(p[3].position.y - p[0].position.y));
        Rect uv(std::min(uL, uR), std::min(vT, vB), std::fabs(uR - uL), std::fabs(vB - vT));
        if (prepare)
            Graphics::PrepareSpritePart(sprite, uv, screen, p[0].color);
        else
            Graphics::DrawSpritePart(sprite, uv, screen, p[0].color, uL > uR, vT > vB);
    }
    return true;
}
}  // namespace

void UiMeshDrawer::Draw(const UiMesh& mesh, const Sprite* sprite, const UiDrawState& state, const Graphic* owner,
                       Vector2 spriteSize) {
    Run(mesh, sprite, state, owner, spriteSize, false);
}

void UiMeshDrawer::Prepare(const UiMesh& mesh, const Sprite* sprite, const UiDrawState& state, const Graphic* owner,
                           Vector2 spriteSize) {
    Run(mesh, sprite, state, owner, spriteSize, true);
}

void UiMeshDrawer::Run(const UiMesh& mesh, const Sprite* sprite, const UiDrawState& state, const Graphic* owner,
                       Vector2 spriteSize, bool prepare) {
    if (!Graphics::available() || mesh.indices.empty() || !sprite) return;
    float rot = 0;
    Vector2 pivot;
    if (owner) {
        if (RectTransform* rt = owner->rectTransform()) {
            rot = rt->rotation();
            pivot = rt->CanvasPosition();
        }
    }
    float rad = rot * 3.14159265358979f / 180, c = std::cos(rad), s = std::sin(rad);
    float pxPerUnit = Canvas::ScaleFactor() * state.scale;

    // Kept between calls to reuse its memory; the buffer is shared, so runs must not overlap.
    static std::vector<Vertex2D> out;
    out.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex2D v = mesh.vertices[i];
        Vector2 p = v.position;
        // Turned in canvas space first, as the pivot is a canvas position not yet moved by the
        // inherited scale and offset.
        if (rot != 0) {
            Vector2 d = p - pivot;
            p = pivot + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
        v.position = Canvas::CanvasToScreen(state.Apply(p));
        v.color = v.color * state.tint;
        out[i] = v;
    }
    if (Graphics::SoftwareRenderer() && DrawAsParts(out, mesh.indices, sprite, prepare)) return;
    // Pick the raster for the size the sprite covers on screen.
    Vector2 src = sprite->sourceSize();
    // The larger axis ratio wins, so neither axis is short of pixels: a 200 by 100 sprite at 0.5
    // pixels a unit from a 400 by 400 source gives max(0.25, 0.125) = 0.25. An empty source keeps
    // 1.
    float scale = 1;
    if (src.x > 0 && src.y > 0) scale = std::max(std::fabs(spriteSize.x) * pxPerUnit / src.x, std::fabs(spriteSize.y) * pxPerUnit / src.y);
    if (prepare) {
        sprite->PrepareFor(std::max(scale, 0.01f));
        return;
    }
    const Texture* tex = sprite->TextureFor(std::max(scale, 0.01f));
    if (!tex) return;
    Graphics::DrawGeometry(tex, out.data(), int(out.size()), mesh.indices.data(), int(mesh.indices.size()));
}

}  // namespace eng
