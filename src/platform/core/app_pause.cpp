/*
 * Keeps one bit per pause cause and tells the engine only when the first is set or the last
 * cleared.
 */
#include "platform/core/app_pause.h"
#include "platform/core/engine.h"
#include "platform/core/engine_context.h"

namespace eng {

namespace {
struct State {
    uint8_t causes = 0;
};
const EngineContext::Slot<State> state;
uint8_t& Causes() { return state.Get().causes; }
}  // namespace

void AppPause::Hold(PauseCause cause, bool held) {
    uint8_t& causes = Causes();
    bool was = causes != 0;
    if (held)
        causes |= uint8_t(cause);
    else
        causes &= uint8_t(~uint8_t(cause));
    bool now = causes != 0;
    // Focus lost, then minimised: the second hold sends nothing, and the game resumes only once
    // both are released.
    if (was == now) return;
    Engine::SetFrozen(now);
    Engine::SendAppPause(now);
}

bool AppPause::paused() { return Causes() != 0; }
bool AppPause::held(PauseCause cause) { return (Causes() & uint8_t(cause)) != 0; }
bool AppPause::away() {
    return (Causes() & ~uint8_t(uint8_t(PauseCause::Advertisement) | uint8_t(PauseCause::Player))) != 0;
}
// Sends no resume and leaves the engine's frozen state as it was.
void AppPause::Reset() { Causes() = 0; }

}  // namespace eng
