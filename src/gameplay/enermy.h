#pragma once
#include <array>
#include <string>
#include "gameplay/course_objects/npc.h"
#include "platform/core/vector3.h"

class AudioSource;
class Sequence;
class SkeletonAnimation;
class Transform;
class TrackEntry;
enum class ItemType : int;

// The dog that guards the street: it runs the level's scan schedule, drives the first vision
// cone, sweeps it from side to side forever once a level asks for it, and opens the fail popup
// after its "found" animation.
class Enermy : public NPC {
public:
    static constexpr int ORIGIN_POSES = 19;
    static constexpr float ORIGIN_SEGMENT_TIME = 0.1f;
    static constexpr float SCAN_GROWTH = 0.2f;   // view distance per counted physics step
    static constexpr float SWEEP_GROWTH = 0.5f;  // per physics step while the sweep opens
    static constexpr float SCAN_COOLDOWN = 2;
    static constexpr float START_VIEW_DISTANCE = 0.5f;
    static constexpr float MARKER_TURN = 65;  // the marker's rotation over the cone's starting angle

    Transform* leftEye = nullptr;   // the timed scan's cone starts here
    Transform* rightEye = nullptr;  // shown only during "scan"; slides along while sweeping

    SkeletonAnimation* anim = nullptr;
    AudioSource* audioSource = nullptr;

    float minAngleRotate = -110;
    float maxAngleRotate = -20;
    Vector3 minOriginPos{1.685f, 4.54f, -0.02f};
    Vector3 maxOriginPos{-1.685f, 4.54f, -0.02f};
    // The arch the sweep's origin follows, 0.1 s a segment; mirrored after every sweep.
    std::array<Vector3, ORIGIN_POSES> originPoses;
    bool isScanning = false;
    bool scanLoop = false;  // once the sweep has begun it stays for the run
    float scanTime = 0;
    float fixedScanTime = 1.8f;
    float rotateSpeed = 0;  // degrees per physics step, signed
    float scanCooldownTime = SCAN_COOLDOWN;
    float lerpTime = 0;
    bool scanCooldown = false;
    Vector3 startOrigin;
    Vector3 targetOrigin;
    // Where a sweep caught the cat; every later trigger moves on by it.
    float distanceDetected = 0;

    Enermy();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void OnAction() override;
    void OnInit() override;
    void OnDisableObject() override;

    // Track 0; the second eye shows exactly while "scan" plays.
    void SetAnimation(const std::string& name, bool loop);
    // The scan schedule of level index `level`, every trigger shifted by `curDistanceTraveled`.
    // Hosted by the gameplay controller.
    Sequence EnermyAttack(int level, float curDistanceTraveled);
    // Wears the dog skin and the accessory together, keeping the record's other piece.
    void CreateEnermySkin(const std::string& skinName, ItemType type);
    // One skin alone; the record stays as it is.
    void SetSkin(const std::string& skinName);
    void PauseAudioSource();
    void ResumAudioSource();
    void SetTimeScaleAnim(float timeScale);

private:
    void OnAnimationComplete(const TrackEntry& entry);
    Sequence SweepSetUp();
    void Sweep();
    float AnimTimeScale() const;
};
