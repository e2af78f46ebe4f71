#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"
#include <vector>

namespace eng {

class SkeletonInstance;

// Advances and poses every registered skeleton after Update, by Time::deltaTime (each state
// applies its own time scale). Instances may register or unregister from inside notifications.
class AnimationSystem : public EngineSystem {
public:
    ~AnimationSystem() override;
    SystemOrder Order() const override { return SystemOrder::Animation; }
    void AfterUpdate() override;

    void Register(SkeletonInstance* instance);  // once; a second call does nothing
    void Unregister(SkeletonInstance* instance);
    void Advance(float dt);
    int Count() const;

private:
    std::vector<SkeletonInstance*> instances_;  // nullptr: unregistered while advancing
    bool advancing_ = false;
};

}  // namespace eng
