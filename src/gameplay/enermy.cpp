/*
 * Runs the dog through a level's scans and keeps a forecast of where its cone will be.
 * EnermyAttack is a coroutine that waits for each trigger distance, plays the warning, and then
 * fakes a turn, grows the cone for a set time, or hands over to the sweep. SweepSetUp prepares
 * that sweep and raises isScanning and scanLoop, after which FixedUpdate moves the cone through
 * Sweep. The watch state and its id change along the way, so that CouldSee and other readers know
 * which poses are current. Finished animations start the next one or the fail popup through
 * OnAnimationComplete.
 */
#include "gameplay/enermy.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "data/data_manager.h"
#include "data/item_type.h"
#include "foundation/sound_controller.h"
#include "gameplay/dog_scan.h"
#include "gameplay/field_of_view.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_interface.h"
#include "gameplay/run_view.h"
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
#include "platform/tween/tween.h"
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
    // The search resumes at the erased spot, so a prefix formed by joining the two sides is
    // removed too.
    for (size_t at = name.find(icon); at != std::string::npos; at = name.find(icon, at)) name.erase(at, icon.size());
    return name;
}

float DistanceRun(const RunView* run) {
    PlayerController* cat = run ? run->Cat() : nullptr;
    // With no cat the distance is 0, so triggers above 0 keep waiting.
    return cat ? cat->DistanceTraveled() : 0.f;
}

FieldOfView* FirstCone(const RunView* run) {
    if (!run || run->Cones().empty()) return nullptr;
    return run->Cones().front();
}
}  // namespace

Enermy::Enermy() = default;

void Enermy::OnCreate() {
    anim = GetComponent<SkeletonAnimation>();
    audioSource = GetComponent<AudioSource>();
    if (anim && anim->state()) anim->state()->AddCompleteListener([this](const TrackEntry& e) { OnAnimationComplete(e); });
    if (audioSource) SoundController::Instance()->sources.emplace_back(audioSource);
}

void Enermy::Start() {
    CreateEnermySkin(DataManager::Instance()->playerData.ENERMY_HEAD, ItemType::EnermySkin);
    // The sweep's poses exist from the start; a scan with another pace replaces them at its
    // warning.
    ForecastSweep(DogScan::DEFAULT_PACE);
}

// Plays a separate DogSweep through two whole swings and records each moving step, leaving the
// live sweep_ untouched. A repeat at the same pace returns early and keeps the watch id.
void Enermy::ForecastSweep(float pace) {
    if (!sweepPoses_.empty() && pace == forecastPace_) return;
    forecastPace_ = pace;
    ++watchId_;
    const float step = Time::fixedDeltaTime;
    // As the set-up opens it: the same count of steps.
    float reach = DogScan::START_VIEW_DISTANCE;
    for (float t = DogSweep::OPEN_TIME; t > 0; t -= step) reach += DogSweep::OPEN_GROWTH;
    DogSweep swing;
    swing.SetPace(pace);
    swing.Begin(step);
    sweepPoses_.clear();
    sweepPoses_.push_back({swing.minOriginPos, swing.minAngleRotate, reach});
    // Out and back: the way back runs the mirrored arch a step apart from the way out, so it has
    // places of its own. The pauses rest where the swings end.
    for (int swings = 0; swings < 2;) {
        // Steps inside a pause return false and add no pose. scanCooldown turns true on the last
        // step of a swing, so each swing is counted once.
        if (!swing.Step(step)) continue;
        sweepPoses_.push_back({swing.origin, swing.angle, reach});
        if (swing.scanCooldown) ++swings;
    }
}

void Enermy::SetWatch(Watch watch) {
    // A timed watch goes through even when repeated, because its pose has just been replaced and
    // readers must see a new id.
    if (watch == watch_ && watch != Watch::Timed) return;
    watch_ = watch;
    ++watchId_;
}

const std::vector<FieldOfView::Pose>& Enermy::PosesAhead() const {
    return watch_ == Watch::Timed ? timedPoses_ : watch_ == Watch::Sweep ? sweepPoses_ : noPoses_;
}

// Tests the forecast poses against the colliders as they stand now, stopping at the first that
// reaches the target. The first cone supplies the field of view and the ray mask, so without a
// cone the answer is false.
bool Enermy::CouldSee(const Collider2D& target) const {
    FieldOfView* cone = FirstCone(run);
    if (!cone) return false;
    for (const FieldOfView::Pose& pose : PosesAhead())
        if (cone->Reaches(pose, target)) return true;
    return false;
}

void Enermy::OnAction() { NPC::OnAction(); }

void Enermy::OnInit() {}

