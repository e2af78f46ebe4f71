/*
 * Exercises the home screen in a freshly loaded UI: the marks on its daily and shop buttons, the
 * counting of login days, the start of a run, and what keys do on the menu, under popups and
 * during a run. Tests change the player data or the device clock, run frames, and read back
 * panels, data and captured sounds. Those that need a run have LoadUi add a GameplayController.
 * Quit requests, input and pauses are kept outside the scene, so the test that loads many scenes
 * resets them between cases.
 */
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/application.h"
#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/gameplay_controller.h"
#include "platform/core/game_object.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/pause_panel.h"
#include "ui/panels/quit_popup.h"
#include "ui/panels/setting_popup.h"
#include "platform/ui/event_system.h"
#include "platform/ui/key_navigation.h"
#include "platform/core/app_pause.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "ui/widgets/notifi_btn.h"
#include "ui_test_fixture.h"

using namespace eng;

namespace {

using Status = SaveDataItem::ItemStatus;

// Builds a record that differs only in what the mark depends on: its status and how it is
// unlocked.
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
    // One unlocked daily item is enough, even beside a claimed one. Claimed and used items don't
    // count, nor does an unlocked item of another unlock type, and an empty collection leaves the
    // mark off.
    for (const Case& c : {Case{{Entry(1, Status::HasUnlocked, D), Entry(2, Status::HasClaim, D)}, true},
                          Case{{Entry(1, Status::HasClaim, D), Entry(2, Status::HasUsed, D)}, false},
                          Case{{Entry(1, Status::HasUnlocked, ItemUnlockType::Level)}, false}, Case{{}, false}}) {
        // The whole collection is replaced, so nothing carries over between cases, and the mark is
        // refreshed by a direct call instead of waiting for the menu to do it.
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
    // 299 and 300 seconds sit on either side of the five minutes, which shows that the limit
    // itself already counts as passed.
    for (Case c : {Case{-1, true}, Case{299, false}, Case{300, true}, Case{3600, true}}) {
        SCOPED_TRACE(c.secondsAgo);
        // A stored zero means the gold was never taken. It is written before the scene loads, so
        // the new menu starts out with it.
        Data()->playerData.timeCdWatchAds = c.secondsAgo < 0 ? 0 : DeviceClock::UnixSeconds() - c.secondsAgo;
        HomeScreenPanel* home = LoadUi()->homeScreenPanel;  // a fresh scene each time
        EXPECT_EQ(home->shopBtn->IsOnNotifiIcon(), c.on);
    }
}

TEST_F(UiTest, ADayChangeWhileTheMenuIsOpenCountsOneLoginDay) {
    HomeScreenPanel* home = LoadUi()->homeScreenPanel;
    int rules = 0;
    // Counts runs of the daily rule, so the test can tell one run per day change from one per
    // frame.
    DataManager::onDailyItemsUpdated.Add([&] { ++rules; });
    int count = Data()->playerData.dayLoginCount;
    Frames(3);
    EXPECT_EQ(rules, 0);

    // A full day moves the date on by exactly one, whatever the hour. Five frames follow, so a
    // menu that counted the same change again on a later frame would be caught.
    DeviceClock::AddSeconds(24 * 3600);
    Frames(5);
    EXPECT_EQ(Data()->playerData.dayLoginCount, count + 1);
    EXPECT_EQ(Data()->playerData.lastDayLogin, TODAY + 1);
    EXPECT_EQ(rules, 1);

    // Not while the menu is closed.
    home->Hide();
    DeviceClock::AddSeconds(24 * 3600);
    Frames(3);
    // The date has now moved two days in all, yet the count stays at one more than at the start,
    // because the second change came with the menu hidden.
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
    // Drops the sounds of loading, so the clip counts below start from the press.
    Trace::ClearCaptured();

    // Looked up by its path as well as by the field, so a renamed or moved button fails here.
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
    // The handler is called directly because the menu is already hidden. The tap total rises to
    // two while the start sound stays at one, so the second call did not start another run.
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 2);
    EXPECT_EQ(CountClip(SoundController::START_GAME), 1);
}

