#pragma once
#include "platform/core/behaviour.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One row of the daily reward list. The bar's parent is the row's progress group.
class DailyReward : public eng::Behaviour {
public:
    eng::Image* processImg = nullptr;
    eng::Image* rewardImg = nullptr;
    eng::Text* dayTxt = nullptr;
    eng::Text* itemNameTxt = nullptr;
    eng::Button* btn = nullptr;  // the row's own button, found when the row wakes
    eng::GameObject* adsIcon = nullptr;
    eng::GameObject* checkedIcon = nullptr;

    void OnCreate() override;
};
