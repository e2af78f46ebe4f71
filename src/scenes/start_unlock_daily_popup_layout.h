#pragma once

class StartUnlockDailyPopup;
namespace eng { class Transform; }

// The login-day popup's object tree, built hidden under the interface canvas.
class StartUnlockDailyPopupLayout {
public:
    static StartUnlockDailyPopup* Build(eng::Transform* parent);
};
