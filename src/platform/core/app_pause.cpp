#include "platform/core/app_pause.h"
#include "platform/core/engine.h"

namespace eng {

namespace {
uint8_t causes = 0;
}

void AppPause::Hold(PauseCause cause, bool held) {
    bool was = causes != 0;
    if (held)
        causes |= uint8_t(cause);
    else
        causes &= uint8_t(~uint8_t(cause));
    bool now = causes != 0;
    if (was == now) return;
    Engine::SetFrozen(now);
    Engine::SendAppPause(now);
}

bool AppPause::paused() { return causes != 0; }
bool AppPause::held(PauseCause cause) { return (causes & uint8_t(cause)) != 0; }
bool AppPause::away() {
    return (causes & ~uint8_t(uint8_t(PauseCause::Advertisement) | uint8_t(PauseCause::Player))) != 0;
}
void AppPause::Reset() { causes = 0; }

}  // namespace eng
