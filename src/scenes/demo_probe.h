#pragma once
#include "platform/core/behaviour.h"

namespace eng { class Sequence; }

// Shows the frame loop working before the game's scenes exist: logs its life cycle and ticks.
class DemoProbe : public eng::Behaviour {
public:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    eng::Sequence Tick();
};
