#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/core/rect.h"

namespace eng {

class RectTransform;
struct UiDrawState;

// Anything the interface draws in its element's rectangle. A hit target can receive the
// pointer (and blocks what is below it).
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool hitTarget = true;

    RectTransform* rectTransform() const;
    // The element's rectangle in canvas space.
    Rect canvasRect() const;
    // Whether the pointer at a canvas point hits this element.
    virtual bool CastRay(Vector2 canvasPoint) const;

    // Whether drawing this under `state` leaves nothing of `area` (canvas space) showing
    // through, so what lies under it there need not be drawn.
    virtual bool Hides(Rect /*area*/, const UiDrawState& /*state*/) const { return false; }
    // Whether it also leaves every pixel of `area` exactly its own solid colour, whatever was there.
    virtual bool Paints(Rect /*area*/, const UiDrawState& /*state*/) const { return false; }
    // Draws in screen space; a no-op when nothing can be drawn.
    virtual void Draw(const UiDrawState& /*state*/) {}
    // Starts what Draw would rasterise on other threads, for a start's first frame.
    virtual void Prepare(const UiDrawState& /*state*/) {}
};

}  // namespace eng
