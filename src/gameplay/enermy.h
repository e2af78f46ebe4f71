#pragma once
#include <cstdint>
#include <string>
#include "gameplay/course_objects/npc.h"
#include <vector>
#include "gameplay/dog_sweep.h"
#include "gameplay/field_of_view.h"

namespace eng {
class AudioSource;
class Collider2D;
}  // namespace eng
struct DogScan;
namespace eng {
class Sequence;
class SkeletonAnimation;
class Transform;
class TrackEntry;
}  // namespace eng
enum class ItemType : int;

// The dog that guards the street: it runs the level's scan schedule, drives the first vision
// cone, sweeps it from side to side forever once a level asks for it, and opens the fail popup
// after its "found" animation.
class Enermy : public NPC {
public:
    static constexpr float MARKER_TURN = 65;  // the marker's rotation over the cone's starting angle

    eng::Transform* leftEye = nullptr;   // the timed scan's cone starts here
    eng::Transform* rightEye = nullptr;  // shown only during "scan"; slides along while sweeping
    eng::Transform* warningSign = nullptr;  // shown from the first warning until the dog turns
    eng::Transform* runSign = nullptr;      // instead of it, for a warning that asks the cat to run on

    eng::SkeletonAnimation* anim = nullptr;
    eng::AudioSource* audioSource = nullptr;

    bool isScanning = false;
    bool scanLoop = false;  // once the sweep has begun it stays for the run
    // Where a sweep caught the cat; every later trigger moves on by it.
    float distanceDetected = 0;

    Enermy();

    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;

    void OnAction() override;
    void OnInit() override;
    void OnDisableObject() override;

    // Track 0; the second eye shows exactly while "scan" plays.
    void SetAnimation(const std::string& name, bool loop);
    // The scan schedule of level index `level`, every trigger shifted by `curDistanceTraveled`.
    // Hosted by the gameplay controller and bound to this dog.
    eng::Sequence EnermyAttack(int level, float curDistanceTraveled);
    // Wears the dog skin and the accessory together, keeping the record's other piece.
    void CreateEnermySkin(const std::string& skinName, ItemType skinType);
    // One skin alone; the record stays as it is.
    void SetSkin(const std::string& skinName);
    void PauseAudioSource();
    void ResumAudioSource();
    void SetTimeScaleAnim(float timeScale);
    // The sweep's corners, path and live state, as the dog drives its cone.
    const DogSweep& sweep() const { return sweep_; }

    // A scan that can reach the street is being warned of or is under way (not a fake turn).
    bool Watching() const { return watch_ != Watch::None; }
    // Every place the cone will take in that scan: a timed scan at the full reach it grows to,
    // the sweep anywhere in its swing. Empty while nothing is watched.
    const std::vector<FieldOfView::Pose>& PosesAhead() const;
    // Changes whenever the scan watched (and so PosesAhead) changes.
    int WatchId() const { return watchId_; }
    // Whether a ray of the cone at any of those places could reach `target` where it stands.
    bool CouldSee(const eng::Collider2D& target) const;

private:
    enum class Watch { None, Timed, Sweep };

    void OnAnimationComplete(const eng::TrackEntry& entry);
    eng::Sequence SweepSetUp(float pace);
    void Sweep();
    float AnimTimeScale() const;
    // The swing's places at `pace`, from the sweep's own numbers, before it first moves.
    void ForecastSweep(float pace);
    void SetWatch(Watch watch);
    // The run warning's own sound, and its lesson on the first level that has one.
    void WarnToRun(const DogScan& scan);

    DogSweep sweep_;
    Watch watch_ = Watch::None;
    int watchId_ = 0;
    std::vector<FieldOfView::Pose> timedPoses_;  // the timed scan's one place, at its end
    std::vector<FieldOfView::Pose> sweepPoses_;  // every place of the cone in one swing
    float forecastPace_ = 0;                     // the pace sweepPoses_ were forecast at
    const std::vector<FieldOfView::Pose> noPoses_;
    uint64_t scanSoundCall_ = 0;
    bool runWarning_ = false;  // the warning under way asks the cat to run on
    bool runTaught_ = false;  // the scan sound's delayed call while it waits
};
