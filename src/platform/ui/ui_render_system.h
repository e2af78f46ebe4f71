#pragma once
#include "platform/core/engine_system.h"
#include "platform/ui/ui_draw_item.h"
#include <vector>

// Draws every active canvas over the world: canvases by sorting order, each depth first in
// sibling order.
class UiRenderSystem : public EngineSystem {
public:
    int Order() const override { return 200; }
    void Render() override;

    // What the last frame drew, in order (for tests and tools).
    const std::vector<UiDrawItem>& lastItems() const { return items_; }

private:
    std::vector<UiDrawItem> items_;
};
