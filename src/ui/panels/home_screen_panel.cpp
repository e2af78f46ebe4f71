/*
 * Opens the other panels from the home screen, starts the run, and keeps the login-day count and
 * the notification marks. Update notices a new day and passes it to the data manager, whose
 * collection entries then decide the daily button's mark. Buttons, panels and the enemy may be
 * absent, and each is checked before use.
 */
#include "ui/panels/home_screen_panel.h"

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "gameplay/enermy.h"
#include "gameplay/gameplay_controller.h"
#include "platform/core/device_clock.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "ui/panels/daily_reward_popup.h"
#include "ui/panels/setting_popup.h"
#include "ui/panels/skin_panel.h"
#include "ui/panels/store_panel.h"
#include "ui/ui_controller.h"
#include "ui/widgets/notifi_btn.h"

using namespace eng;


namespace {
constexpr int64_t FREE_GOLD_WAIT = 300;  // seconds between two free gold rewards in the store

void Tap() { SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP); }

// A template, so it binds any button type that has an onClick; a button missing from the layout is
// skipped.
template <class B, class F>
void Bind(B* btn, F fn) {
    if (btn) btn->onClick.AddListener(fn);
}
}  // namespace

void HomeScreenPanel::OnCreate() {
    Bind(dailyRewardBtn, [this] { OnBtnDailyRewardClicked(); });
    Bind(collectionBtn, [this] { OnBtnCollectionClicked(); });
    Bind(shopBtn, [this] { OnBtnShopClicked(); });
    Bind(startBtn, [this] { OnBtnStartClicked(); });
    Bind(settingBtn, [this] { OnBtnSettingClicked(); });
}

void HomeScreenPanel::Start() { DataManager::Instance()->UpdateDailyRewardItem(); }

void HomeScreenPanel::Show() {
    BasePanel::Show();
    int64_t now = DeviceClock::UnixSeconds();
    // The mark lights once 300 seconds have passed since the stored time: stored at 1000, it is
    // due from 1300 on. This call only turns the mark on.
    if (DataManager::Instance()->playerData.timeCdWatchAds + FREE_GOLD_WAIT - now <= 0 && shopBtn) shopBtn->SetNotifi(true);
}

void HomeScreenPanel::SetNotifiDailyBtn() {
    if (!dailyRewardBtn) return;
    // One earned but unclaimed login item is enough to light the mark; with none it is switched
    // off.
    bool waiting = false;
    for (const SaveDataItem& e : DataManager::Instance()->playerData.collections)
        waiting = waiting || (e.unlockType == ItemUnlockType::DailyLogin && e.status == SaveDataItem::ItemStatus::HasUnlocked);
    dailyRewardBtn->SetNotifi(waiting);
}

void HomeScreenPanel::Update() {
    DataManager* dm = DataManager::Instance();
    int today = DeviceClock::Now().dayOfYear;
    // Runs each frame, so the day is stored at once and the count rises a single time per change
    // of day. Missed days do not reset the count.
    if (dm->playerData.lastDayLogin == today) return;
    dm->playerData.lastDayLogin = today;
    dm->playerData.dayLoginCount += 1;
    // Must follow the increment, so that items due on the new count are considered.
    dm->UpdateDailyRewardItem();
}

void HomeScreenPanel::OnBtnDailyRewardClicked() {
    Tap();
    if (auto* p = UIController::Instance()->dailyRewardPopup) p->Show();
}

void HomeScreenPanel::OnBtnCollectionClicked() {
    Tap();
    if (auto* p = UIController::Instance()->skinPanel) p->Show();
}

void HomeScreenPanel::OnBtnShopClicked() {
    Tap();
    if (auto* p = UIController::Instance()->storePanel) p->Show();
}

void HomeScreenPanel::OnBtnSettingClicked() {
    Tap();
    if (auto* p = UIController::Instance()->settingPopup) p->Show();
}

void HomeScreenPanel::OnBtnStartClicked() {
    Tap();
    GameplayController* gc = GameplayController::Instance();
    // A second press while a run is on must not start it again. The flag is set before
    // OnStartGame, so code called from there already sees a run in progress.
    if (gc->isPlaying) return;
    gc->isPlaying = true;
    gc->OnStartGame();
    if (gc->enermy) gc->enermy->SetAnimation("hide", false);
    Hide();
}
