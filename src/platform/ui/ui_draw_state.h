#pragma once
#include "platform/core/color.h"
#include "platform/core/rect.h"

namespace eng {

// What an element inherits from above when it is drawn: a tint and a scale about a point (the
// pressed and dimmed looks of buttons), and the clip of masks, in canvas space.
struct UiDrawState {
    Color tint = Color::white();
    float scale = 1;    // p -> p * scale + offset
    Vector2 offset;
    bool clipped = false;
    Rect clip;

    Vector2 Apply(Vector2 p) const { return p * scale + offset; }
    Rect Apply(Rect r) const {
        Vector2 a = Apply(Vector2{r.x, r.y});
        return {a.x, a.y, r.width * scale, r.height * scale};
    }
    // Scales what follows by `s` about `center`, inside the current mapping.
    void ScaleAbout(Vector2 center, float s) {
        offset = offset + center * (1 - s) * scale;
        scale *= s;
    }
};

}  // namespace eng
