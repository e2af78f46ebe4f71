/*
 * Shows a message and counts its time down in Update until the object switches itself off. A new
 * Show replaces the text and refills the time.
 */
#include "ui/widgets/toast.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

using namespace eng;

void Toast::Show(const std::string& text) {
    if (label) label->text = text;
    left_ = SHOW_SECONDS;
    SetAlpha(1);
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    Trace::Emit("toast", {{"text", text}});
}

bool Toast::IsShowing() const { return gameObject()->activeInHierarchy() && left_ > 0; }

void Toast::Update() {
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    // Full until the last 0.3 seconds, then fading: 0.15 seconds left gives 0.5.
    SetAlpha(std::min(1.f, left_ / FADE_SECONDS));
}

void Toast::SetAlpha(float a) {
    if (label) label->color.a = a;
    // The background stays slightly see-through even at full alpha.
    if (background) background->color.a = a * 0.92f;
}
