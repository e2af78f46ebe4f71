#pragma once
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include <memory>
#include <string>

namespace eng {

class SkeletonData;

// What a world or interface component owns: the shared data, a pose and its animation state.
// Register it with the AnimationSystem while the component is enabled so it advances each frame.
class SkeletonInstance {
public:
    // Poses the set-up pose, wears the "default" skin and starts the file's start animation.
    explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);
    // nullptr (with the loader's error line) when the file cannot be used.
    static std::unique_ptr<SkeletonInstance> Load(const std::string& path);
    ~SkeletonInstance();
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;

    const SkeletonData& data() const { return *data_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // Update by dt (the state applies its own time scale), apply, recompute world transforms.
    void Advance(float dt);
    // Back to the set-up pose at once, world transforms included.
    void SetToSetupPose();

    // With the engine's AnimationSystem.
    void Register();
    void Unregister();
    bool registered() const { return registered_; }

private:
    friend class AnimationSystem;
    std::shared_ptr<const SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState state_;
    bool registered_ = false;
};

}  // namespace eng
