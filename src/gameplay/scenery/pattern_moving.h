#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/vector2.h"

class Image;

// Scrolls an interface image's pattern for an endlessly moving background.
class PatternMoving : public Behaviour {
public:
    Image* bg = nullptr;
    Vector2 axis;  // texture widths per unit of time

    void Update() override;
};
