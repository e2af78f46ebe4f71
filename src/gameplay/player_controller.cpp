/*
 * Turns the pointer's state into the cat's running or stopping. Update reads the pointer each
 * frame, sets isMoving and switches animation and sound; FixedUpdate then scrolls the street
 * through RunView while isMoving holds. Footfalls come back from the animation as events and pick
 * a sound by comparing the present speed with the one stored at creation. Without a run nothing
 * moves, and without a skeleton the animation calls do little more than trace.
 */
#include "gameplay/player_controller.h"
#include <cmath>
#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "gameplay/run_interface.h"
#include "gameplay/run_view.h"
#include "platform/anim/animation_event.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/skeleton_animation.h"
#include "platform/services/haptics.h"

using namespace eng;

namespace {
void Vibrate(int ms) {
    if (DataManager::Instance()->playerData.vibrations) Haptics::Vibrate(ms);
}
}  // namespace

float PlayerController::DistanceTraveled() const {
    Transform* course = run ? run->Course() : nullptr;
    // The street moves left as the cat runs, so its x falls below zero; the absolute value makes
    // that a distance.
    return course ? std::abs(course->position().x) : 0.f;
}

void PlayerController::OnCreate() {
    anim = GetComponent<SkeletonAnimation>();
    if (anim && anim->state())
        anim->state()->AddEventListener([this](const TrackEntry&, const AnimationEvent& e) { OnAnimationEvent(e); });
    coll = GetComponent<Collider2D>();
    // The baseline OnAnimationEvent compares with, so speedMove must hold its normal value by now.
    startSpeed = speedMove;
    audioSource = GetComponent<AudioSource>();
    if (audioSource) SoundController::Instance()->sources.emplace_back(audioSource);
}

void PlayerController::Start() { SetSkin(DataManager::Instance()->playerData.PLAYER_SKIN); }

void PlayerController::Update() {
    // isMoving keeps its last value on this return, which is why FixedUpdate tests the run's state
    // again.
    if (!run || !run->Playing() || run->Detected()) return;
    isMoving = !Input::PointerHeld();
    if (Input::PointerPressed()) {
        if (!run->Continued()) SetAnimation("stop", true, true, true);
        if (audioSource) audioSource->Pause();
        SoundController* sc = SoundController::Instance();
        if (DataManager::Instance()->playerData.music && sc->GetSourceBgm()) sc->ResumeBGM();
        Vibrate(50);
    }
    // Tested after the press, so a tap that begins and ends within one frame leaves the cat
    // running.
    if (Input::PointerReleased()) {
        SetAnimation("run", true, false, false);
        SoundController::Instance()->PlayObjectSound(audioSource, SoundController::PLAYER_RUN, true);
        SoundController::Instance()->PauseBGM();
    }
}

void PlayerController::FixedUpdate() {
    if (run && run->Playing() && !run->Detected() && !RunInterface::TutorialShowing() && isMoving)
        run->MoveWorld(speedMove);
}

void PlayerController::OnAnimationEvent(const AnimationEvent& e) {
    if (e.name != "on_ground") return;
    Vibrate(10);
    // Speed is judged before isSlice: from a start of 3, a speed of 2 gives SLOW and 4 gives
    // SPEED_UP, and isSlice counts only at exactly 3.
    const char* sound = speedMove < startSpeed   ? SoundController::SLOW
                        : speedMove > startSpeed ? SoundController::SPEED_UP
                        : isSlice                ? SoundController::SLICE_SFX
                                                 : SoundController::RUN;
    SoundController::Instance()->PlayOneShotClipByName(sound);
}

void PlayerController::SetAnimation(const std::string& name, bool loop, bool clearTrack, bool resetBone) {
    AnimationState* state = anim ? anim->state() : nullptr;
    // The skeleton traces its own animations; without one the trace still shows what was asked.
    if (!state || state->traceObject.empty())
        Trace::Emit("anim", {{"object", gameObject()->name}, {"name", name}, {"loop", loop}});
    if (!state) return;
    if (clearTrack) anim->state()->ClearTracks();
    // An animation leaves bones it has no timeline for as they are, so without this the last pose
    // would show through the new one.
    if (resetBone) anim->instance()->SetToSetupPose();
    anim->state()->SetAnimation(0, name, loop);
}

void PlayerController::SetSkin(const std::string& skinName) {
    if (anim && anim->skeleton() && anim->skeleton()->SetSkin(skinName))
        Trace::Emit("skin", {{"object", gameObject()->name}, {"skins", std::vector<std::string>{skinName}}});
    // Stored even when there is no skeleton to dress, so the choice is there for the next Start.
    DataManager::Instance()->playerData.PLAYER_SKIN = skinName;
}

void PlayerController::SetActiveCollider(bool active) {
    if (coll) coll->SetEnabled(active);
}

void PlayerController::SetTimeScaleAnim(float value) {
    if (anim && anim->state()) anim->state()->timeScale = value;
}
