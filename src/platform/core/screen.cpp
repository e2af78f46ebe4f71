#include "platform/core/screen.h"

namespace eng {

namespace {
int w = 540, h = 960;
Rect safe;
}  // namespace

int Screen::width() { return w; }
int Screen::height() { return h; }
Rect Screen::safeArea() { return safe.width > 0 && safe.height > 0 ? safe : Rect(0, 0, float(w), float(h)); }
void Screen::SetSize(int nw, int nh) { w = nw > 0 ? nw : 1; h = nh > 0 ? nh : 1; }
void Screen::SetSafeArea(Rect r) { safe = r; }

}  // namespace eng
