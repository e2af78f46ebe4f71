#pragma once
#include "platform/core/behaviour.h"

class Sequence;

// Shows the frame loop working before the game's scenes exist: logs its life cycle and ticks.
class DemoProbe : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Sequence Tick();
};
