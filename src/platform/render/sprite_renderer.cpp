#include "platform/render/sprite_renderer.h"
#include "platform/core/camera.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include <cmath>

namespace eng {

void SpriteRenderer::Draw(const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    Transform* t = transform();
    Vector3 scale = t->lossyScale();
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    float ppu = camera.pixelsPerUnit();
    Vector2 size = sprite->worldSize();
    float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
    if (w <= 0 || h <= 0) return;
    Vector2 pivot = sprite->pivot;
    if (fx) pivot.x = 1 - pivot.x;
    if (fy) pivot.y = 1 - pivot.y;
    // Pivot in rect pixels from the top-left.
    Vector2 c{pivot.x * w, (1 - pivot.y) * h};
    Vector2 at = camera.WorldToScreenPoint(t->position());
    Rect dst(at.x - c.x, at.y - c.y, w, h);
    float deg = t->rotation();
    deg -= 360 * std::floor(deg / 360);
    bool turned = deg > 1e-3f && deg < 360 - 1e-3f;
    // Skip what cannot reach the screen (the bounding circle about the pivot when turned).
    float reach = turned ? std::hypot(std::max(c.x, w - c.x), std::max(c.y, h - c.y)) : 0;
    float sw = float(Screen::width()), sh = float(Screen::height());
    if (turned) {
        if (at.x + reach < 0 || at.x - reach > sw || at.y + reach < 0 || at.y - reach > sh) return;
        // Counter-clockwise in the world is clockwise-negative on a y-down screen.
        Graphics::DrawSpriteRotated(sprite.get(), dst, c, -deg, color, fx, fy);
    } else {
        if (dst.xMax() < 0 || dst.x > sw || dst.yMax() < 0 || dst.y > sh) return;
        Graphics::DrawSprite(sprite.get(), dst, color, fx, fy);
    }
}

}  // namespace eng
