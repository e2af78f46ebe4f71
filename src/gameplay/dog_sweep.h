#pragma once
#include <array>
#include "platform/core/vector3.h"

// The dog's endless sweep as numbers: the cone's angle and origin, physics step by physics step.
// The dog drives its cone from it and the planner forecasts the cone with a copy, so both move
// the same way. The constants are the sweep at pace 1; SetPace runs the whole cycle faster.
class DogSweep {
public:
    static constexpr int ORIGIN_POSES = 19;
    static constexpr float ORIGIN_SEGMENT_TIME = 0.1f;
    static constexpr float SCAN_COOLDOWN = 2;
    static constexpr float OPEN_TIME = 1;        // the cone opens before the first sweep
    static constexpr float OPEN_GROWTH = 0.5f;   // view distance per physics step while it opens

    float minAngleRotate = -110;
    float maxAngleRotate = -20;
    eng::Vector3 minOriginPos{1.685f, 4.54f, -0.02f};
    eng::Vector3 maxOriginPos{-1.685f, 4.54f, -0.02f};
    // The arch the origin follows, ORIGIN_SEGMENT_TIME a segment; mirrored after every sweep.
    std::array<eng::Vector3, ORIGIN_POSES> originPoses;
    static constexpr float SCAN_TIME = 1.8f;     // one swing from corner to corner
    float fixedScanTime = SCAN_TIME;
    float segmentTime = ORIGIN_SEGMENT_TIME;
    float cooldown = SCAN_COOLDOWN;               // the pause after each swing
    float pace = 1;

    float angle = 0;        // the cone's starting angle
    eng::Vector3 origin;         // the cone's origin
    float scanTime = 0;
    float rotateSpeed = 0;  // degrees per physics step, signed
    float scanCooldownTime = SCAN_COOLDOWN;
    float lerpTime = 0;
    bool scanCooldown = false;
    eng::Vector3 startOrigin;
    eng::Vector3 targetOrigin;

    DogSweep();

    // The swing, the origin's path and the pause all take 1/pace of their time at pace 1. Set
    // before Begin; the cone's opening keeps its own time.
    void SetPace(float pace);

    // The first sweep's start, once the cone has opened; `step` is the physics step's length.
    void Begin(float step);
    // One physics step; false while pausing between sweeps (the cone stays where it is).
    bool Step(float step);
};
