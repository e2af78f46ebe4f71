/*
 * Tracks the interactable and pressed flags, derives tint and scale from them, and invokes onClick
 * only while the button is interactable, active and enabled.
 */
#include "platform/ui/button.h"

namespace eng {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Otherwise a press held at this moment would show again once the button is re-enabled.
    if (!on) pressed_ = false;
}

Color Button::StateTint() const {
    if (!interactable_) return {0.6f, 0.6f, 0.6f, 0.85f};
    if (pressed_) return {0.8f, 0.8f, 0.8f, 1};
    return Color::white();
}

float Button::StateScale() const { return interactable_ && pressed_ ? 0.95f : 1.f; }

void Button::OnPointerClick(PointerEvent*) {
    if (!interactable_ || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnPointerDown(PointerEvent*) {
    if (interactable_) pressed_ = true;
}

void Button::OnPointerUp(PointerEvent*) { pressed_ = false; }

void Button::OnDisable() { pressed_ = false; }

}  // namespace eng
