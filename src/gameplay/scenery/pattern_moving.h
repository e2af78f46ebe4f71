#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/vector2.h"

namespace eng { class Image; }

// Scrolls an interface image's pattern for an endlessly moving background.
class PatternMoving : public eng::Behaviour {
public:
    eng::Image* bg = nullptr;
    eng::Vector2 axis;  // texture widths per unit of time

    void Update() override;
};
