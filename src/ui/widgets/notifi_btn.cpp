/*
 * Uses the button's first child as its mark; with no child, SetNotifi does nothing.
 */
#include "ui/widgets/notifi_btn.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

using namespace eng;

void NotifiBtn::OnCreate() {
    Button::OnCreate();
    Transform* mark = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    notifiIcon = mark ? mark->gameObject() : nullptr;
    if (notifiIcon) notifiIcon->SetActive(false);
}

void NotifiBtn::SetNotifi(bool isActive) {
    if (notifiIcon) notifiIcon->SetActive(isActive);
}

// Also false while a parent is hidden, even if the mark itself is on.
bool NotifiBtn::IsOnNotifiIcon() const { return notifiIcon && notifiIcon->activeInHierarchy(); }
