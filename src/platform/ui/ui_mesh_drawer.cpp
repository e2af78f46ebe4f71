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

void UiMeshDrawer::Draw(const UiMesh& mesh, const Sprite* sprite, const UiDrawState& state, const Graphic* owner,
                       Vector2 spriteSize) {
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

    static std::vector<Vertex2D> out;
    out.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex2D v = mesh.vertices[i];
        Vector2 p = v.position;
        if (rot != 0) {
            Vector2 d = p - pivot;
            p = pivot + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
        v.position = Canvas::CanvasToScreen(state.Apply(p));
        v.color = v.color * state.tint;
        out[i] = v;
    }
    // Pick the raster for the size the sprite covers on screen.
    Vector2 src = sprite->sourceSize();
    float scale = 1;
    if (src.x > 0 && src.y > 0) scale = std::max(std::fabs(spriteSize.x) * pxPerUnit / src.x, std::fabs(spriteSize.y) * pxPerUnit / src.y);
    const Texture* tex = sprite->TextureFor(std::max(scale, 0.01f));
    if (!tex) return;
    Graphics::DrawGeometry(tex, out.data(), int(out.size()), mesh.indices.data(), int(mesh.indices.size()));
}
