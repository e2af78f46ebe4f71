#pragma once
#include "platform/core/behaviour.h"

class Button;
class GameObject;
class Image;
class Text;

// One row of the daily reward list. The bar's parent is the row's progress group.
class DailyReward : public Behaviour {
public:
    Image* processImg = nullptr;
    Image* rewardImg = nullptr;
    Text* dayTxt = nullptr;
    Text* itemNameTxt = nullptr;
    Button* btn = nullptr;  // the row's own button, found when the row wakes
    GameObject* adsIcon = nullptr;
    GameObject* checkedIcon = nullptr;

    void Awake() override;
};
