/*
 * Keeps a scaled game clock and an unscaled real clock, both moved on by BeginFrame, which also
 * counts the frame.
 */
#include "platform/core/time.h"
#include "platform/core/engine_context.h"

namespace eng {

namespace {
struct State {
    double gameTime = 0, realTime = 0;
    float dt = 0, realDt = 0;
    int64_t frames = 0;
    bool inFixed = false;
    float scale = 1;
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }
}  // namespace

float Time::timeScale() { return S().scale; }
void Time::SetTimeScale(float s) { S().scale = s; }
float Time::deltaTime() {
    auto& s = S();
    // The fixed step has a constant length that timeScale does not alter.
    return s.inFixed ? fixedDeltaTime : s.dt;
}
float Time::unscaledDeltaTime() { return S().realDt; }
double Time::time() { return S().gameTime; }
double Time::realtimeSinceStartup() { return S().realTime; }
int64_t Time::frameCount() { return S().frames; }

void Time::BeginFrame(double d, double real) {
    auto& s = S();
    // With d = 0.02 and a scale of 0.5, game time advances 0.01.
    s.dt = static_cast<float>(d * s.scale);
    s.realDt = static_cast<float>(real);
    s.gameTime += d * s.scale;
    s.realTime += real;
    ++s.frames;
}
void Time::SetInFixedStep(bool on) { S().inFixed = on; }
// Also returns the time scale to 1.
void Time::Reset() { S() = State{}; }

}  // namespace eng