void Enermy::OnDisableObject() {
    NPC::OnDisableObject();
    PauseAudioSource();
    // Ends a schedule waiting for a trigger or in mid-scan, which would otherwise go on to turn
    // the cones on.
    StopAllSequences();
    // The scan sound runs on real time from the turn: a win inside that moment must not hear it.
    if (scanSoundCall_) Tweens::KillTween(scanSoundCall_);
    scanSoundCall_ = 0;
    if (warningSign) warningSign->gameObject()->SetActive(false);
    if (runSign) runSign->gameObject()->SetActive(false);
    SetWatch(Watch::None);
}

void Enermy::WarnToRun(const DogScan& scan) {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::RUN_WARNING);
    if (runTaught_) return;
    // Set before the search, so the level list is walked once at most for this dog, whether or not
    // the hint appears.
    runTaught_ = true;
    // Taught on the first level that has one, until the sweep begins.
    DataManager* dm = DataManager::Instance();
    const Level* here = dm->LevelAt(dm->playerData.level);
    // Goes through the levels in list order and stops at the first that has a run warning. If
    // levels 4 and 7 both have one, the hint shows on 4 and never on 7.
    for (const Level& l : dm->levels) {
        bool asks = false;
        for (const std::vector<float>& entry : l.EnermyData()) {
            DogScan s;
            asks = asks || (DogScan::Read(entry, s) && s.AsksToRun());
        }
        if (!asks) continue;
        if (here && l.level == here->level) RunInterface::RunHint(scan.warning);
        return;
    }
}

// Sets the signs and the right eye from the name alone, so they follow the request even when there
// is no skeleton to play it.
void Enermy::SetAnimation(const std::string& name, bool loop) {
    if (rightEye) rightEye->gameObject()->SetActive(name == "scan");
    // The warning is read at a glance from its first moment, not only once the cone is out; a
    // run warning has a sign of its own.
    const bool warning = name == "start_1" || name == "start_2";
    if (warningSign) warningSign->gameObject()->SetActive(warning && !runWarning_);
    if (runSign) runSign->gameObject()->SetActive(warning && runWarning_);
    AnimationState* state = anim ? anim->state() : nullptr;
    // The skeleton traces its own calls; without one the trace still shows what was asked.
    if (!state || state->traceObject.empty())
        Trace::Emit("anim", {{"object", gameObject()->name}, {"name", name}, {"loop", loop}});
    if (state) state->SetAnimation(0, name, loop);
}

void Enermy::OnAnimationComplete(const TrackEntry& entry) {
    const std::string& name = entry.AnimationName();
    if (name == "start_1") {
        // start_2 loops with no case of its own here, so it holds the warning until the schedule
        // plays start_3.
        SetAnimation("start_2", true);
    } else if (name == "found") {
        Tweens::DelayedCall(
            FOUND_TO_POPUP,
            [this] {
                RunInterface::ShowFailPopup();
                // The collider comes back on only together with the popup, a second after "found"
                // has ended.
                if (PlayerController* cat = run ? run->Cat() : nullptr) cat->SetActiveCollider(true);
                FirebaseController::Instance()->TrackEvent("level_lose", "level",
                                                           std::to_string(DataManager::Instance()->playerData.level));
            },
            true, this);
    } else if (name == "not_found") {
        SetAnimation("hide", false);
    }
}

// Without an animation state this is 1, so the timed scan neither counts as frozen nor waits for a
// resume.
float Enermy::AnimTimeScale() const { return anim && anim->state() ? anim->state()->timeScale : 1.f; }

