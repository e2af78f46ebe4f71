#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"
#include <vector>

namespace eng {

class Renderer;

// Clears with the main camera's background and draws every enabled Renderer of the active
// objects of the loaded scenes, by sortingOrder, then depth-first hierarchy order.
class WorldRenderSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::WorldRender; }
    void Render() override;
    // For this frame only: something drawn over the world leaves none of it showing, so the
    // world is collected but not drawn.
    void HideThisFrame() { hidden_ = true; }
    bool hiddenLastFrame() const { return hiddenLast_; }
    // For this frame only: what hides the world paints the whole game area with solid colour,
    // so only the bars around it are cleared.
    void PaintedOverThisFrame() { painted_ = true; }
    bool paintedLastFrame() const { return paintedLast_; }

    // The draw order the last frame used (for tests and tools).
    const std::vector<Renderer*>& lastOrder() const { return order_; }
    int drawnLastFrame() const { return int(order_.size()); }

private:
    std::vector<Renderer*> order_;
    bool hidden_ = false;
    bool hiddenLast_ = false;
    bool painted_ = false;
    bool paintedLast_ = false;
};

}  // namespace eng
