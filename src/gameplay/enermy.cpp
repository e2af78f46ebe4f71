#include "gameplay/enermy.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "data/data_manager.h"
#include "data/item_type.h"
#include "foundation/sound_controller.h"
#include "gameplay/dog_scan.h"
#include "gameplay/field_of_view.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_interface.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/anim/skin.h"
#include "platform/anim/track_entry.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_handle.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"
#include "platform/render/skeleton_animation.h"
#include "platform/tween/tweens.h"
#include "services/firebase_controller.h"

using namespace eng;

namespace {
constexpr float FOUND_TO_POPUP = 1;      // real seconds after "found" ends
constexpr float SCAN_SOUND_DELAY = 0.75f;  // real seconds after "start_3"
constexpr float RIGHT_EYE_SWEEP_START = -0.4f;
constexpr float RIGHT_EYE_SLIDE = 0.4f;

std::string WithoutIcon(std::string name) {
    const std::string icon = "icon_";
    for (size_t at = name.find(icon); at != std::string::npos; at = name.find(icon, at)) name.erase(at, icon.size());
    return name;
}

float DistanceRun() {
    PlayerController* cat = GameplayController::Instance()->playerController;
    return cat ? cat->DistanceTraveled() : 0.f;
}

FieldOfView* FirstCone() {
    const std::vector<FieldOfView*>& fovs = GameplayController::Instance()->fovs;
    return fovs.empty() ? nullptr : fovs.front();
}
}  // namespace

Enermy::Enermy() = default;

void Enermy::OnCreate() {
    anim = GetComponent<SkeletonAnimation>();
    audioSource = GetComponent<AudioSource>();
    if (anim && anim->state()) anim->state()->AddCompleteListener([this](const TrackEntry& e) { OnAnimationComplete(e); });
    if (audioSource) SoundController::Instance()->sources.emplace_back(audioSource);
}

void Enermy::Start() { CreateEnermySkin(DataManager::Instance()->playerData.ENERMY_HEAD, ItemType::EnermySkin); }

void Enermy::OnAction() { NPC::OnAction(); }

void Enermy::OnInit() {}

void Enermy::OnDisableObject() {
    NPC::OnDisableObject();
    PauseAudioSource();
    StopAllSequences();
}

void Enermy::SetAnimation(const std::string& name, bool loop) {
    if (rightEye) rightEye->gameObject()->SetActive(name == "scan");
    // The warning is read at a glance from its first moment, not only once the cone is out.
    if (warningSign) warningSign->gameObject()->SetActive(name == "start_1" || name == "start_2");
    AnimationState* state = anim ? anim->state() : nullptr;
    // The skeleton traces its own calls; without one the trace still shows what was asked.
    if (!state || state->traceObject.empty())
        Trace::Emit("anim", {{"object", gameObject()->name}, {"name", name}, {"loop", loop}});
    if (state) state->SetAnimation(0, name, loop);
}

void Enermy::OnAnimationComplete(const TrackEntry& entry) {
    const std::string& name = entry.AnimationName();
    if (name == "start_1") {
        SetAnimation("start_2", true);
    } else if (name == "found") {
        Tweens::DelayedCall(
            FOUND_TO_POPUP,
            [] {
                RunInterface::ShowFailPopup();
                if (PlayerController* cat = GameplayController::Instance()->playerController) cat->SetActiveCollider(true);
                FirebaseController::Instance()->TrackEvent("level_lose", "level",
                                                           std::to_string(DataManager::Instance()->playerData.level));
            },
            true, this);
    } else if (name == "not_found") {
        SetAnimation("hide", false);
    }
}

float Enermy::AnimTimeScale() const { return anim && anim->state() ? anim->state()->timeScale : 1.f; }

Sequence Enermy::EnermyAttack(int level, float curDistanceTraveled) {
    DataManager* dm = DataManager::Instance();
    const Level* data = dm->LevelAt(level);
    if (!data) {
        Log::Error("dont exist level " + std::to_string(level));
        co_return;
    }
    // A copy: the schedule outlives nothing, but the level list may be replaced under it.
    const std::vector<std::vector<float>> entries = data->EnermyData();
    const int levelNumber = data->level;
    // Hosted by the controller, so it can outlive this dog; every wait checks it is still here.
    const Weak<Enermy> self(this);
    GameplayController* gc = GameplayController::Instance();
    // After a win nothing of the schedule runs: a warning under way must not scan the cat on the
    // win panel.
    auto over = [&self, gc] { return !self.Get() || gc->hasFinish; };

    for (size_t i = 0; i < entries.size(); ++i) {
        DogScan scan;
        if (!DogScan::Read(entries[i], scan)) {
            Log::Warning("scan entry " + std::to_string(i) + " of level " + std::to_string(levelNumber) + " has " +
                         std::to_string(entries[i].size()) + " of the 3 numbers it needs; skipped");
            continue;
        }
        const float trigger = scan.trigger + distanceDetected + curDistanceTraveled;
        if (DistanceRun() > trigger) continue;
        co_await WaitUntil([trigger] { return DistanceRun() >= trigger; });
        if (over()) co_return;

        SetAnimation("start_1", false);
        co_await WaitSeconds(scan.TurnAfter());
        if (over()) co_return;

        SetAnimation("start_3", false);
        if (scan.kind() != DogScan::Kind::Fake)
            Tweens::DelayedCall(
                SCAN_SOUND_DELAY,
                [this] { SoundController::Instance()->PlayObjectSound(audioSource, SoundController::SCAN, false); }, true,
                this);
        if (FieldOfView* cone = FirstCone(); cone && leftEye) cone->SetOrigin(leftEye->position(), true);
        gc->SetActiveFovs(true);
        float scanClock = 0;

        if (scan.kind() == DogScan::Kind::Fake) {
            SetAnimation("hide_2", false);
            gc->SetActiveFovs(false);
            continue;
        }
        if (scan.kind() == DogScan::Kind::Sweep) {
            co_await WaitSeconds(DogScan::TURN_TIME);
            if (over()) co_return;
            co_await SweepSetUp();
            co_return;
        }

        co_await WaitSeconds(DogScan::TURN_TIME);
        if (over()) co_return;
        SetAnimation("scan", false);
        isScanning = true;
        distanceDetected = 0;
        while (scanClock < scan.scan && gc->CheckEnermyScan()) {
            co_await WaitFixedStep();
            if (over()) co_return;
            // A frozen dog (the tutorial) does not use up its scan time.
            if (AnimTimeScale() == 0) {
                co_await WaitUntil([self] { return !self.Get() || self.Get()->AnimTimeScale() == 1; });
                if (over()) co_return;
            }
            scanClock += Time::fixedDeltaTime;
            for (FieldOfView* cone : gc->fovs)
                if (cone) cone->UpdateViewDistance(DogScan::SCAN_GROWTH);
            if (gc->hasDetected) {
                isScanning = false;
                co_return;
            }
        }
        isScanning = false;
        SetAnimation("not_found", false);
        SoundController::Instance()->PlayOneShotClipByName(SoundController::DETECT_NOTHING);
        PauseAudioSource();
        gc->SetActiveFovs(false);
    }
}

