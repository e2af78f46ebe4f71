/*
 * Maps screen pixels to canvas units through one shared scale and keeps a registry of the enabled
 * canvases. OnEnable adds a canvas and stamps it with a rising serial; OnDisable and the
 * destructor take it out. Active filters and sorts that registry afresh on each call, so a changed
 * sortingOrder or parent takes effect without registering again.
 */
#include "platform/ui/canvas.h"
#include "platform/core/engine.h"
#include "platform/core/engine_context.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_render_system.h"
#include <algorithm>

namespace eng {

namespace {
struct State {
    // Plain pointers, not owned; a canvas must leave the list before its memory goes.
    std::vector<Canvas*> all;
    uint64_t serial = 0;
};
const EngineContext::Slot<State> state;
std::vector<Canvas*>& Registry() { return state.Get().all; }
}  // namespace

// The whole reference width always shows: on a screen narrower than the reference (a tall phone)
// the width is matched and the canvas grows taller, otherwise the height is matched.
float Canvas::ScaleFactor() {
    float byHeight = float(Screen::height()) / REFERENCE_HEIGHT;
    float byWidth = float(Screen::width()) / REFERENCE_WIDTH;
    // The floor keeps the divisions by this scale finite if the screen reports a zero size.
    return std::max(std::min(byHeight, byWidth), 1e-6f);
}

// A 1080x2400 screen has scale min(1.25, 1) = 1 and gives 1080x2400 units; 1920x1080 has scale
// 0.5625 and gives about 3413x1920.
Vector2 Canvas::CanvasSize() {
    float s = ScaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) {
    float s = ScaleFactor();
    return {p.x / s, (float(Screen::height()) - p.y) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) {
    float s = ScaleFactor();
    return {p.x * s, float(Screen::height()) - p.y * s};
}

Rect Canvas::CanvasToScreen(Rect r) {
    // With y up, yMax is the top edge, which becomes the rectangle's y on the screen.
    Vector2 topLeft = CanvasToScreen(Vector2{r.x, r.yMax()});
    float s = ScaleFactor();
    return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

Rect Canvas::ScreenToCanvas(Rect r) {
    // With y down, yMax is the bottom edge, which becomes the rectangle's y in canvas space.
    Vector2 bottomLeft = ScreenToCanvas(Vector2{r.x, r.yMax()});
    float s = ScaleFactor();
    return {bottomLeft.x, bottomLeft.y, r.width / s, r.height / s};
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRoot() const {
    for (GameObject* p = gameObject()->parentObject(); p; p = p->parentObject())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRoot()) return;
    Vector2 size = CanvasSize();
    // Anchored to the bottom-left with a centred pivot, the position is the rectangle's centre, so
    // size / 2 puts its corner on the origin.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->anchoredPosition = size / 2;
    rt->localScale = {1, 1, 1};
}

void Canvas::OnCreate() { Refresh(); }

void Canvas::OnEnable() {
    Refresh();
    // Renewed on each enable, so a canvas switched off and on again goes above the others of equal
    // sortingOrder.
    enabledSerial_ = ++state.Get().serial;
    auto& reg = Registry();
    if (std::find(reg.begin(), reg.end(), this) == reg.end()) reg.push_back(this);
    // A canvas brings its systems with it.
    Engine::System<EventSystem>();
    Engine::System<UiRenderSystem>();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

// Without this, a canvas destroyed while still registered would leave a dangling pointer for
// Active.
Canvas::~Canvas() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::Active() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->isActiveAndEnabled() && !c->gameObject()->destroyed() && c->isRoot()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enabledSerial_ < b->enabledSerial_;
    });
    return out;
}

// Each canvas met on the way up replaces the last, so the outermost wins; obj itself counts, and
// null gives nullptr.
Canvas* Canvas::Of(const GameObject* obj) {
    Canvas* found = nullptr;
    for (const GameObject* o = obj; o; o = o->parentObject())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace eng
