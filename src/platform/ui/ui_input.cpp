#include "platform/ui/ui_input.h"
#include "platform/core/object_handle.h"
#include "platform/ui/input_field.h"

namespace eng {

namespace {
Weak<InputField> focused;
}  // namespace

InputField* UIInput::Focused() {
    InputField* f = focused.Get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UIInput::SetFocus(InputField* field) {
    InputField* old = focused.Get();
    if (old == field) return;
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
    if (field && focused.Get() == field) SetFocus(nullptr);
}

}  // namespace eng
