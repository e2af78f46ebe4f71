/*
 * Advances the registered skeleton instances once a frame, after the updates, by the frame's time.
 * Instances are not owned here and must unregister before they are destroyed. The registered_ flag
 * on each keeps it from being listed twice.
 */
#include "platform/anim/animation_system.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/time.h"
#include <algorithm>

namespace eng {

AnimationSystem::~AnimationSystem() {
    // Clears the flags so that surviving instances do not still count as registered.
    for (auto* i : instances_)
        if (i) i->registered_ = false;
}

void AnimationSystem::AfterUpdate() { Advance(Time::deltaTime()); }

void AnimationSystem::Register(SkeletonInstance* instance) {
    if (!instance || instance->registered_) return;
    instance->registered_ = true;
    instances_.push_back(instance);
}

void AnimationSystem::Unregister(SkeletonInstance* instance) {
    auto it = std::find(instances_.begin(), instances_.end(), instance);
    if (it == instances_.end()) return;
    instance->registered_ = false;
    // Erasing during a pass would shift the entries and skip one, so the place is emptied and
    // Advance removes it afterwards.
    if (advancing_) *it = nullptr;
    else instances_.erase(it);
}

void AnimationSystem::Advance(float dt) {
    advancing_ = true;
    // Ones registered during this pass start next frame.
    size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i)
        if (auto* inst = instances_[i]) inst->Advance(dt);
    advancing_ = false;
    std::erase(instances_, nullptr);
}

int AnimationSystem::Count() const {
    // Places emptied during a pass are not counted.
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](auto* i) { return i != nullptr; }));
}

}  // namespace eng