// Handles the entries in order, one at a time: the next trigger is not looked at until the current
// scan has ended. A catch during a timed scan, or the start of a sweep, ends the whole schedule.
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
    // Started bound to this dog, so the schedule ends with it, and with the win, which stops the
    // dog's sequences: a warning under way must not scan the cat on the win panel.
    RunView* const view = run;
    if (!view) co_return;

    for (size_t i = 0; i < entries.size(); ++i) {
        DogScan scan;
        if (!DogScan::Read(entries[i], scan)) {
            Log::Warning("scan entry " + std::to_string(i) + " of level " + std::to_string(levelNumber) + " has " +
                         std::to_string(entries[i].size()) + " of the 3 numbers it needs; skipped");
            continue;
        }
        if (DogScan::PaceRejected(entries[i]))
            Log::Warning("scan entry " + std::to_string(i) + " of level " + std::to_string(levelNumber) +
                         " asks for a sweep pace of " + std::to_string(entries[i][DogScan::PACE]) + ", not within " +
                         std::to_string(DogScan::MIN_PACE) + ".." + std::to_string(DogScan::MAX_PACE) +
                         "; it sweeps at the dog's own pace");
        // With an entry at 40, a shift of 25 and no earlier catch by a sweep, the dog waits for a
        // distance of 65.
        const float trigger = scan.trigger + distanceDetected + curDistanceTraveled;
        // Entries already passed are dropped rather than fired late, which lets a schedule start
        // in the middle of a run.
        if (DistanceRun(view) > trigger) continue;
        co_await WaitUntil([view, trigger] { return DistanceRun(view) >= trigger; });

        // From the warning on, the cat may ask where this scan can reach. A timed scan after a
        // sweep has begun sweeps too.
        if (scan.kind() == DogScan::Kind::Fake) {
            SetWatch(Watch::None);
        } else if (scan.kind() == DogScan::Kind::Sweep || scanLoop) {
            // A sweep under way keeps its pace; a new one is forecast at its own.
            if (scan.kind() == DogScan::Kind::Sweep) ForecastSweep(scan.pace);
            SetWatch(Watch::Sweep);
        } else {
            FieldOfView* cone = FirstCone(view);
            float reach = DogScan::START_VIEW_DISTANCE;
            // Counts the same fixed steps as the scan loop below. Two seconds at 0.02 s are about
            // 100 steps, so the reach ends near 0.5 + 100 * 0.2 = 20.5.
            for (float clock = 0; clock < scan.scan; clock += Time::fixedDeltaTime) reach += DogScan::SCAN_GROWTH;
            // The turn puts the cone at the left eye; without that eye the cone stays at its
            // present origin.
            Vector3 eye = leftEye ? leftEye->position() : cone ? cone->origin : Vector3{};
            // Must be filled before SetWatch announces it with a new id.
            timedPoses_.assign(1, {eye, cone ? cone->startingAngle : 0.f, reach});
            SetWatch(Watch::Timed);
        }
        // Set before "start_1" plays, since SetAnimation picks the sign from it.
        runWarning_ = scan.AsksToRun();
        if (runWarning_) WarnToRun(scan);
        SetAnimation("start_1", false);
        // A warning of 3 s turns the dog after 2 s; the cone begins to grow after the third.
        co_await WaitSeconds(scan.TurnAfter());

        SetAnimation("start_3", false);
        if (scan.kind() != DogScan::Kind::Fake)
            scanSoundCall_ = Tweens::DelayedCall(
                                 SCAN_SOUND_DELAY,
                                 [this] {
                                     // Cleared as the call fires, so OnDisableObject does not try
                                     // to kill a call that is already done.
                                     scanSoundCall_ = 0;
                                     SoundController::Instance()->PlayObjectSound(audioSource, SoundController::SCAN, false);
                                 },
                                 true, this)
                                 ->id();
        // The reset to a short view distance matters after an earlier timed scan, which left the
        // cone at its full reach.
        if (FieldOfView* cone = FirstCone(view); cone && leftEye) cone->SetOrigin(leftEye->position(), true);
        view->SetConesActive(true);
        float scanClock = 0;

        if (scan.kind() == DogScan::Kind::Fake) {
            SetAnimation("hide_2", false);
            // There is no wait between turning the cones on and off, so a fake turn never scans.
            view->SetConesActive(false);
            continue;
        }
        if (scan.kind() == DogScan::Kind::Sweep) {
            co_await WaitSeconds(DogScan::TURN_TIME);
            co_await SweepSetUp(scan.pace);
            // The sweep has no end of its own, so any entries after it are not run. From here
            // FixedUpdate does the work.
            co_return;
        }

        co_await WaitSeconds(DogScan::TURN_TIME);
        SetAnimation("scan", false);
        // If a sweep began earlier in the run, scanLoop is still set and this also sets the cone
        // swinging again while it grows.
        isScanning = true;
        distanceDetected = 0;
        // Ends when the time is used up or when the view calls the scan off; both lead to the
        // "not_found" ending below.
        while (scanClock < scan.scan && view->ScanGoesOn()) {
            co_await WaitFixedStep();
                // A frozen dog (the tutorial) does not use up its scan time.
            if (AnimTimeScale() == 0) {
                // Waits for exactly 1, so a dog resumed at another speed would stay held here.
                co_await WaitUntil([this] { return AnimTimeScale() == 1; });
                    }
            scanClock += Time::fixedDeltaTime;
            for (FieldOfView* cone : view->Cones())
                if (cone) cone->UpdateViewDistance(DogScan::SCAN_GROWTH);
            // A catch leaves at once, skipping "not_found", its sound and the switching off of the
            // cones.
            if (view->Detected()) {
                isScanning = false;
                SetWatch(Watch::None);
                co_return;
            }
        }
        isScanning = false;
        SetWatch(Watch::None);
        // Its completion starts "hide", so the dog goes back without another step in this loop.
        SetAnimation("not_found", false);
        SoundController::Instance()->PlayOneShotClipByName(SoundController::DETECT_NOTHING);
        PauseAudioSource();
        view->SetConesActive(false);
    }
}

