/*
 * Joins one pose and one animation state built from the same data. Each step moves the state on,
 * writes it into the skeleton and then recomputes world transforms; in another order the pictures
 * would lag behind the pose.
 */
#include "platform/anim/skeleton_instance.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/engine.h"

namespace eng {

SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data)
    : data_(data), skeleton_(data), state_(data) {
    // Checked first because SetSkin logs a warning for a name it cannot find.
    if (data_->DefaultSkin()) skeleton_.SetSkin("default");
    if (!data_->startAnimation.empty()) {
        state_.SetAnimation(0, data_->startAnimation, data_->startLoop);
        // Applied without advancing time, so the instance shows the start animation's pose before
        // its first Advance.
        state_.Apply(skeleton_);
        skeleton_.UpdateWorldTransform();
    }
}

std::unique_ptr<SkeletonInstance> SkeletonInstance::Load(const std::string& path) {
    auto data = SkeletonData::Load(path);
    if (!data) return nullptr;
    return std::make_unique<SkeletonInstance>(std::move(data));
}

SkeletonInstance::~SkeletonInstance() {
    // A system already torn down at shutdown has let go of us itself.
    if (registered_)
        if (auto* sys = Engine::FindSystemOf<AnimationSystem>()) sys->Unregister(this);
}

void SkeletonInstance::Advance(float dt) {
    state_.Update(dt);
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SkeletonInstance::SetToSetupPose() {
    skeleton_.SetToSetupPose();
    skeleton_.UpdateWorldTransform();
}

void SkeletonInstance::Register() { Engine::System<AnimationSystem>().Register(this); }

void SkeletonInstance::Unregister() {
    if (!registered_) return;
    if (auto* sys = Engine::FindSystemOf<AnimationSystem>()) sys->Unregister(this);
    // Cleared even when no system was found, so a later call returns early.
    registered_ = false;
}

}  // namespace eng
