#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/core/vector3.h"

namespace eng {

// Orthographic camera looking down -z; orthographicSize is half the visible height in world units.
class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x87c8e8);

    static Camera* main();
    float aspect() const;  // screen width / height
    // Screen pixels from the top-left corner.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
