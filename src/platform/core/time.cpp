#include "platform/core/time.h"

namespace eng {

namespace {
double gameTime = 0, realTime = 0;
float dt = 0, realDt = 0;
int64_t frames = 0;
bool inFixed = false;
}  // namespace

float Time::timeScale = 1;
float Time::deltaTime() { return inFixed ? fixedDeltaTime : dt; }
float Time::unscaledDeltaTime() { return realDt; }
double Time::time() { return gameTime; }
double Time::realtimeSinceStartup() { return realTime; }
int64_t Time::frameCount() { return frames; }

void Time::BeginFrame(double d, double real) {
    dt = static_cast<float>(d * timeScale);
    realDt = static_cast<float>(real);
    gameTime += d * timeScale;
    realTime += real;
    ++frames;
}
void Time::SetInFixedStep(bool on) { inFixed = on; }
void Time::Reset() {
    gameTime = realTime = 0;
    dt = realDt = 0;
    frames = 0;
    inFixed = false;
    timeScale = 1;
}

}  // namespace eng
