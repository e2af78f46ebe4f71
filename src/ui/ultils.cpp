/*
 * Pads numbers, scales buttons in, out and in a pulse, and builds the store address. The functions
 * are static and keep no state, but the tweens go on after the call has returned.
 */
#include "ui/ultils.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

using namespace eng;

namespace {
constexpr const char* APPLICATION_ID = "com.tiptoe.game";
}  // namespace

// Pads to two digits: 7 gives "07", while 12 stays "12".
std::string Ultils::FormatNum(int value) {
    if (value > 9) return std::to_string(value);
    return "0" + std::to_string(value);
}

void Ultils::ShowBtn(Transform* btn) {
    if (!btn) return;
    btn->gameObject()->SetActive(true);
    btn->localScale = {0, 0, 0};
    Tweens::Scale(btn, 1.2f, 0.2f)->OnComplete([btn] { Tweens::Scale(btn, 1, 0.1f); });
}

void Ultils::HideBtn(Transform* btn, std::function<void()> callBack) {
    if (!btn) return;
    btn->localScale = {1, 1, 1};
    // The completion only runs while the object lives, so btn is still good there.
    Tweens::Scale(btn, 1.2f, 0.2f)->OnComplete([btn, callBack = std::move(callBack)] {
        // Started from the first tween's completion, so the shrink begins at 1.2. The callback
        // runs while the object is still on.
        Tweens::Scale(btn, 0, 0.1f)->OnComplete([btn, callBack] {
            if (callBack) callBack();
            btn->gameObject()->SetActive(false);
        });
    });
}

void Ultils::ReadyBtn(Button* btn) {
    if (!btn) return;
    Transform* t = btn->transform();
    if (btn->interactable()) {
        Tweens::Scale(t, 0.9f, 1)->SetLoops(-1, LoopType::Yoyo);
    } else {
        Tweens::Kill(t);
        // A stopped pulse can leave the scale anywhere between 0.9 and 1, so full size is put
        // back.
        t->localScale = {1, 1, 1};
    }
}

std::string Ultils::GetUrlGameOnStore() {
    std::string url = "market://details?id=";
    return url += APPLICATION_ID;
}
