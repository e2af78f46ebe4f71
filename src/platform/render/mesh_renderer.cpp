/*
 * Draws an object's mesh by projecting its vertices to the screen and passing triangles to
 * Graphics, textured or as a plain fill. When the uv stay within one copy of the texture, the
 * vertices are shared and the indices used as they are. Otherwise each triangle is cut at the tile
 * edges and every piece gets vertices of its own. The working buffers are shared by all renderers,
 * so only one Draw may run at a time.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {
struct Corner {
    Vector2 pos;  // screen
    Vector2 uv;   // texture space, may run past 0..1
};

// Kept between draws so their capacity is reused; Draw clears them before filling.
std::vector<Vertex2D> verts;
std::vector<int> indices;
std::vector<Corner> poly, next;
std::vector<Vector2> points;

// Keeps the part of `poly` where the chosen uv coordinate is >= edge (keepAbove) or <= edge.
void ClipAxis(int axis, float edge, bool keepAbove) {
    next.clear();
    auto inside = [&](const Corner& c) {
        float v = axis == 0 ? c.uv.x : c.uv.y;
        return keepAbove ? v >= edge : v <= edge;
    };
    // Walks the edges from a to b, keeping inside corners and adding a point wherever an edge
    // crosses the limit. The result stays convex, which the fan in Emit relies on.
    for (size_t i = 0; i < poly.size(); ++i) {
        const Corner& a = poly[i];
        const Corner& b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) next.push_back(a);
        if (ia != ib) {
            float va = axis == 0 ? a.uv.x : a.uv.y, vb = axis == 0 ? b.uv.x : b.uv.y;
            // One end is inside and the other not, so va and vb differ and the division is sound.
            // With edge 1, va 0.5 and vb 2.5, t is 0.25.
            float t = (edge - va) / (vb - va);
            next.push_back({Vector2::Lerp(a.pos, b.pos, t), Vector2::Lerp(a.uv, b.uv, t)});
        }
    }
    std::swap(poly, next);
}

// Appends a convex polygon as a triangle fan: four corners give 0,1,2 and 0,2,3, offset by base.
// Subtracting cellShift brings the uv into the first tile, so u 2.25 in cell 2 becomes 0.25.
void Emit(const Corner* c, int n, Vector2 cellShift, Color col) {
    int base = int(verts.size());
    for (int i = 0; i < n; ++i) {
        Vector2 uv = c[i].uv - cellShift;
        // SDL's texture rows run top-down.
        verts.push_back({c[i].pos, col, {std::clamp(uv.x, 0.f, 1.f), 1 - std::clamp(uv.y, 0.f, 1.f)}});
    }
    for (int i = 1; i + 1 < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

// A texture repeats: a triangle spanning several tiles is cut at the tile edges so each piece
// samples within one copy.
void EmitWrapped(const Corner tri[3], Color col) {
    float minU = std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
    float maxU = std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
    float minV = std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
    float maxV = std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
    // Taking ceil minus one leaves out a tile that is merely touched: u from 0.5 to 2.0 covers
    // tiles 0 and 1.
    int u0 = int(std::floor(minU)), u1 = int(std::ceil(maxU)) - 1;
    int v0 = int(std::floor(minV)), v1 = int(std::ceil(maxV)) - 1;
    // A triangle with constant u of exactly 2 gives u0 2 and u1 1; this raises u1 so one tile
    // remains.
    u1 = std::max(u1, u0);
    v1 = std::max(v1, v0);
    if (u0 == u1 && v0 == v1) {
        Emit(tri, 3, {float(u0), float(v0)}, col);
        return;
    }
    // Far-repeating uv (hundreds of tiles in one triangle) is not worth cutting; squash it.
    if ((u1 - u0 + 1) * (v1 - v0 + 1) > 64) {
        // Emit clamps whatever lies beyond the first tile to its edge. A span of 8 by 8 tiles is
        // still cut, 9 by 8 is not.
        Emit(tri, 3, {float(u0), float(v0)}, col);
        return;
    }
    for (int i = u0; i <= u1; ++i)
        for (int j = v0; j <= v1; ++j) {
            poly.assign(tri, tri + 3);
            ClipAxis(0, float(i), true);
            if (!poly.empty()) ClipAxis(0, float(i + 1), false);
            if (!poly.empty()) ClipAxis(1, float(j), true);
            if (!poly.empty()) ClipAxis(1, float(j + 1), false);
            // A tile the triangle misses or only touches at a corner can leave fewer than three
            // points, which enclose no area.
            if (poly.size() >= 3) Emit(poly.data(), int(poly.size()), {float(i), float(j)}, col);
        }
}
}  // namespace

void MeshRenderer::Draw(const Camera& camera) {
    auto* mesh = GetComponent<MeshFilter>();
    if (!mesh || mesh->triangles.size() < 3 || material.color.a <= 0) return;
    const Texture* tex = nullptr;
    Transform* t = transform();
    float ppu = camera.pixelsPerUnit();
    if (material.texture) {
        Vector3 s = t->lossyScale();
        // Screen pixels per picture pixel, taken from the more stretched axis: 100 pixels per
        // unit, object scale 2 and a sprite of 50 per unit give 4.
        float scale = ppu * std::max(std::fabs(s.x), std::fabs(s.y)) / material.texture->pixelsPerUnit;
        tex = material.texture->TextureFor(scale);
        if (!tex) return;
    }
    const auto& vs = mesh->vertices;
    const auto& uvs = mesh->uv;
    bool hasUv = tex && uvs.size() == vs.size();
    std::vector<Corner> corners(vs.size());
    bool wraps = false;
    for (size_t i = 0; i < vs.size(); ++i) {
        corners[i].pos = camera.WorldToScreenPoint(t->TransformPoint(vs[i]));
        if (hasUv) {
            corners[i].uv = uvs[i] + material.textureOffset;
            const Vector2& u = corners[i].uv;
            // The tolerance keeps rounding just past 0 or 1 from sending a plain mesh through the
            // cutting path.
            if (u.x < -1e-5f || u.x > 1 + 1e-5f || u.y < -1e-5f || u.y > 1 + 1e-5f) wraps = true;
        }
    }
    verts.clear();
    indices.clear();
    Color col = material.color;
    int n = int(vs.size());
    if (!wraps) {
        for (auto& c : corners) verts.push_back({c.pos, col, {c.uv.x, 1 - c.uv.y}});
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            int a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
            // A triangle with an index out of range is skipped and the others are still drawn.
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            indices.insert(indices.end(), {a, b, c});
        }
    } else {
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            int a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            Corner tri[3] = {corners[size_t(a)], corners[size_t(b)], corners[size_t(c)]};
            EmitWrapped(tri, col);
        }
    }
    if (indices.empty()) return;
    // Without a texture wraps stays false, so these are the shared mesh vertices and only their
    // positions matter.
    if (!tex) {
        points.resize(verts.size());
        for (size_t i = 0; i < verts.size(); ++i) points[i] = verts[i].position;
        Graphics::FillTriangles(points.data(), int(points.size()), indices.data(), int(indices.size()), col);
        return;
    }
    Graphics::DrawGeometry(tex, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
}

}  // namespace eng
