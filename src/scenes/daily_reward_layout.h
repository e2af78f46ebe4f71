#pragma once

class DailyRewardPopup;
namespace eng { class Transform; }

// The daily reward popup's object tree and its row template, built hidden under the canvas.
class DailyRewardLayout {
public:
    static constexpr const char* ROW_TEMPLATE = "UI/DailyReward";
    static DailyRewardPopup* Build(eng::Transform* parent);
};
