#include "platform/core/time.h"

namespace eng {

namespace {
double gameTime = 0, realTime = 0;
float dt = 0, realDt = 0;
int64_t frames = 0;
bool inFixed = false;
float scale = 1;
}  // namespace

float Time::timeScale() { return scale; }
void Time::SetTimeScale(float s) { scale = s; }
float Time::deltaTime() { return inFixed ? fixedDeltaTime : dt; }
float Time::unscaledDeltaTime() { return realDt; }
double Time::time() { return gameTime; }
double Time::realtimeSinceStartup() { return realTime; }
int64_t Time::frameCount() { return frames; }

void Time::BeginFrame(double d, double real) {
    dt = static_cast<float>(d * scale);
    realDt = static_cast<float>(real);
    gameTime += d * scale;
    realTime += real;
    ++frames;
}
void Time::SetInFixedStep(bool on) { inFixed = on; }
void Time::Reset() {
    gameTime = realTime = 0;
    dt = realDt = 0;
    frames = 0;
    inFixed = false;
    scale = 1;
}

}  // namespace eng
