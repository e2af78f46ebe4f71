#include "gameplay/enermy.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "data/data_manager.h"
#include "data/item_type.h"
#include "foundation/sound_controller.h"
#include "gameplay/field_of_view.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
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
#include "platform/core/transform.h"
#include "platform/render/skeleton_animation.h"
#include "platform/tween/tweens.h"
#include "services/firebase_controller.h"
#include "ui/panels/fail_popup.h"
#include "ui/ui_controller.h"

namespace {
constexpr float FOUND_TO_POPUP = 1;      // real seconds after "found" ends
constexpr float SCAN_SOUND_DELAY = 0.75f;  // real seconds after "start_3"
constexpr float TURN_TIME = 1;           // "start_3" before the cone moves
constexpr size_t ENTRY_NUMBERS = 3;      // trigger, warning time, scan time or mode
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

Enermy::Enermy()
    : originPoses{{
          {1.685f, 4.54f, -0.02f},  {1.65f, 4.83f, -0.02f},   {1.575f, 5.11f, -0.02f},  {1.45f, 5.375f, -0.02f},
          {1.285f, 5.62f, -0.02f},  {1.08f, 5.82f, -0.02f},   {0.845f, 6.0f, -0.02f},   {0.575f, 6.11f, -0.02f},
          {0.295f, 6.2f, -0.02f},   {0, 6.22f, -0.02f},       {-0.295f, 6.2f, -0.02f},  {-0.575f, 6.11f, -0.02f},
          {-0.845f, 6.0f, -0.02f},  {-1.08f, 5.82f, -0.02f},  {-1.285f, 5.62f, -0.02f}, {-1.45f, 5.375f, -0.02f},
          {-1.575f, 5.11f, -0.02f}, {-1.65f, 4.83f, -0.02f},  {-1.685f, 4.54f, -0.02f},
      }} {}

void Enermy::Awake() {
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
                if (FailPopup* popup = UIController::Instance()->failPopup) popup->Show();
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
    if (level < 0 || level >= static_cast<int>(dm->levels.size())) {
        Log::Error("dont exist level " + std::to_string(level));
        co_return;
    }
    // A copy: the schedule outlives nothing, but the level list may be replaced under it.
    const std::vector<std::vector<float>> entries = dm->levels[level].EnermyData();
    const int levelNumber = dm->levels[level].level;
    // Hosted by the controller, so it can outlive this dog; every wait checks it is still here.
    const Weak<Enermy> self(this);
    GameplayController* gc = GameplayController::Instance();

    for (size_t i = 0; i < entries.size(); ++i) {
        const std::vector<float>& entry = entries[i];
        if (entry.size() < ENTRY_NUMBERS) {
            Log::Warning("scan entry " + std::to_string(i) + " of level " + std::to_string(levelNumber) + " has " +
                         std::to_string(entry.size()) + " of the 3 numbers it needs; skipped");
            continue;
        }
        const float trigger = entry[0] + distanceDetected + curDistanceTraveled;
        if (DistanceRun() > trigger) continue;
        co_await WaitUntil([trigger] { return DistanceRun() >= trigger; });
        if (!self.Get()) co_return;

        SetAnimation("start_1", false);
        co_await WaitSeconds(entry[1] - TURN_TIME);
        if (!self.Get()) co_return;

        SetAnimation("start_3", false);
        if (entry[2] != 0)
            Tweens::DelayedCall(
                SCAN_SOUND_DELAY,
                [this] { SoundController::Instance()->PlayObjectSound(audioSource, SoundController::SCAN, false); }, true,
                this);
        if (FieldOfView* cone = FirstCone(); cone && leftEye) cone->SetOrigin(leftEye->position(), true);
        gc->SetActiveFovs(true);
        float scanClock = 0;

        if (entry[2] == 0) {
            SetAnimation("hide_2", false);
            gc->SetActiveFovs(false);
            continue;
        }
        if (entry[2] < 0) {
            co_await WaitSeconds(TURN_TIME);
            if (!self.Get()) co_return;
            co_await SweepSetUp();
            co_return;
        }

        co_await WaitSeconds(TURN_TIME);
        if (!self.Get()) co_return;
        SetAnimation("scan", false);
        isScanning = true;
        distanceDetected = 0;
        while (scanClock < entry[2] && gc->CheckEnermyScan()) {
            co_await WaitFixedStep();
            if (!self.Get()) co_return;
            // A frozen dog (the tutorial) does not use up its scan time.
            if (AnimTimeScale() == 0) {
                co_await WaitUntil([self] { return !self.Get() || self.Get()->AnimTimeScale() == 1; });
                if (!self.Get()) co_return;
            }
            scanClock += Time::fixedDeltaTime;
            for (FieldOfView* cone : gc->fovs)
                if (cone) cone->UpdateViewDistance(SCAN_GROWTH);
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
        cone->viewDistance = START_VIEW_DISTANCE;
        cone->origin = minOriginPos;
        cone->startingAngle = minAngleRotate;
        if (cone->triangle) cone->triangle->SetRotation(minAngleRotate + MARKER_TURN);
    }
    if (rightEye) rightEye->localPosition = {RIGHT_EYE_SWEEP_START, 0, 0};
    SetAnimation("scan", false);
    // The cone opens over a second of physics steps.
    for (float t = 1; t > 0;) {
        co_await WaitFixedStep();
        if (!self.Get()) co_return;
        if (cone) cone->UpdateViewDistance(SWEEP_GROWTH);
        t -= Time::fixedDeltaTime;
    }
    isScanning = true;
    scanLoop = true;
    startOrigin = minOriginPos;
    targetOrigin = maxOriginPos;
    lerpTime = 0;
    scanTime = 0;
    rotateSpeed = (maxAngleRotate - minAngleRotate) / (fixedScanTime / Time::fixedDeltaTime);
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
    if (scanCooldown) {
        scanCooldownTime -= step;
        if (scanCooldownTime < 0) {
            scanCooldownTime = SCAN_COOLDOWN;
            scanCooldown = false;
        }
        return;
    }
    FieldOfView* cone = FirstCone();
    if (!cone) return;
    cone->startingAngle += rotateSpeed;
    if (cone->triangle) cone->triangle->SetRotation(cone->startingAngle + MARKER_TURN);

    const int k = std::min(static_cast<int>(lerpTime / ORIGIN_SEGMENT_TIME), ORIGIN_POSES - 2);
    const float f = std::clamp(std::fmod(lerpTime, ORIGIN_SEGMENT_TIME) / ORIGIN_SEGMENT_TIME, 0.f, 1.f);
    cone->origin = originPoses[k] + (originPoses[k + 1] - originPoses[k]) * f;

    scanTime += step;
    lerpTime += step;
    if (rightEye) rightEye->localPosition.x += rotateSpeed * step * RIGHT_EYE_SLIDE;

    if (scanTime >= fixedScanTime) {
        scanTime = 0;
        scanCooldown = true;
        rotateSpeed = -rotateSpeed;
        lerpTime = 0;
        if (targetOrigin == minOriginPos) {
            startOrigin = minOriginPos;
            targetOrigin = maxOriginPos;
        } else if (targetOrigin == maxOriginPos) {
            startOrigin = maxOriginPos;
            targetOrigin = minOriginPos;
        }
        cone->origin = startOrigin;
        for (Vector3& p : originPoses) p.x = -p.x;
    }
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
