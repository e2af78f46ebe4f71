/*
 * Takes a picture through its animations: OnAction activates the object and plays "move_in", whose
 * end leads into the looping "stop", and the end of "move_out" deactivates the object. "move_out"
 * is started either by the sequence Hidden, once the cat has run far enough past, or by
 * OnDisableObject.
 */
#include "gameplay/course_objects/hidden_object.h"
#include "foundation/sound_controller.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/anim/track_entry.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"
#include "platform/ui/skeleton_graphic.h"

using namespace eng;

void HiddenObject::OnCreate() {
    anim = GetComponent<SkeletonGraphic>();
    gameObject()->SetActive(false);
    audioSource = GetComponentInChildren<AudioSource>(true);
}

void HiddenObject::Start() {
    // The skeleton shares this object, so the listener needs no removal.
    if (anim && anim->valid())
        anim->state().AddCompleteListener([this](const TrackEntry& e) { OnAnimationComplete(e); });
}

void HiddenObject::SetData(float d, int i, float show) {
    distance = d;
    id = i;
    showDistance = show;
}

void HiddenObject::OnAction() {
    // Activating the object also lets Start run the first time, which adds the listener that
    // carries "move_in" on to "stop".
    gameObject()->SetActive(true);
    if (anim && anim->valid()) {
        // Clears whatever pose an earlier showing left behind, so "move_in" begins from the set-up
        // pose.
        anim->state().ClearTracks();
        anim->instance().SetToSetupPose();
    }
    Play("move_in", false);
    SoundController::Instance()->PlayObjectSound(audioSource, SoundController::SHOW_HIDDEN_OBJECT, false);
    StartSequence(Hidden());
}

Sequence HiddenObject::Hidden() {
    // Hosted here: deactivating the picture ends the wait with it.
    co_await WaitUntil([this] {
        PlayerController* cat = run ? run->Cat() : nullptr;
        // With distance 50 and showDistance 10, the picture stays at exactly 60 travelled and
        // leaves at the first check beyond it. Without a cat the wait goes on.
        return cat && cat->DistanceTraveled() - distance > showDistance;
    });
    Play("move_out", false);
    SoundController::Instance()->PlayObjectSound(audioSource, SoundController::SHOW_HIDDEN_OBJECT, false);
}

void HiddenObject::OnAnimationComplete(const TrackEntry& entry) {
    if (entry.AnimationName() == "move_in")
        Play("stop", true);
    else if (entry.AnimationName() == "move_out")
        gameObject()->SetActive(false);
}

void HiddenObject::OnDisableObject() {
    // Stopped first, or Hidden could still play "move_out" and its sound a second time.
    StopAllSequences();
    Play("move_out", false);
}

void HiddenObject::Play(const char* name, bool loop) {
    if (anim && anim->valid()) anim->state().SetAnimation(0, name, loop);
}
