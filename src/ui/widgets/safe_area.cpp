/*
 * Keeps the element's vertical anchors on the safe area, checking each frame but writing only
 * after a change. An empty area counts as the whole screen.
 */
#include "ui/widgets/safe_area.h"
#include "platform/core/rect_transform.h"
#include "platform/core/screen.h"

using namespace eng;

void SafeArea::OnEnable() {
    panel = dynamic_cast<RectTransform*>(transform());
    Refresh();
}

void SafeArea::Update() { Refresh(); }

void SafeArea::Refresh() {
    if (!panel || Screen::height() <= 0) return;
    Rect area = Screen::safeArea();
    if (area.width <= 0 || area.height <= 0) area = Rect(0, 0, float(Screen::width()), float(Screen::height()));
    Orientation orientation = Screen::portrait() ? Orientation::Portrait : Orientation::Landscape;
    if (area == lastSafeArea && orientation == lastScreenOrientation) return;
    lastSafeArea = area;
    lastScreenOrientation = orientation;
    // The screen measures y from the top; anchors from the bottom.
    float h = float(Screen::height());
    // On a screen 2000 high, an area at y 100 with height 1860 ends at 1960, so bottom is 40 and
    // the anchors become 0.02 and 0.95.
    float bottom = h - area.yMax();
    panel->anchorMin.y = bottom / h;
    panel->anchorMax.y = (bottom + area.height) / h;
}
