/*
 * Remembers which input field has the focus and sends typed text to it. Focused hides a field that
 * is not active, so typing then does nothing.
 */
#include "platform/ui/ui_input.h"
#include "platform/core/engine_context.h"
#include "platform/core/object_handle.h"
#include "platform/ui/input_field.h"

namespace eng {

namespace {
struct State {
    Weak<InputField> focused;
};
const EngineContext::Slot<State> state;
}  // namespace

InputField* UIInput::Focused() {
    InputField* f = state.Get().focused.Get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UIInput::SetFocus(InputField* field) {
    auto& focused = state.Get().focused;
    InputField* old = focused.Get();
    if (old == field) return;
    // Replaced before EndEdit runs, so a call back into Unfocus for the old field would find the
    // focus moved and stop there.
    focused = Weak<InputField>(field);
    if (old) old->EndEdit();
}

void UIInput::FeedText(const std::string& utf8) {
    if (InputField* f = Focused()) f->Insert(utf8);
}

void UIInput::Backspace() {
    if (InputField* f = Focused()) f->DeleteBack();
}

void UIInput::Enter() {
    if (Focused()) SetFocus(nullptr);
}

void UIInput::Unfocus(InputField* field) {
    if (field && state.Get().focused.Get() == field) SetFocus(nullptr);
}

}  // namespace eng
