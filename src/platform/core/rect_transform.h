#pragma once
#include "platform/core/rect.h"
#include "platform/core/transform.h"

namespace eng {

// The transform of an interface element, laid out in its parent's rectangle. Canvas space has its
// origin at the bottom-left of the canvas, y up, in canvas units.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Size of the element's own rectangle.
    Vector2 size() const;
    // The rectangle in canvas space, with the scales of this element and its ancestors.
    Rect WorldRect() const;
    // The pivot in canvas space; setting it moves anchoredPosition to match.
    Vector2 CanvasPosition() const;
    void SetCanvasPosition(Vector2 p);
    // Accumulated scale down to this element.
    Vector2 CanvasScale() const;

    Vector3 position() const override { return CanvasPosition(); }
    void SetPosition(Vector3 p) override { SetCanvasPosition(p); }

    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    // Fills the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

private:
    struct Frame {
        Vector2 origin;  // canvas position of this element's pivot
        Vector2 scale;   // canvas units per local unit
    };
    Frame ComputeFrame() const;
};

}  // namespace eng
