#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"
#include "platform/core/object_handle.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Tween;

// Owns and advances every tween and delayed call after Update: game-time ones by
// Time::deltaTime, real-time ones by Time::unscaledDeltaTime.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    SystemOrder Order() const override { return SystemOrder::Tweens; }
    void AfterUpdate() override;

    Tween* Add(std::unique_ptr<Tween> t);
    uint64_t NextId() { return nextId_++; }
    // Without completing; return how many were running.
    int KillByKey(const void* key);
    int KillByObject(ObjectHandle obj);
    bool KillById(uint64_t id);
    bool IsRunning(uint64_t id) const;
    int Count() const;

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;  // started while advancing; join next frame
    bool advancing_ = false;
    uint64_t nextId_ = 1;
};

}  // namespace eng
