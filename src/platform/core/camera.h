#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/core/vector3.h"

namespace eng {

// Orthographic camera looking down -z; orthographicSize is half the visible height in world units
// (on a screen narrower than `widthKeptBelow`, of the height that screen would show at that shape).
class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    // A screen shape (width / height); 0: none. On a narrower screen (a tall phone) the view keeps
    // the width it has at this shape and shows more above and below, instead of losing its sides.
    float widthKeptBelow = 0;
    // Where that extra height goes: 0.5 as much above as below; 1 all above, so the view's bottom
    // edge (and what the interface shows against it) stays where the game's shape has it.
    float extraAbove = 0.5f;
    Color backgroundColor = Color::Hex(0x87c8e8);

    static Camera* main();
    float aspect() const;  // screen width / height
    float halfHeight() const;  // world units shown above (and below) the view's centre
    float pixelsPerUnit() const;
    // The view's centre: the camera's position, raised on a tall screen by its share of the extra.
    Vector3 viewCentre() const;
    // How far above the camera's position the view's centre sits at orthographicSize `size`.
    float RiseAt(float size) const;
    // Screen pixels from the top-left corner.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
