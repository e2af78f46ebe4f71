#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"

namespace eng {

class ServiceFrameClient;

// The outside services' part of the frame: ticks their clients in real time, runs their queued
// callbacks before the game's Update, and draws their overlays above the interface.
class ServiceSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Services; }
    void EarlyUpdate() override;
    void WhileFrozen(float realDt) override;
    void Render() override;

    // Creates the system in a booted engine; services call it whenever they start something.
    static void Ensure();
    // Clients outlive engine boots (tests boot many times), so they are kept here, not per system.
    static void Attach(ServiceFrameClient* c);
    static void Detach(ServiceFrameClient* c);

private:
    void Tick(float realDt);
};

}  // namespace eng
