/*
 * Loads the UI from a stored record with a chosen level and checks when the rate-us popup is
 * offered and what its buttons leave behind. The record and the canShowRatePopup flag must be in
 * place before LoadUi, because the offer is already decided when it returns. Results are read from
 * the popup, the player data and the traced events.
 */
#include "ui_test_fixture.h"

#include "platform/core/game_object.h"
#include "ui/panels/rate_us_popup.h"
#include "ui/ultils.h"

using namespace eng;

namespace {
class RateUsTest : public UiTest {
protected:
    // The home screen that follows a win which made `won` levels.
    UIController* AfterWin(int won) {
        PlayerData rec;
        rec.level = won;
        StoreRecord(rec);
        Data()->canShowRatePopup = true;
        return LoadUi();
    }
};

TEST_F(RateUsTest, OfferedAtItsMilestonesOnly) {
    struct Case {
        int won;
        bool offered;
    };
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{5, true}, Case{10, true}, Case{15, false},
                   Case{20, true}}) {
        // The framework has already run SetUp once, so each case tears down first; otherwise the
        // previous popup and its used-up flag would carry over.
        TearDown();
        SetUp();
        UIController* ui = AfterWin(c.won);
        EXPECT_EQ(ui->rateUsPopup->IsShowing(), c.offered) << c.won;
        // Only an actual offer uses up the flag: false after level 2, still true after level 3.
        EXPECT_EQ(Data()->canShowRatePopup, !c.offered) << c.won;
    }
}

TEST_F(RateUsTest, DeclineComesAfterASecondAndOnlyCloses) {
    RateUsPopup* p = AfterWin(2)->rateUsPopup;
    ASSERT_TRUE(p->IsShowing());
    // 50 frames fall short of the button's delay and 65 are past it.
    Frames(50);
    EXPECT_FALSE(p->noThanksBtn->gameObject()->activeSelf());
    Frames(15);
    ASSERT_TRUE(p->noThanksBtn->gameObject()->activeSelf());
    Frames(20);  // settled from its pop-in
    Click(p->noThanksBtn);
    EXPECT_FALSE(p->IsShowing());
    EXPECT_FALSE(Data()->playerData.hasRated);
    EXPECT_TRUE(Trace::Events("url").empty());
}

TEST_F(RateUsTest, RatingOpensTheStorePageAndIsNeverAskedAgain) {
    RateUsPopup* p = AfterWin(2)->rateUsPopup;
    Frames(20);
    Trace::ClearCaptured();
    Click(p->rateUsBtn);
    auto urls = Trace::Events("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["url"], Ultils::GetUrlGameOnStore());
    EXPECT_EQ(std::string(urls[0]["url"]).rfind("market://details?id=", 0), 0u);
    EXPECT_TRUE(Data()->playerData.hasRated);
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 2);
    EXPECT_FALSE(p->IsShowing());

    // Level 5 is a milestone and the flag is raised again, so only hasRated can hold the popup
    // back.
    Data()->canShowRatePopup = true;
    Data()->playerData.level = 5;
    SceneManager::LoadNow("UiTest");
    Frame();
    EXPECT_FALSE(UIController::Instance()->rateUsPopup->IsShowing());
}
}  // namespace
