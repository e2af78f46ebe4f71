/*
 * Holds the screen size and safe area in the engine context, and answers with the whole screen
 * while the safe area is empty.
 */
#include "platform/core/screen.h"
#include "platform/core/engine_context.h"

namespace eng {

namespace {
struct State {
    int w = 540, h = 960;
    Rect safe;
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }
}  // namespace

int Screen::width() { return S().w; }
int Screen::height() { return S().h; }
Rect Screen::safeArea() {
    auto& s = S();
    return s.safe.width > 0 && s.safe.height > 0 ? s.safe : Rect(0, 0, float(s.w), float(s.h));
}
void Screen::SetSize(int nw, int nh) {
    // Zero or negative sizes become 1.
    S().w = nw > 0 ? nw : 1;
    S().h = nh > 0 ? nh : 1;
}
void Screen::SetSafeArea(Rect r) { S().safe = r; }

}  // namespace eng
