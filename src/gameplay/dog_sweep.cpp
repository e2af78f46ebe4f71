/*
 * Computes the endless swing of the cone without touching the scene. SetPace fixes the durations,
 * Begin derives the turn per step from them, and Step then advances angle and origin until a swing
 * ends, reverses both and counts down a pause.
 */
#include "gameplay/dog_sweep.h"
#include <algorithm>
#include <cmath>

using namespace eng;

DogSweep::DogSweep()
    : originPoses{{
          {1.685f, 4.54f, -0.02f},  {1.65f, 4.83f, -0.02f},   {1.575f, 5.11f, -0.02f},  {1.45f, 5.375f, -0.02f},
          {1.285f, 5.62f, -0.02f},  {1.08f, 5.82f, -0.02f},   {0.845f, 6.0f, -0.02f},   {0.575f, 6.11f, -0.02f},
          {0.295f, 6.2f, -0.02f},   {0, 6.22f, -0.02f},       {-0.295f, 6.2f, -0.02f},  {-0.575f, 6.11f, -0.02f},
          {-0.845f, 6.0f, -0.02f},  {-1.08f, 5.82f, -0.02f},  {-1.285f, 5.62f, -0.02f}, {-1.45f, 5.375f, -0.02f},
          {-1.575f, 5.11f, -0.02f}, {-1.65f, 4.83f, -0.02f},  {-1.685f, 4.54f, -0.02f},
      }} {}

void DogSweep::SetPace(float pace_) {
    pace = pace_;
    fixedScanTime = SCAN_TIME / pace;
    segmentTime = ORIGIN_SEGMENT_TIME / pace;
    cooldown = SCAN_COOLDOWN / pace;
    // A pause already under way keeps the time it has left.
    if (!scanCooldown) scanCooldownTime = cooldown;
}

void DogSweep::Begin(float step) {
    angle = minAngleRotate;
    origin = minOriginPos;
    startOrigin = minOriginPos;
    targetOrigin = maxOriginPos;
    lerpTime = 0;
    scanTime = 0;
    // At pace 1 and a 0.02 s step, 90 degrees over 1.8 / 0.02 = 90 steps is 1 degree a step.
    rotateSpeed = (maxAngleRotate - minAngleRotate) / (fixedScanTime / step);
}

bool DogSweep::Step(float step) {
    if (scanCooldown) {
        scanCooldownTime -= step;
        if (scanCooldownTime < 0) {
            scanCooldownTime = cooldown;
            scanCooldown = false;
        }
        return false;
    }
    angle += rotateSpeed;
    // At 0.25 s and pace 1, k is 2 and f is 0.5. The cap keeps k + 1 inside the array when
    // rounding reaches the last pose.
    const int k = std::min(static_cast<int>(lerpTime / segmentTime), ORIGIN_POSES - 2);
    const float f = std::clamp(std::fmod(lerpTime, segmentTime) / segmentTime, 0.f, 1.f);
    origin = originPoses[k] + (originPoses[k + 1] - originPoses[k]) * f;
    scanTime += step;
    lerpTime += step;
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
        origin = startOrigin;
        // Pose 0 becomes the corner just reached, so the next swing starts there.
        for (Vector3& p : originPoses) p.x = -p.x;
    }
    return true;
}
