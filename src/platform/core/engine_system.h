#pragma once
#include "platform/core/system_order.h"

namespace eng {

// A part of the engine (physics, tweens, animation, rendering...) that the frame loop calls at
// its phases, in the order of SystemOrder.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual SystemOrder Order() const = 0;
    virtual void EarlyUpdate() {}  // after Start, before Update (input events of the interface)
    virtual void FixedStep() {}    // after FixedUpdate and the fixed-step sequences
    virtual void AfterUpdate() {}  // after Update and the frame sequences, before LateUpdate
    // After LateUpdate, when what the frame shows is settled; before any system draws.
    virtual void BeforeRender() {}
    // Before a start's first frame is updated: start on other threads what drawing it will need,
    // as things stand.
    virtual void PrepareDraw() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}   // before destroyed objects are removed
    // The game stopped or started standing still (AppPause).
    virtual void OnFreeze(bool /*frozen*/) {}
    // Instead of all phases but Render while an advertisement holds the game still.
    virtual void WhileFrozen(float /*realDt*/) {}
};

}  // namespace eng
