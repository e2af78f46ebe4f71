#pragma once
#include <cstdint>

namespace eng {

// Frame clock. Game time is scaled by timeScale; real time is not.
class Time {
public:
    static float deltaTime();          // fixedDeltaTime inside a fixed step
    static float unscaledDeltaTime();
    static double time();              // game seconds since boot
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static constexpr float fixedDeltaTime = 0.02f;
    static float timeScale();
    static void SetTimeScale(float scale);

    // The frame loop's side.
    static void BeginFrame(double dt, double realDt);
    static void SetInFixedStep(bool on);
    static void Reset();
};

}  // namespace eng
