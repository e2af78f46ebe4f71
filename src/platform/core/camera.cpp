/*
 * Converts between screen pixels and world units for an orthographic view, and tracks the main
 * camera. Both conversions go through viewCentre and pixelsPerUnit, so they stay inverse in x and
 * y, tall screens included.
 */
#include "platform/core/camera.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"

namespace eng {

namespace { Camera* mainCamera = nullptr; }

Camera* Camera::main() { return mainCamera; }
// The first camera enabled stays main; when it is disabled, no other takes over until one is
// enabled.
void Camera::OnEnable() { if (!mainCamera) mainCamera = this; }
void Camera::OnDisable() { if (mainCamera == this) mainCamera = nullptr; }
float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

float Camera::halfHeight() const {
    float a = aspect();
    // With size 5, widthKeptBelow 0.5 and aspect 0.4, this gives 6.25, so the half width stays
    // 2.5.
    return widthKeptBelow > 0 && a < widthKeptBelow ? orthographicSize * widthKeptBelow / a : orthographicSize;
}

float Camera::pixelsPerUnit() const { return Screen::height() / (2 * halfHeight()); }

float Camera::RiseAt(float size) const {
    float a = aspect();
    if (!(widthKeptBelow > 0 && a < widthKeptBelow)) return 0;
    // In that example the extra is 1.25: extraAbove 0.5 gives no rise, while 1 gives 1.25 and
    // keeps the bottom edge at -5.
    return (size * widthKeptBelow / a - size) * (2 * extraAbove - 1);
}

Vector3 Camera::viewCentre() const {
    Vector3 c = transform()->position();
    c.y += RiseAt(orthographicSize);
    return c;
}

Vector2 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 c = viewCentre();
    float ppu = pixelsPerUnit();
    return {Screen::width() / 2.f + (w.x - c.x) * ppu, Screen::height() / 2.f - (w.y - c.y) * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 s) const {
    Vector3 c = viewCentre();
    float ppu = pixelsPerUnit();
    return {c.x + (s.x - Screen::width() / 2.f) / ppu, c.y - (s.y - Screen::height() / 2.f) / ppu, 0};
}

}  // namespace eng
