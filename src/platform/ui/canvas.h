#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/rect.h"
#include <vector>

namespace eng {

class RectTransform;

// The root of an interface: laid out at a 1080x1920 reference resolution, scaled to match the
// screen's height, or its width on a screen narrower than the reference (a tall phone), so the
// reference width is always in view. Canvas space has its origin at the bottom-left, y up, in
// canvas units; its other side follows the screen's aspect. Higher sortingOrder draws on top and is hit first.
class Canvas : public Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    // The canvas size in canvas units for the current screen.
    static Vector2 CanvasSize();
    // Screen pixels (top-left origin, y down) <-> canvas space (bottom-left origin, y up).
    static Vector2 ScreenToCanvas(Vector2 screenPx);
    static Vector2 CanvasToScreen(Vector2 canvasPt);
    static Rect CanvasToScreen(Rect canvasRect);
    static Rect ScreenToCanvas(Rect screenRect);

    // Fits the root rectangle to the screen (done every frame by the interface systems).
    void Refresh();
    RectTransform* rectTransform() const;
    // A canvas below another canvas is drawn as part of the outer one.
    bool isRoot() const;

    // Enabled root canvases, bottom first (by sortingOrder, then by when they were enabled).
    static std::vector<Canvas*> Active();
    // The canvas an element belongs to: the outermost canvas above it.
    static Canvas* Of(const GameObject* obj);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    uint64_t enabledSerial_ = 0;
};

}  // namespace eng
