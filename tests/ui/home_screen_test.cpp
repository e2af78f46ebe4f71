#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/application.h"
#include <string>
#include <vector>

#include "gameplay/gameplay_controller.h"
#include "platform/core/game_object.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/pause_panel.h"
#include "platform/core/app_pause.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "ui/widgets/notifi_btn.h"
#include "ui_test_fixture.h"

using namespace eng;

namespace {

using Status = SaveDataItem::ItemStatus;

SaveDataItem Entry(int id, Status status, ItemUnlockType unlock) {
    SaveDataItem e;
    e.SetData(id, "item_" + std::to_string(id), "Item " + std::to_string(id), status, ItemType::PlayerSkin, unlock);
    return e;
}

TEST_F(UiTest, DailyMarkShowsADailyItemWaitingToBeClaimed) {
    struct Case {
        std::vector<SaveDataItem> entries;
        bool on;
    };
    HomeScreenPanel* home = LoadUi()->homeScreenPanel;
    const auto D = ItemUnlockType::DailyLogin;
    for (const Case& c : {Case{{Entry(1, Status::HasUnlocked, D), Entry(2, Status::HasClaim, D)}, true},
                          Case{{Entry(1, Status::HasClaim, D), Entry(2, Status::HasUsed, D)}, false},
                          Case{{Entry(1, Status::HasUnlocked, ItemUnlockType::Level)}, false}, Case{{}, false}}) {
        Data()->playerData.collections = c.entries;
        home->SetNotifiDailyBtn();
        EXPECT_EQ(home->dailyRewardBtn->IsOnNotifiIcon(), c.on) << c.entries.size();
    }
}

TEST_F(UiTest, StoreMarkComesOnOnceFiveMinutesHavePassedSinceTheFreeGold) {
    struct Case {
        int64_t secondsAgo;  // < 0: never taken
        bool on;
    };
    for (Case c : {Case{-1, true}, Case{299, false}, Case{300, true}, Case{3600, true}}) {
        SCOPED_TRACE(c.secondsAgo);
        Data()->playerData.timeCdWatchAds = c.secondsAgo < 0 ? 0 : DeviceClock::UnixSeconds() - c.secondsAgo;
        HomeScreenPanel* home = LoadUi()->homeScreenPanel;  // a fresh scene each time
        EXPECT_EQ(home->shopBtn->IsOnNotifiIcon(), c.on);
    }
}

TEST_F(UiTest, ADayChangeWhileTheMenuIsOpenCountsOneLoginDay) {
    HomeScreenPanel* home = LoadUi()->homeScreenPanel;
    int rules = 0;
    DataManager::onDailyItemsUpdated.Add([&] { ++rules; });
    int count = Data()->playerData.dayLoginCount;
    Frames(3);
    EXPECT_EQ(rules, 0);

    DeviceClock::AddSeconds(24 * 3600);
    Frames(5);
    EXPECT_EQ(Data()->playerData.dayLoginCount, count + 1);
    EXPECT_EQ(Data()->playerData.lastDayLogin, TODAY + 1);
    EXPECT_EQ(rules, 1);

    // Not while the menu is closed.
    home->Hide();
    DeviceClock::AddSeconds(24 * 3600);
    Frames(3);
    EXPECT_EQ(Data()->playerData.dayLoginCount, count + 1);
}

class StartButtonTest : public UiTest {
protected:
    static void AddGameplay() { GameObject::Create("GameplayController")->AddComponent<GameplayController>(); }
};

TEST_F(StartButtonTest, StartsTheRunOnceAndClosesTheMenu) {
    HomeScreenPanel* home = LoadUi(AddGameplay)->homeScreenPanel;
    GameplayController* gc = GameplayController::Instance();
    ASSERT_FALSE(gc->isPlaying);
    Trace::ClearCaptured();

    Button* start = Ui::FindButton("Canvas/HomeScreenPanel/startBtn");
    ASSERT_EQ(start, home->startBtn);
    Click(start);
    EXPECT_TRUE(gc->isPlaying);
    ASSERT_TRUE(gc->curLevelData.has_value());  // OnStartGame took the level on
    EXPECT_EQ(gc->curLevelData->level, Data()->levels[0].level);
    EXPECT_FALSE(home->IsShowing());
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 1);
    EXPECT_EQ(CountClip(SoundController::START_GAME), 1);

    // A second press (say, before the menu has gone) is only a tap.
    home->OnBtnStartClicked();
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 2);
    EXPECT_EQ(CountClip(SoundController::START_GAME), 1);
}

TEST_F(StartButtonTest, SpaceOrEnterPressesPlayAndEscapeLeavesTheGame) {
    struct Case {
        Input::Key key;
        bool starts, quits;
    } cases[] = {{Input::Key::Escape, false, true}, {Input::Key::Space, true, false}, {Input::Key::Enter, true, false}};
    for (Case c : cases) {
        SCOPED_TRACE(int(c.key));
        Application::Reset();
        Input::Reset();
        HomeScreenPanel* home = LoadUi(AddGameplay)->homeScreenPanel;
        Input::PressKey(c.key);
        Input::BeginFrame(false, {0, 0});
        Engine::Frame(1.0 / 60, 1.0 / 60);
        EXPECT_EQ(GameplayController::Instance()->isPlaying, c.starts);
        EXPECT_EQ(home->IsShowing(), !c.starts);
        EXPECT_EQ(Application::quitRequested(), c.quits);
    }
    Application::Reset();
}

TEST_F(StartButtonTest, EscapeDuringARunPausesUnderAPanelUntilResume) {
    UIController* ui = LoadUi(AddGameplay);
    PausePanel* pause = ui->pausePanel;
    ASSERT_NE(pause, nullptr);
    auto press = [](Input::Key key) {
        Input::PressKey(key);
        Input::BeginFrame(false, {0, 0});
        Frame();
    };
    // On the home screen Escape is the home screen's, not a pause.
    Application::Reset();
    press(Input::Key::Escape);
    EXPECT_FALSE(pause->paused());
    Application::Reset();

    Click(ui->homeScreenPanel->startBtn);
    ASSERT_TRUE(GameplayController::Instance()->isPlaying);
    press(Input::Key::Escape);
    EXPECT_TRUE(pause->paused());
    EXPECT_TRUE(AppPause::held(PauseCause::Player));
    EXPECT_TRUE(pause->panel->activeInHierarchy());
    EXPECT_FALSE(Application::quitRequested());

    double before = Time::time();
    Frames(30);
    EXPECT_EQ(Time::time(), before);  // the run stands still
    press(Input::Key::Escape);  // a second Escape resumes, as a phone's back key does
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(pause->paused());
    EXPECT_FALSE(AppPause::paused());
    press(Input::Key::Escape);
    ASSERT_TRUE(pause->paused());

    Click(pause->resumeBtn);  // the interface takes the press while the game stands still
    EXPECT_FALSE(pause->paused());
    EXPECT_FALSE(AppPause::paused());
    EXPECT_FALSE(pause->panel->activeInHierarchy());
    Frames(2);
    EXPECT_GT(Time::time(), before);
    EXPECT_TRUE(GameplayController::Instance()->isPlaying);
}

}  // namespace