// Places the cone at the first corner and opens it there for OPEN_TIME. The sweep's flags go up
// only afterwards, so FixedUpdate cannot turn a cone that is still opening.
Sequence Enermy::SweepSetUp(float pace) {
    FieldOfView* cone = FirstCone(run);
    if (cone) {
        cone->viewDistance = DogScan::START_VIEW_DISTANCE;
        cone->origin = sweep_.minOriginPos;
        cone->startingAngle = sweep_.minAngleRotate;
        // The marker starts at -110 + 65 = -45 degrees.
        if (cone->triangle) cone->triangle->SetRotation(sweep_.minAngleRotate + MARKER_TURN);
    }
    if (rightEye) rightEye->localPosition = {RIGHT_EYE_SWEEP_START, 0, 0};
    SetAnimation("scan", false);
    // Counts down exactly as ForecastSweep does, so the cone opens to the reach that was forecast.
    for (float t = DogSweep::OPEN_TIME; t > 0;) {
        co_await WaitFixedStep();
        if (cone) cone->UpdateViewDistance(DogSweep::OPEN_GROWTH);
        t -= Time::fixedDeltaTime;
    }
    isScanning = true;
    scanLoop = true;
    // The pace comes first, because Begin divides the swing by the duration it sets. Nothing is
    // awaited after the flags, so no physics step falls in between.
    sweep_.SetPace(pace);
    sweep_.Begin(Time::fixedDeltaTime);
}

void Enermy::FixedUpdate() {
    if (scanLoop && isScanning) Sweep();
}

void Enermy::Sweep() {
    if (!run) return;
    if (run->Detected()) {
        run->SetConesActive(false);
        PauseAudioSource();
        // EnermyAttack adds this to the triggers of a schedule started after the catch. Clearing
        // isScanning below makes this run once per catch, while scanLoop stays set.
        distanceDetected = DistanceRun(run);
        isScanning = false;
        SetWatch(Watch::None);
        return;
    }
    const float step = Time::fixedDeltaTime;
    FieldOfView* cone = FirstCone(run);
    // Without a cone only a pause may go on counting down. Step returns false throughout a pause,
    // so the cone is present wherever it is used below.
    if (!cone && !sweep_.scanCooldown) return;
    // A timed scan after the sweep began aims the cone anew; the sweep turns it from there.
    if (cone) sweep_.angle = cone->startingAngle;
    // Read before Step, which flips the sign on the last step of a swing; that step must still
    // move the eye the old way.
    const float turn = sweep_.rotateSpeed;
    if (!sweep_.Step(step)) return;
    cone->startingAngle = sweep_.angle;
    if (cone->triangle) cone->triangle->SetRotation(cone->startingAngle + MARKER_TURN);
    cone->origin = sweep_.origin;
    // At pace 1 and 0.02 s a step moves the eye 1 * 0.02 * 0.4 = 0.008, so a swing carries it from
    // -0.4 to about 0.32, and the next brings it back.
    if (rightEye) rightEye->localPosition.x += turn * step * RIGHT_EYE_SLIDE;
}

// Builds one combined skin from the given piece and the recorded piece of the other kind, then
// restarts the dog in its "main" loop.
void Enermy::CreateEnermySkin(const std::string& skinName, ItemType skinType) {
    Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
    PlayerData& record = DataManager::Instance()->playerData;
    Skin custom("custom_skin");
    std::vector<std::string> worn;
    // A name the skeleton lacks is logged and left out, and the other piece is still worn.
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
    add(skinType == ItemType::EnermySkin ? record.ENERMY_ACC : WithoutIcon(record.ENERMY_HEAD));
    // The record is written before the skeleton check, so the choice is kept even when there is
    // nothing to dress. The name is stored as given, with any icon prefix.
    if (skinType == ItemType::EnermySkin)
        record.ENERMY_HEAD = skinName;
    else
        record.ENERMY_ACC = skinName;
    if (!skeleton) return;
    skeleton->SetSkin(custom);
    Trace::Emit("skin", {{"object", gameObject()->name}, {"skins", worn}});
    // The old tracks and pose go first, so that attachments they had set do not stay on over the
    // new skin.
    anim->state()->ClearTracks();
    anim->instance()->SetToSetupPose();
    SetAnimation("main", true);
}

void Enermy::SetSkin(const std::string& skinName) {
    Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
    // Traced only when the skeleton accepts the name.
    if (skeleton && skeleton->SetSkin(skinName))
        Trace::Emit("skin", {{"object", gameObject()->name}, {"skins", std::vector<std::string>{skinName}}});
}

void Enermy::PauseAudioSource() {
    if (audioSource) audioSource->Pause();
}

void Enermy::ResumAudioSource() { SoundController::Instance()->PlayObjectSound(audioSource); }

// Besides the animation this governs the timed scan: 0 stops its clock and 1 lets it go on. Sweep
// does not look at it.
void Enermy::SetTimeScaleAnim(float timeScale) {
    if (anim && anim->state()) anim->state()->timeScale = timeScale;
}