// One model for every key and pad: what a key does depends on what the screen shows.
TEST_F(StartButtonTest, KeysDoWhatTheShownScreenOffers) {
    using K = Input::Key;
    // The situations a key can meet; the switch below brings each about from a freshly loaded menu
    // before the key under test is pressed.
    enum class Screen { Home, HomeAsked, Settings, Run, Paused, Win };
    struct Case {
        const char* what;
        Screen screen;
        K key;
        // after the key:
        bool playing, paused, asked, settings, quits;
    };
    // The five flags are the whole expected state after the key, not just what changed. In "asked,
    // Enter quits" the setup presses Escape to open the question; Enter then requests the quit
    // while the popup is still showing, so asked and quits are both true.
    const Case cases[] = {
        {"home, Escape asks first", Screen::Home, K::Escape, false, false, true, false, false},
        {"home, Enter plays", Screen::Home, K::Enter, true, false, false, false, false},
        {"home, Space plays", Screen::Home, K::Space, true, false, false, false, false},
        {"home, Start plays", Screen::Home, K::Pause, true, false, false, false, false},
        {"asked, Escape again stays", Screen::HomeAsked, K::Escape, false, false, false, false, false},
        {"asked, Enter quits", Screen::HomeAsked, K::Enter, false, false, true, false, true},
        {"popup, Escape closes it only", Screen::Settings, K::Escape, false, false, false, false, false},
        {"settings, Enter presses its main button: close", Screen::Settings, K::Enter, false, false, false, false, false},
        {"run, Escape pauses", Screen::Run, K::Escape, true, true, false, false, false},
        {"run, Start pauses", Screen::Run, K::Pause, true, true, false, false, false},
        {"run, Enter does nothing", Screen::Run, K::Enter, true, false, false, false, false},
        {"paused, Escape resumes", Screen::Paused, K::Escape, true, false, false, false, false},
        {"paused, Enter presses RESUME", Screen::Paused, K::Enter, true, false, false, false, false},
        {"paused, Start resumes", Screen::Paused, K::Pause, true, false, false, false, false},
        {"won, Escape neither quits nor asks", Screen::Win, K::Escape, false, false, false, false, false},
    };
    // The key is queued before BeginFrame so that the frame that follows sees it; the pointer
    // stays up, so only the key acts.
    auto press = [](K key) {
        Input::PressKey(key);
        Input::BeginFrame(false, {0, 0});
        Frame();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before loading, or a quit request or a pause from the previous case would decide
        // this one.
        Application::Reset();
        Input::Reset();
        AppPause::Reset();
        UIController* ui = LoadUi(AddGameplay);
        GameplayController* gc = GameplayController::Instance();
        switch (c.screen) {
            case Screen::Home: break;
            case Screen::HomeAsked: press(K::Escape); break;
            case Screen::Settings: Click(ui->homeScreenPanel->settingBtn); break;
            case Screen::Run: Click(ui->homeScreenPanel->startBtn); break;
            case Screen::Paused:
                Click(ui->homeScreenPanel->startBtn);
                // Paused through the panel and not with Escape, so these cases don't rest on the
                // key they test.
                ui->pausePanel->Pause();
                break;
            case Screen::Win:
                // A won run is set up by hand: the menu is hidden and the run marked finished,
                // without playing one. That leaves isPlaying false, as the case expects.
                ui->homeScreenPanel->Hide();
                gc->hasFinish = true;
                break;
        }
        // Makes sure the setup asked for no quit, so one found below comes from the key.
        ASSERT_FALSE(Application::quitRequested());
        press(c.key);
        EXPECT_EQ(gc->isPlaying, c.playing);
        EXPECT_EQ(ui->pausePanel->paused(), c.paused);
        EXPECT_EQ(AppPause::held(PauseCause::Player), c.paused);
        EXPECT_EQ(ui->quitPopup->IsShowing(), c.asked);
        EXPECT_EQ(ui->settingPopup->IsShowing(), c.settings);
        EXPECT_EQ(Application::quitRequested(), c.quits);
        if (c.playing) {
            EXPECT_FALSE(ui->homeScreenPanel->IsShowing());
        }
    }
    // The last case leaves its state behind as well, so it is cleared for the tests that follow.
    Application::Reset();
    AppPause::Reset();
}

// True when exactly these panels show, in whatever order; one extra or one missing makes it false.
// The names are taken by value because they are sorted here.
bool ShowingOnly(UIController* ui, std::vector<std::string> names) {
    auto showing = ui->ShowingPanelNames();
    std::sort(showing.begin(), showing.end());
    std::sort(names.begin(), names.end());
    return showing == names;
}

