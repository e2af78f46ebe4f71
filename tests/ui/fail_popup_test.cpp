#include "end_of_run_fixture.h"

#include <algorithm>

#include "gameplay/gameplay_controller.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

using namespace eng;

namespace {

class FailPopupTest : public EndOfRunTest {
protected:
    // The object that holds the close button; its going inactive shows that the buttons were put
    // away as a group.
    GameObject* Buttons() const { return fail->closeBtn->transform()->parent()->gameObject(); }
    // Gives the first position or -1, so one call serves both to compare the order of two clips
    // and to prove that a clip is absent.
    static int IndexOf(const std::vector<std::string>& v, const char* s) {
        auto it = std::find(v.begin(), v.end(), s);
        return it == v.end() ? -1 : int(it - v.begin());
    }
};

TEST_F(FailPopupTest, WithoutInputItGivesUpAtFiveSecondsAndReloadsASecondLater) {
    Load();
    // Half full is a value that neither a fresh ring nor a finished one has, so finding it
    // unchanged after Show proves that Show left the ring alone.
    fail->cdTimeImg->SetFillAmount(0.5f);
    fail->Show();
    EXPECT_FALSE(Active(fail->closeBtn));
    EXPECT_FALSE(Active(fail->failTitle));
    EXPECT_TRUE(Active(fail->continueBtn));
    EXPECT_FLOAT_EQ(fail->cdTimeImg->fillAmount(), 0.5f) << "the ring is not written in the opening frame";
    EXPECT_EQ(fail->cdTimeTxt->text, "5");

    Frame();
    EXPECT_LT(fail->cdTimeImg->fillAmount(), 1.f);
    EXPECT_GT(fail->cdTimeImg->fillAmount(), 0.99f);
    // One frame has run already, so this makes 118, or 1.97 s; three more make 121, just past the
    // two seconds.
    Frames(117);
    EXPECT_FALSE(Active(fail->closeBtn));
    Frames(3);
    EXPECT_TRUE(Active(fail->closeBtn)) << "close appears after two seconds";
    EXPECT_EQ(fail->cdTimeTxt->text, "3") << "the seconds left, rounded up";
    EXPECT_TRUE(Clips("sfx").empty());

    // Brings the total to 299 frames, one short of five seconds, so the offer must still stand;
    // four more frames carry it over.
    Frames(178);
    EXPECT_TRUE(Active(fail->continueBtn));
    Frames(4);
    EXPECT_FALSE(Active(Buttons()));
    EXPECT_TRUE(Active(fail->failTitle));
    EXPECT_FLOAT_EQ(fail->cdTimeImg->fillAmount(), 0.f);
    EXPECT_EQ(fail->cdTimeTxt->text, "0");
    EXPECT_EQ(Clips("sfx"), std::vector<std::string>{SoundController::LOSE});
    EXPECT_EQ(SceneLoads(), 0);

    // Frame 359 is still within six seconds; the next six frames end at 365, which leaves a few
    // frames for the steps between giving up and reloading.
    Frames(56);
    EXPECT_EQ(SceneLoads(), 0);
    Frames(6);
    EXPECT_EQ(SceneLoads(), 1);
    auto music = Trace::Events("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["clip"], SoundController::MENU);
    EXPECT_EQ(music[0]["loop"], true);
}

TEST_F(FailPopupTest, CloseStopsTheRingAndReloadsOneSecondLater) {
    Load();
    fail->Show();
    Seconds(2.5);
    ASSERT_TRUE(Active(fail->closeBtn));
    Click(fail->closeBtn);
    float ring = fail->cdTimeImg->fillAmount();
    // The click itself takes two frames, and the tolerance of 0.02 of five seconds is 0.1 s, or
    // six frames.
    EXPECT_NEAR(ring, 2.5f / 5, 0.02f);
    EXPECT_FALSE(Active(Buttons()));
    EXPECT_TRUE(Active(fail->failTitle));
    auto sfx = Clips("sfx");
    int tap = IndexOf(sfx, SoundController::BTN_TAP), lose = IndexOf(sfx, SoundController::LOSE);
    // Checked first because a missing tap would be -1, and any lose clip that was found would then
    // pass as coming after it.
    ASSERT_GE(tap, 0);
    EXPECT_GT(lose, tap);

    Frames(30);
    EXPECT_FLOAT_EQ(fail->cdTimeImg->fillAmount(), ring);
    EXPECT_EQ(SceneLoads(), 0);
    Frames(32);
    EXPECT_EQ(SceneLoads(), 1);
    EXPECT_EQ(IndexOf(Clips("music"), SoundController::MENU), 0);
}

TEST_F(FailPopupTest, AdvertisementCompletedAtFourSecondsContinuesTheRun) {
    Load();
    fail->Show();
    Seconds(3);
    Click(fail->continueBtn);
    EXPECT_TRUE(Services::LocalAds().showing());
    EXPECT_TRUE(Clips("sfx").empty()) << "the press itself is silent";
    // The advertisement lasts one second, so 66 frames see it through.
    Seconds(1.1);
    EXPECT_FALSE(fail->IsShowing());
    EXPECT_TRUE(GameplayController::Instance()->isContinue);
    EXPECT_EQ(Clips("sfx"), std::vector<std::string>{SoundController::BTN_TAP});
    EXPECT_EQ(Clips("music"), std::vector<std::string>{SoundController::GAMEPLAY});

    // Three seconds before the press and four now pass both the five-second limit and the reload a
    // second later, so a countdown still alive would show itself here.
    Seconds(4);
    EXPECT_EQ(SceneLoads(), 0);
    EXPECT_EQ(IndexOf(Clips("sfx"), SoundController::LOSE), -1);
}

TEST_F(FailPopupTest, NoAdvertisementSaysSoAndLeavesTheCountdownRunning) {
    for (const char* mode : {"unavailable", "fail"}) {
        SCOPED_TRACE(mode);
        Services::LocalAds().SetMode(mode, 1);
        Load();
        fail->Show();
        Seconds(1);
        EXPECT_FALSE(SaysNoVideo());
        Click(fail->continueBtn);
        Frame();
        EXPECT_FALSE(Services::LocalAds().showing());
        EXPECT_TRUE(fail->IsShowing());
        EXPECT_TRUE(SaysNoVideo());
        // With the second before the click and three frames for it, this comes to 315 frames, or
        // 5.25 s: the countdown has run out, but the reload at about six seconds is still to come.
        Seconds(4.2);
        EXPECT_TRUE(Active(fail->failTitle));
        EXPECT_FALSE(GameplayController::Instance()->isContinue);
        EXPECT_FALSE(SaysNoVideo()) << "gone by itself";
        Seconds(1);
        EXPECT_EQ(SceneLoads(), 1);
    }
}

TEST_F(FailPopupTest, TheGameStandsStillBehindTheAdvertisementSoALongOneStillContinues) {
    Services::LocalAds().SetMode("complete", 8);  // longer than the whole offer
    Load();
    fail->Show();
    Seconds(4);
    Click(fail->continueBtn);
    ASSERT_TRUE(Services::LocalAds().showing());
    Frame();
    // Taken one frame after the click, once the advertisement is up, so that the frames of the
    // press don't count against the standstill.
    float ring = fail->cdTimeImg->fillAmount();
    double before = Time::time();
    Seconds(7.5);
    EXPECT_TRUE(Services::LocalAds().showing());
    EXPECT_LT(Time::time() - before, 0.05) << "game time stands still";
    EXPECT_FLOAT_EQ(fail->cdTimeImg->fillAmount(), ring);
    EXPECT_FALSE(Active(fail->failTitle));
    // Together with the 7.5 s before, this passes the eight seconds of the advertisement.
    Seconds(1);
    EXPECT_FALSE(Services::LocalAds().showing());
    EXPECT_FALSE(fail->IsShowing());
    EXPECT_TRUE(GameplayController::Instance()->isContinue);
    Seconds(3);
    EXPECT_EQ(SceneLoads(), 0);
    EXPECT_EQ(IndexOf(Clips("sfx"), SoundController::LOSE), -1);
}

TEST_F(FailPopupTest, CompletionAfterThePopupWentIsIgnored) {
    struct Case {
        const char* name;
        bool reload;
    };
    for (Case c : {Case{"hidden", false}, Case{"scene reloaded", true}}) {
        SCOPED_TRACE(c.name);
        adsSurviveLoads = true;  // so the advertisement outlives the popup
        Load();
        fail->Show();
        Seconds(1);
        Click(fail->continueBtn);
        ASSERT_TRUE(Services::LocalAds().showing());
        if (c.reload)
            SceneManager::LoadNow("Gameplay");  // nothing of the game runs while the advertisement shows
        else
            fail->Hide();
        // The advertisement needs one second, so it completes in this time with no popup left to
        // reward.
        Seconds(1.5);
        EXPECT_FALSE(Services::LocalAds().showing());
        EXPECT_TRUE(Clips("sfx").empty());
        EXPECT_TRUE(Clips("music").empty());
        // HasInstance comes first so that Instance is asked only when a controller exists; having
        // none also counts as not continued.
        EXPECT_FALSE(GameplayController::HasInstance() && GameplayController::Instance()->isContinue);
        // This controller outlives scene loads, so it has to go by hand before the next case
        // builds its own; the extra frame lets the destruction take effect.
        Object::Destroy(ads->gameObject());
        Frames(1);
    }
}

}  // namespace
