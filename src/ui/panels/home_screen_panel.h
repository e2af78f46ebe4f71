#pragma once
#include "ui/base_panel.h"

namespace eng { class Button; }
class NotifiBtn;

// The menu over the street: start, daily rewards, collection, store, settings.
class HomeScreenPanel : public BasePanel {
public:
    NotifiBtn* dailyRewardBtn = nullptr;
    NotifiBtn* collectionBtn = nullptr;
    NotifiBtn* shopBtn = nullptr;
    eng::Button* startBtn = nullptr;
    eng::Button* settingBtn = nullptr;

    // The store mark goes on once the free gold can be taken again.
    void Show() override;
    void SetNotifiDailyBtn();

    void OnBtnDailyRewardClicked();
    void OnBtnCollectionClicked();
    void OnBtnShopClicked();
    void OnBtnStartClicked();
    void OnBtnSettingClicked();

    void OnCreate() override;
    void Start() override;
    // A local day that changes while the menu is open counts as a new login day.
    void Update() override;
};
