/*
 * Clicks the switches of the settings popup and checks that each change reaches the player record,
 * the sound and the switch's own look. Most tests store a record, load the UI and open the popup
 * from the home screen; the last one drives a bare ToggleBtn without any popup. Sound is judged by
 * counting traced events, so the trace has to be cleared wherever a count should start again.
 */
#include "ui_test_fixture.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/setting_popup.h"
#include "ui/widgets/toggle_btn.h"

using namespace eng;

namespace {
class SettingTest : public UiTest {
protected:
    // The record is stored before loading because the switches take their values from it. The
    // trace is cleared last, so the tap that opened the popup is not counted.
    SettingPopup* Open(const PlayerData& record) {
        StoreRecord(record);
        UIController* ui = LoadUi();
        Click(ui->homeScreenPanel->settingBtn);
        EXPECT_TRUE(ui->settingPopup->IsShowing());
        Trace::ClearCaptured();
        return ui->settingPopup;
    }
    // Picture and property must agree: the first "on" object and the first "off" object are
    // opposites, and IsEnable matches them. Further objects in the lists are not looked at.
    static bool Shows(ToggleBtn* t, bool on) {
        return t->ons[0]->activeSelf() == on && t->offs[0]->activeSelf() == !on && t->IsEnable() == on;
    }
};

TEST_F(SettingTest, SwitchesOpenWithTheRecordsValues) {
    PlayerData rec;
    rec.music = false;
    rec.sound = true;
    rec.vibrations = false;
    SettingPopup* p = Open(rec);
    EXPECT_TRUE(Shows(p->toggleBgm, false));
    EXPECT_TRUE(Shows(p->toggleSfx, true));
    EXPECT_TRUE(Shows(p->toggleVib, false));
}

TEST_F(SettingTest, SoundEffectsOffStillTapsAndOnIsSilent) {
    SettingPopup* p = Open(PlayerData());
    // The tap obeys the setting as it was before the click: heard when switching off, silent when
    // switching on.
    Click(p->toggleSfx->btn);
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 1);
    EXPECT_FALSE(Data()->playerData.sound);
    EXPECT_TRUE(Shows(p->toggleSfx, false));
    Trace::ClearCaptured();
    Click(p->toggleSfx->btn);
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 0);
    EXPECT_TRUE(Data()->playerData.sound);
    EXPECT_TRUE(Shows(p->toggleSfx, true));
}

TEST_F(SettingTest, MusicSwitchedOnPlaysTheScenesMusicAtOnceAlsoWhenTheRecordStartedWithItOff) {
    PlayerData rec;
    rec.music = false;
    StoreRecord(rec);
    UIController* ui = LoadUi();
    // The menu music was asked for while music was off: nothing sounded.
    SoundController::Instance()->PlayBgMusicByName(SoundController::MENU, true);
    AudioSource* bgm = SoundController::Instance()->GetSourceBgm();
    EXPECT_FALSE(bgm->isPlaying());
    Click(ui->homeScreenPanel->settingBtn);
    SettingPopup* p = ui->settingPopup;
    Trace::ClearCaptured();

    Click(p->toggleBgm->btn);
    EXPECT_TRUE(Data()->playerData.music);
    EXPECT_TRUE(bgm->isPlaying());
    ASSERT_NE(bgm->clip, nullptr);
    EXPECT_EQ(bgm->clip->name(), SoundController::MENU);
    EXPECT_TRUE(bgm->loop);
    ASSERT_EQ(Trace::Events("music").size(), 1u);
    // Lets the music play for half a second, so that a resumed position can be told from a
    // restart.
    Engine::Frame(0.5, 0.5);

    Click(p->toggleBgm->btn);
    EXPECT_FALSE(Data()->playerData.music);
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_EQ(Trace::Events("music_pause").size(), 1u);
    // Paused music carries on where it was, not from the start.
    Engine::Frame(0.5, 0.5);
    Click(p->toggleBgm->btn);
    EXPECT_TRUE(bgm->isPlaying());
    // About half a second had been played before the pause; a restart would read near zero. The
    // margin allows for rounding.
    EXPECT_GT(bgm->time(), 0.45f);
    EXPECT_EQ(Trace::Events("music_resume").size(), 1u);
    // Still the one start from the first switch-on: the second one resumed the clip instead of
    // playing it anew.
    EXPECT_EQ(Trace::Events("music").size(), 1u);
}

TEST_F(SettingTest, EverySwitchIsInTheStoredRecordAfterAPauseAndCloseTaps) {
    SettingPopup* p = Open(PlayerData());
    Click(p->toggleBgm->btn);
    Click(p->toggleSfx->btn);
    Click(p->toggleVib->btn);
    // The pause is what gets the record written, so the values are parsed back from Prefs rather
    // than read from the live data.
    Engine::SendAppPause(true);
    PlayerData stored;
    std::string error;
    ASSERT_TRUE(PlayerData::Parse(Prefs::GetString("PlayerData", ""), stored, error)) << error;
    EXPECT_FALSE(stored.music);
    EXPECT_FALSE(stored.sound);
    EXPECT_FALSE(stored.vibrations);

    // Effects are off now: the close button's tap is not heard, but the popup closes.
    Trace::ClearCaptured();
    Click(p->closeBtn);
    EXPECT_FALSE(p->IsShowing());
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 0);
}

TEST_F(UiTest, ToggleHandlerSeesTheNewStateAndPropertyWritesLeaveTheLook) {
    GameObject* go = GameObject::Create("toggle");
    GameObject* on = GameObject::Create("on", go->transform());
    GameObject* off = GameObject::Create("off", go->transform());
    ToggleBtn& t = *go->AddComponent<ToggleBtn>();
    t.ons = {on};
    t.offs = {off};
    std::vector<bool> seen;
    t.onEnableChange.AddListener([&](bool e) { seen.push_back(e); });
    // A new ToggleBtn starts enabled, so the first click reports false.
    t.OnClick();
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Writing the property notifies without touching the look.
    t.IsEnable(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The state is now true while the "on" object is still hidden from the click, so whoever
    // writes the property must update the look separately.
    EXPECT_FALSE(on->activeSelf());
}
}  // namespace