Sequence Enermy::SweepSetUp() {
    const Weak<Enermy> self(this);
    FieldOfView* cone = FirstCone();
    if (cone) {
        cone->viewDistance = DogScan::START_VIEW_DISTANCE;
        cone->origin = sweep_.minOriginPos;
        cone->startingAngle = sweep_.minAngleRotate;
        if (cone->triangle) cone->triangle->SetRotation(sweep_.minAngleRotate + MARKER_TURN);
    }
    if (rightEye) rightEye->localPosition = {RIGHT_EYE_SWEEP_START, 0, 0};
    SetAnimation("scan", false);
    for (float t = DogSweep::OPEN_TIME; t > 0;) {
        co_await WaitFixedStep();
        if (!self.Get() || GameplayController::Instance()->hasFinish) co_return;
        if (cone) cone->UpdateViewDistance(DogSweep::OPEN_GROWTH);
        t -= Time::fixedDeltaTime;
    }
    isScanning = true;
    scanLoop = true;
    sweep_.Begin(Time::fixedDeltaTime);
}

void Enermy::FixedUpdate() {
    if (scanLoop && isScanning) Sweep();
}

void Enermy::Sweep() {
    GameplayController* gc = GameplayController::Instance();
    if (gc->hasDetected) {
        gc->SetActiveFovs(false);
        PauseAudioSource();
        distanceDetected = DistanceRun();
        isScanning = false;
        return;
    }
    const float step = Time::fixedDeltaTime;
    FieldOfView* cone = FirstCone();
    if (!cone && !sweep_.scanCooldown) return;
    // A timed scan after the sweep began aims the cone anew; the sweep turns it from there.
    if (cone) sweep_.angle = cone->startingAngle;
    const float turn = sweep_.rotateSpeed;
    if (!sweep_.Step(step)) return;
    cone->startingAngle = sweep_.angle;
    if (cone->triangle) cone->triangle->SetRotation(cone->startingAngle + MARKER_TURN);
    cone->origin = sweep_.origin;
    if (rightEye) rightEye->localPosition.x += turn * step * RIGHT_EYE_SLIDE;
}

void Enermy::CreateEnermySkin(const std::string& skinName, ItemType type) {
    Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
    PlayerData& record = DataManager::Instance()->playerData;
    Skin custom("custom_skin");
    std::vector<std::string> worn;
    auto add = [&](const std::string& name) {
        const Skin* part = skeleton ? skeleton->data().FindSkin(name) : nullptr;
        if (part) {
            custom.AddSkin(*part);
            worn.push_back(name);
        } else if (skeleton) {
            Log::Error("dont exist skin " + name);
        }
    };
    add(WithoutIcon(skinName));
    add(type == ItemType::EnermySkin ? record.ENERMY_ACC : WithoutIcon(record.ENERMY_HEAD));
    if (type == ItemType::EnermySkin)
        record.ENERMY_HEAD = skinName;
    else
        record.ENERMY_ACC = skinName;
    if (!skeleton) return;
    skeleton->SetSkin(custom);
    Trace::Emit("skin", {{"object", gameObject()->name}, {"skins", worn}});
    anim->state()->ClearTracks();
    anim->instance()->SetToSetupPose();
    SetAnimation("main", true);
}

void Enermy::SetSkin(const std::string& skinName) {
    Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
    if (skeleton && skeleton->SetSkin(skinName))
        Trace::Emit("skin", {{"object", gameObject()->name}, {"skins", std::vector<std::string>{skinName}}});
}

void Enermy::PauseAudioSource() {
    if (audioSource) audioSource->Pause();
}

void Enermy::ResumAudioSource() { SoundController::Instance()->PlayObjectSound(audioSource); }

void Enermy::SetTimeScaleAnim(float timeScale) {
    if (anim && anim->state()) anim->state()->timeScale = timeScale;
}
