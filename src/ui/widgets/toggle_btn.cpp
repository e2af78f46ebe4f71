/*
 * Holds one on/off state and shows it by switching two sets of objects. A press flips the state,
 * tells the listeners, then updates the look.
 */
#include "ui/widgets/toggle_btn.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

using namespace eng;

void ToggleBtn::OnCreate() {
    btn = GetComponent<Button>();
    if (btn) btn->onClick.AddListener([this] { OnClick(); });
}

void ToggleBtn::IsEnable(bool value) {
    isEnable = value;
    onEnableChange.Invoke(value);
}

void ToggleBtn::SetEnable(bool enable) {
    isEnable = enable;
    for (GameObject* go : offs)
        if (go) go->SetActive(!enable);
    for (GameObject* go : ons)
        if (go) go->SetActive(enable);
}

void ToggleBtn::OnClick() {
    isEnable = !isEnable;
    // The state is flipped before this call, so a handler that asks IsEnable gets the new value.
    if (onEnableChange.listenerCount() > 0) onEnableChange.Invoke(isEnable);
    // A handler may have changed the state; the look follows what is held now.
    SetEnable(isEnable);
}
