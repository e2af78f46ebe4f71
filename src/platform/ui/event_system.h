#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"
#include "platform/core/object_handle.h"
#include "platform/core/vector2.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/pointer_event.h"
#include <cstdint>
#include <functional>

namespace eng {

class GameObject;
class DragHandler;
class PointerClickHandler;
class PointerDownHandler;
class ScrollHandler;

// Delivers the primary pointer to the interface before Update: presses and releases to the
// topmost hit target's handlers, a click when the release lands on the handler the press
// did, and drags. The game still reads the same pointer through Input.
class EventSystem : public EngineSystem {
public:
    // Canvas units the pointer must travel while held before a drag starts.
    static constexpr float DRAG_THRESHOLD = 20;

    // While this says so (an advertisement covers the screen), the interface gets no pointer.
    // Set by the session that drives the run.
    std::function<bool()> inputBlocked;

    SystemOrder Order() const override { return SystemOrder::InterfaceEvents; }
    void EarlyUpdate() override;
    // While only the player's pause holds the game, the interface still gets the pointer (resume).
    void WhileFrozen(float realDt) override;

    // The object of the topmost hit target under a screen pixel, or nullptr.
    GameObject* CastRayObject(Vector2 screenPx) const;
    // Whether the current press started over an interface element.
    bool pressOverUi() const { return pressOverUi_; }
    bool dragging() const { return dragging_; }
    // The keys' model of the interface; they act with the pointer, in the same phase.
    KeyNavigation& navigation() { return nav_; }

private:
    void Press(Vector2 pos);
    void Hold(Vector2 pos);
    void Release(Vector2 pos);
    void Cancel();  // ends a press without a click
    void Scroll(Vector2 pos, Vector2 notches);
    void Reset();

    template <class H> struct Target {
        H* handler = nullptr;
        ObjectHandle object;
        H* Get() const;
    };
    Target<PointerDownHandler> press_;
    Target<PointerClickHandler> click_;
    Target<DragHandler> drag_;
    PointerEvent data_;
    Vector2 lastPos_;
    bool pressing_ = false;
    bool dragging_ = false;
    bool pressOverUi_ = false;
    uint64_t wheelFrame_ = 0;  // the input frame whose wheel was handled
    KeyNavigation nav_;
};

}  // namespace eng
