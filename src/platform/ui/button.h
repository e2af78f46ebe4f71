#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/pointer_down_handler.h"
#include "platform/ui/ui_event.h"

namespace eng {

// A clickable element: clicked when a press and its release both land on it (or its children)
// as the topmost hit target. Its look (and that of everything below it) is dimmed while not
// interactable and darker and a little smaller while pressed.
class Button : public Behaviour, public PointerClickHandler, public PointerDownHandler {
public:
    UiEvent<> onClick;
    // Escape (a phone's back key) clicks the topmost such button on screen, paused or not.
    bool clickedByBack = false;
    // The panel's main button: Enter, Space or a pad's A clicks the topmost such button on screen.
    bool clickedByConfirm = false;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool pressed() const { return pressed_; }

    // The look the interface applies to this element's subtree.
    Color StateTint() const;
    float StateScale() const;

    void OnPointerClick(PointerEvent* eventData) override;
    void OnPointerDown(PointerEvent* eventData) override;
    void OnPointerUp(PointerEvent* eventData) override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace eng
