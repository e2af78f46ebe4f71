#pragma once
#include "ui/base_panel.h"

namespace eng { class Button; }

// Asks, at a few milestones after a win, for a rating on the store; rating ends the question for good.
class RateUsPopup : public BasePanel {
public:
    static constexpr float NO_THANKS_AFTER = 1;  // real seconds

    eng::Button* rateUsBtn = nullptr;    // its parent is the box that pops in
    eng::Button* noThanksBtn = nullptr;

    void Show() override;
    void Hide() override;
    void OnRateUs();

    void OnCreate() override;
};
