#pragma once
#include "platform/core/behaviour.h"

namespace eng {

class Camera;

// Anything the world render system draws. Lower sortingOrder is drawn first (further back);
// equal orders keep hierarchy order.
class Renderer : public Behaviour {
public:
    int sortingOrder = 0;

    // Draws through `camera` into the logical screen.
    virtual void Draw(const Camera& camera) = 0;
    void OnEnable() override;
};

}  // namespace eng
