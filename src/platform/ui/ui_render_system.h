#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"
#include "platform/ui/ui_draw_item.h"
#include <vector>

namespace eng {

// Draws every active canvas over the world: canvases by sorting order, each depth first in
// sibling order.
class UiRenderSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::InterfaceRender; }
    // Lists what will be drawn; where an opaque element covers the whole screen, nothing under
    // it is drawn (the world included).
    void BeforeRender() override;
    void PrepareDraw() override;
    void Render() override;

    // What the last frame drew, in order (for tests and tools).
    const std::vector<UiDrawItem>& lastItems() const { return items_; }
    // The first of them drawn: those before it were covered.
    size_t firstDrawn() const { return firstDrawn_; }

private:
    // The first item drawn (those before it covered), and the one covering, if any.
    static size_t FirstShown(const std::vector<UiDrawItem>& items, const UiDrawItem** cover);
    static void Prepare(const std::vector<UiDrawItem>& items, size_t from);
    std::vector<UiDrawItem> items_;
    size_t firstDrawn_ = 0;
    bool listed_ = false;  // by BeforeRender this frame
};

}  // namespace eng
