#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/vector2.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

// Scrolls an interface image's pattern for an endlessly moving background.
class PatternMoving : public eng::Behaviour {
public:
    eng::Image* bg = nullptr;
    eng::Vector2 axis;  // texture widths per unit of time
    // Put on bg (plain until then) from the frame after the first: a full-screen picture need
    // not be made before the first frame can be shown over its own plain colour.
    std::shared_ptr<eng::Sprite> later;

    void Start() override;
    void Update() override;

private:
    int64_t startFrame_ = 0;
};