// Arrows show a focus, move it between the buttons a click could reach, and Enter presses it.
TEST_F(StartButtonTest, ArrowsMoveAVisibleFocusThatEnterPresses) {
    UIController* ui = LoadUi(AddGameplay);
    KeyNavigation& nav = Engine::System<EventSystem>().navigation();
    auto press = [](Input::Key key) {
        Input::PressKey(key);
        Input::BeginFrame(false, {0, 0});
        Frame();
    };
    EXPECT_EQ(nav.Focused(), nullptr) << "no focus until a key asks for it";
    press(Input::Key::Down);
    EXPECT_EQ(nav.Focused(), ui->homeScreenPanel->startBtn) << "the first arrow shows it on the main button";
    press(Input::Key::Up);
    // Which button lies above depends on the layout, so the test asks only that there is one and
    // that it isn't the start button.
    Button* above = nav.Focused();
    ASSERT_NE(above, nullptr);
    EXPECT_NE(above, ui->homeScreenPanel->startBtn);
    press(Input::Key::Enter);
    EXPECT_FALSE(GameplayController::Instance()->isPlaying) << "Enter pressed the focused button, not PLAY";
    EXPECT_FALSE(ShowingOnly(ui, {"HomeScreenPanel", "TopbarPanel"})) << "what it opens shows";
    press(Input::Key::Escape);  // and the back key closes it
    // Being back to these two panels shows that Escape closed what Enter opened and did not raise
    // the quit question.
    EXPECT_TRUE(ShowingOnly(ui, {"HomeScreenPanel", "TopbarPanel"}));

    // Under a popup only its own buttons can be reached.
    Click(ui->homeScreenPanel->settingBtn);
    ASSERT_TRUE(ui->settingPopup->IsShowing());
    // Goes in all four directions, so a focus that could leave the popup by one side would land on
    // a menu button and fail the path check.
    for (Input::Key k : {Input::Key::Down, Input::Key::Left, Input::Key::Up, Input::Key::Right, Input::Key::Down}) {
        press(k);
        ASSERT_NE(nav.Focused(), nullptr);
        EXPECT_TRUE(nav.Focused()->gameObject()->Path().find("SettingPopup") != std::string::npos)
            << nav.Focused()->gameObject()->Path();
    }
    // A press of the pointer hides the focus again.
    Input::BeginFrame(true, {0, 0});
    Frame();
    // The release gets its own frame, so the pointer isn't left held down when the focus is
    // checked.
    Input::BeginFrame(false, {0, 0});
    Frame();
    EXPECT_EQ(nav.Focused(), nullptr);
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
    // On the home screen Escape is the home screen's, not a pause: it asks, and again says no.
    press(Input::Key::Escape);
    EXPECT_FALSE(pause->paused());
    EXPECT_TRUE(ui->quitPopup->IsShowing());
    press(Input::Key::Escape);
    EXPECT_FALSE(ui->quitPopup->IsShowing());
    EXPECT_FALSE(Application::quitRequested());

    Click(ui->homeScreenPanel->startBtn);
    ASSERT_TRUE(GameplayController::Instance()->isPlaying);
    press(Input::Key::Escape);
    EXPECT_TRUE(pause->paused());
    EXPECT_TRUE(AppPause::held(PauseCause::Player));
    EXPECT_TRUE(pause->panel->activeInHierarchy());
    EXPECT_FALSE(Application::quitRequested());

    double before = Time::time();
    // Half a second of frames passes; the comparison is exact because a paused clock must not
    // advance at all.
    Frames(30);
    EXPECT_EQ(Time::time(), before);  // the run stands still
    press(Input::Key::Escape);  // a second Escape resumes, as a phone's back key does
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(pause->paused());
    EXPECT_FALSE(AppPause::paused());
    // Pauses once more, so that resuming by the button is tested apart from resuming by the key.
    press(Input::Key::Escape);
    ASSERT_TRUE(pause->paused());

    Click(pause->resumeBtn);  // the interface takes the press while the game stands still
    EXPECT_FALSE(pause->paused());
    EXPECT_FALSE(AppPause::paused());
    EXPECT_FALSE(pause->panel->activeInHierarchy());
    Frames(2);
    // Compared with the time taken at the first pause: the clock moves again, and the run is still
    // the same one, not ended by the pauses.
    EXPECT_GT(Time::time(), before);
    EXPECT_TRUE(GameplayController::Instance()->isPlaying);
}

}  // namespace
