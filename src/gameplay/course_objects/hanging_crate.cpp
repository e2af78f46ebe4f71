/*
 * Switches the skeleton's sorting order between two values: OnEnable sets hangingOrder, and the
 * animation event named CLEAR_EVENT sets fallenOrder. The event listener is added once on creation
 * and removed on destruction.
 */
#include "gameplay/course_objects/hanging_crate.h"
#include "platform/anim/animation_event.h"
#include "platform/anim/animation_state.h"
#include "platform/core/game_object.h"
#include "platform/render/skeleton_animation.h"

using namespace eng;

void HangingCrate::OnCreate() {
    anim_ = GetComponent<SkeletonAnimation>();
    if (!anim_ || !anim_->state()) return;
    listener_ = anim_->state()->AddEventListener([this](const TrackEntry&, const AnimationEvent& e) {
        if (e.name == CLEAR_EVENT && anim_) anim_->sortingOrder = fallenOrder;
    });
}

void HangingCrate::OnEnable() {
    if (anim_) anim_->sortingOrder = hangingOrder;
}

void HangingCrate::OnDestroy() {
    // A zero listener_ means that OnCreate found no animation state to listen to.
    if (anim_ && anim_->state() && listener_) anim_->state()->RemoveListener(listener_);
    anim_ = nullptr;
}
