/*
 * Turns the polled pointer into down, up, click, drag and scroll calls on interface components.
 * EarlyUpdate drives a small state machine: Press picks the targets, Hold follows the movement,
 * and Release or Cancel ends the press through Reset. The targets stay fixed for the whole press,
 * but each is looked up again before it is called, because a handler may disable or destroy
 * objects. Keys are handled last, after the pointer.
 */
#include "platform/ui/event_system.h"
#include "platform/core/app_pause.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/pointer_down_handler.h"
#include "platform/ui/scroll_handler.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_input.h"
#include <vector>

namespace eng {

namespace {
// A component that is not a Behaviour has no enabled state of its own, so its object decides
// alone.
bool Live(Component* c) {
    if (!c || !c->gameObject() || !c->gameObject()->activeInHierarchy() || c->gameObject()->destroyed()) return false;
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

// The nearest handler of type H on the object or above it.
template <class H> H* FindHandler(GameObject* from, ObjectHandle* owner) {
    for (GameObject* o = from; o; o = o->parentObject())
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && Live(c.get())) {
                // The handle goes out with the pointer so that Target::Get can later tell whether
                // the object still exists.
                if (owner) *owner = o->handle();
                return h;
            }
    return nullptr;
}

// Builds the draw list anew for each query, so the hit reflects the interface as it is now,
// including changes made by handlers earlier in the frame.
GameObject* HitObject(Vector2 pos) {
    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    Graphic* g = UiDrawList::CastRay(items, pos);
    return g ? g->gameObject() : nullptr;
}
}  // namespace

// The stored pointer may be stale, so it is compared with the object's present components and not
// dereferenced until one matches.
template <class H> H* EventSystem::Target<H>::Get() const {
    GameObject* o = object.Resolve();
    if (!o || !handler || !o->activeInHierarchy() || o->destroyed()) return nullptr;
    // Still one of the object's components, and still live.
    for (auto& c : o->components())
        if (dynamic_cast<H*>(c.get()) == handler) return Live(c.get()) ? handler : nullptr;
    return nullptr;
}

GameObject* EventSystem::CastRayObject(Vector2 screenPx) const { return HitObject(screenPx); }

void EventSystem::EarlyUpdate() {
    Vector2 pos = Input::PointerPosition();
    if (inputBlocked && inputBlocked()) {
        // Blocking in mid-press ends the press without a click, so the handler still gets its
        // OnPointerUp.
        if (pressing_) Cancel();
        lastPos_ = pos;
        return;
    }
    // A tap between two frames arrives as a press and a release in one: both, in that order.
    bool pressed = Input::PointerPressed(), released = Input::PointerReleased(), held = Input::PointerHeld();
    if (pressed) Press(pos);
    else if (held && pressing_) Hold(pos);
    if (released && pressing_) Release(pos);
    else if (!held && !released && pressing_) Cancel();  // the release was missed (input reset)
    lastPos_ = pos;
    // The frame number guards against scrolling twice if this runs again on the same input frame.
    if (Vector2 w = Input::Wheel(); (w.x != 0 || w.y != 0) && Input::FrameNumber() != wheelFrame_) {
        wheelFrame_ = Input::FrameNumber();
        Scroll(pos, w);
    }
    nav_.Handle();
}

// The wheel goes to the nearest scrolling element under the pointer, pressed or not.
void EventSystem::Scroll(Vector2 pos, Vector2 notches) {
    ObjectHandle owner;
    ScrollHandler* h = FindHandler<ScrollHandler>(HitObject(pos), &owner);
    if (!h) return;
    PointerEvent e;
    e.position = pos;
    e.canvasPosition = Canvas::ScreenToCanvas(pos);
    e.scrollDelta = notches;
    h->OnScroll(&e);
}

void EventSystem::WhileFrozen(float) {
    // An advertisement's pause wins when both are held.
    if (AppPause::held(PauseCause::Player) && !AppPause::held(PauseCause::Advertisement)) EarlyUpdate();
}

void EventSystem::Press(Vector2 pos) {
    // A new press while one is open means its release was never seen; the old handlers are closed
    // first.
    if (pressing_) Cancel();
    GameObject* hit = HitObject(pos);
    pressOverUi_ = hit != nullptr;
    press_ = {};
    click_ = {};
    drag_ = {};
    // The three searches climb separately and may stop at different objects: a press on a button
    // inside a scrolling list can find its click on the button and its drag on the list.
    press_.handler = FindHandler<PointerDownHandler>(hit, &press_.object);
    click_.handler = FindHandler<PointerClickHandler>(hit, &click_.object);
    drag_.handler = FindHandler<DragHandler>(hit, &drag_.object);

    // A press anywhere but on the focused field ends its editing.
    if (InputField* f = UIInput::Focused(); f && static_cast<PointerDownHandler*>(f) != press_.handler)
        UIInput::SetFocus(nullptr);

    pressing_ = true;
    dragging_ = false;
    data_ = {};
    data_.position = data_.pressPosition = pos;
    data_.canvasPosition = Canvas::ScreenToCanvas(pos);
    // For a tap within one frame, Release follows at once and its delta comes out as zero.
    lastPos_ = pos;
    if (auto* h = press_.Get()) h->OnPointerDown(&data_);
}

void EventSystem::Hold(Vector2 pos) {
    data_.delta = pos - lastPos_;
    data_.position = pos;
    Vector2 canvasPos = Canvas::ScreenToCanvas(pos);
    data_.canvasDelta = canvasPos - data_.canvasPosition;
    data_.canvasPosition = canvasPos;
    DragHandler* d = drag_.Get();
    // The drag target is gone: no OnEndDrag will follow, but the press and its click stay open.
    if (!d) {
        dragging_ = false;
        return;
    }
    if (!dragging_) {
        // Measured from the press point, not from the last frame, so slow movement adds up. At
        // scale 0.5 the 20 units are 10 screen pixels.
        Vector2 moved = canvasPos - Canvas::ScreenToCanvas(data_.pressPosition);
        if (moved.Magnitude() < DRAG_THRESHOLD) return;
        dragging_ = true;
        data_.dragging = true;
        d->OnBeginDrag(&data_);
        // Dragging something else than what was pressed cancels the press and its click.
        if (press_.object != drag_.object) {
            if (auto* h = press_.Get()) h->OnPointerUp(&data_);
            press_ = {};
        }
        if (click_.object != drag_.object) click_ = {};
        // OnBeginDrag or OnPointerUp may have removed the drag target, so it is looked up again.
        if (!(d = drag_.Get())) return;
    }
    d->OnDrag(&data_);
}

void EventSystem::Release(Vector2 pos) {
    data_.delta = pos - lastPos_;
    data_.position = pos;
    Vector2 canvasPos = Canvas::ScreenToCanvas(pos);
    data_.canvasDelta = canvasPos - data_.canvasPosition;
    data_.canvasPosition = canvasPos;
    if (auto* h = press_.Get()) h->OnPointerUp(&data_);
    if (auto* c = click_.Get()) {
        // A click needs the release on the same handler, as the topmost target there.
        GameObject* hit = HitObject(pos);
        ObjectHandle owner;
        // Comparing both the handler and its object rejects a release over another element, or
        // under something that now covers the pressed one.
        if (FindHandler<PointerClickHandler>(hit, &owner) == c && owner == click_.object) c->OnPointerClick(&data_);
    }
    if (dragging_)
        if (auto* d = drag_.Get()) d->OnEndDrag(&data_);
    // Comes last, so dragging() still reads true inside the click and end-drag handlers of a drag.
    Reset();
}

void EventSystem::Cancel() {
    if (auto* h = press_.Get()) h->OnPointerUp(&data_);
    if (dragging_)
        if (auto* d = drag_.Get()) d->OnEndDrag(&data_);
    Reset();
}

// pressOverUi_ is left alone and keeps its answer until the next press.
void EventSystem::Reset() {
    press_ = {};
    click_ = {};
    drag_ = {};
    pressing_ = false;
    dragging_ = false;
}

}  // namespace eng
