#pragma once
#include <string>
#include "gameplay/course_objects/npc.h"
#include "gameplay/dog_sweep.h"

namespace eng {
class AudioSource;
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
    void CreateEnermySkin(const std::string& skinName, ItemType type);
    // One skin alone; the record stays as it is.
    void SetSkin(const std::string& skinName);
    void PauseAudioSource();
    void ResumAudioSource();
    void SetTimeScaleAnim(float timeScale);
    // The sweep's corners, path and live state, as the dog drives its cone.
    const DogSweep& sweep() const { return sweep_; }

private:
    void OnAnimationComplete(const eng::TrackEntry& entry);
    eng::Sequence SweepSetUp();
    void Sweep();
    float AnimTimeScale() const;

    DogSweep sweep_;
};
