/*
 * Checks the win panel's progress bar, its gold amounts and what its two claim buttons pay,
 * including when the advertisement is skipped, unavailable or late. The tests that show the panel
 * load the scene, write a small catalogue and player record into the shared DataManager, and then
 * run the panel through its show, in that order. After that they click and let game time pass, and
 * read the results from the stored gold, the number of scene loads and the clips played. The
 * rounding test needs no scene and calls the panel's static function directly.
 */
#include "end_of_run_fixture.h"

#include <algorithm>

#include "data/item_data.h"
#include "data/wind_reward_data.h"
#include "gameplay/gameplay_controller.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

using namespace eng;

namespace {

class WinPanelTest : public EndOfRunTest {
protected:
    // A catalogue with one level item of `count`, a few store items, and three reward rows.
    void Record(int curLevel, int curLevelSkin, int itemCount = 5) {
        // The DataManager is one shared instance, so each list is cleared before it is filled;
        // otherwise rows from an earlier Record, as in the test that loops over two modes, would
        // add up.
        DataManager* dm = DataManager::Instance();
        dm->itemDatas.clear();
        dm->itemDatas.push_back(Item(100, ItemUnlockType::Level, itemCount));
        dm->itemDatas.push_back(Item(200, ItemUnlockType::Shop, 0));
        dm->windRewardDatas.clear();
        for (int gold : {10, 25, 40}) {
            WindRewardData row;
            row.gold = gold;
            dm->windRewardDatas.push_back(row);
        }
        dm->playerData.collections.clear();
        dm->playerData.level = curLevel;
        dm->playerData.curLevelSkin = curLevelSkin;
        dm->playerData.gold = 100;
        // GoldBefore starts equal to the stored gold, so every expected total in the tests is 100
        // plus the payment.
        dm->GoldBefore = 100;
    }
    static ItemData Item(int id, ItemUnlockType type, int count) {
        ItemData d;
        d.id = id;
        d.name = "item" + std::to_string(id);
        d.unlocktype = type;
        d.count = count;
        return d;
    }
    // Shows the panel and runs its show to the end, noting every percentage written.
    std::vector<std::string> ShowAndRun() {
        win->Show();
        std::vector<std::string> written;
        for (int i = 0; i < 60 * 4; ++i) {
            Frame();
            const std::string& t = win->processPercentTxt->text;
            // A text is noted only when it differs from the one before it and while the progress
            // group is active, so front() is the first percentage seen and back() the final one.
            if (Active(win->processGo) && (written.empty() || written.back() != t)) written.push_back(t);
        }
        return written;
    }
    // The first Text found under either button is its number, even though "CLAIM" stands to the
    // left of it on screen; that is why Reads has to sort by position.
    static Text* AmountOf(Button* b) { return b->gameObject()->GetComponentInChildren<Text>(true); }
    // The button's words as a player reads them: left to right.
    static std::string Reads(Button* b) {
        auto texts = b->gameObject()->GetComponentsInChildren<Text>(true);
        std::sort(texts.begin(), texts.end(),
                  [](Text* l, Text* r) { return l->transform()->position().x < r->transform()->position().x; });
        std::string words;
        for (Text* t : texts) words += (words.empty() ? "" : " ") + t->text;
        return words;
    }
    // Relies on the badge being the last child of the bonus button. The first test checks its
    // name, so a new child added after it shows up there and not as a puzzling visibility failure.
    GameObject* Badge() const {
        Transform* t = win->claimBonusBtn->transform();
        return t->GetChild(t->childCount() - 1)->gameObject();
    }
    static int Gold() { return DataManager::Instance()->Gold(); }
};

// Level 1 of the 5 the item needs moves the bar from 0/5 to 1/5, hence 0 % to 20 %. The level also
// picks the reward row, counted from 0: row 1 is 25 gold, and the bonus is six times that, 150.
TEST_F(WinPanelTest, FirstWinFillsAStepAndPaysTheBonusWithoutAnAdvertisement) {
    Load();
    Record(1, 0);
    auto written = ShowAndRun();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), "0 %");
    EXPECT_EQ(written.back(), "20 %");
    EXPECT_FLOAT_EQ(win->processBar->fillAmount(), 0.2f);
    EXPECT_EQ(win->goldAmount, 25);
    EXPECT_EQ(AmountOf(win->claimBtn)->text, "25");
    EXPECT_EQ(AmountOf(win->claimBonusBtn)->text, "150");
    EXPECT_TRUE(Active(win->claimBonusBtn));
    EXPECT_FALSE(Active(win->claimBtn));
    EXPECT_EQ(Badge()->name, "adBadge");
    EXPECT_FALSE(Active(Badge()));
    EXPECT_EQ(DataManager::Instance()->playerData.curLevelSkin, 0);

    Click(win->claimBonusBtn);
    EXPECT_FALSE(Services::LocalAds().showing());
    EXPECT_FALSE(win->claimBonusBtn->interactable());
    EXPECT_EQ(Clips("sfx"), (std::vector<std::string>{SoundController::FILL_BAR, SoundController::CLAIM_COIN}));
    Seconds(2.1);  // the first icon lands within 2 s; the count takes half a second
    EXPECT_EQ(Gold(), 100 + 150);
    Seconds(0.6);
    EXPECT_EQ(SceneLoads(), 1);
    EXPECT_EQ(Clips("music").back(), SoundController::MENU);
}

// With level 5 of 5 the bar runs from 4/5 to 5/5, and curLevelSkin moves up to 5, where the first
// win left it at 0. There is no row 5, so the last row's 40 gold is paid, with 6 * 40 = 240 as the
// bonus.
TEST_F(WinPanelTest, ReachingTheItemsLevelFillsTheBarAndMarksTheSkinLevel) {
    Load();
    Record(5, 0);
    auto written = ShowAndRun();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), "80 %");
    EXPECT_EQ(written.back(), "100 %");
    EXPECT_EQ(DataManager::Instance()->playerData.curLevelSkin, 5);
    EXPECT_TRUE(Active(win->claimBonusBtn));
    EXPECT_TRUE(Active(win->claimBtn));
    EXPECT_TRUE(Active(Badge()));
    EXPECT_EQ(Reads(win->claimBtn), "CLAIM 40");
    // The two bytes are the UTF-8 multiplication sign. The literal is split because a hex escape
    // takes in every hex digit after it, and would swallow the 6.
    EXPECT_EQ(Reads(win->claimBonusBtn), "\xC3\x97" "6 240");
}

TEST_F(WinPanelTest, NoLevelItemLeftStillOffersTheClaims) {
    Load();
    Record(7, 5);  // the only level item was at 5
    DataManager::Instance()->playerData.collections.push_back({});
    DataManager::Instance()->playerData.collections.back().id = 100;
    GameplayController::Instance()->haveGiftItem = true;
    DataManager::Instance()->playerData.collections.push_back({});
    DataManager::Instance()->playerData.collections.back().id = 200;  // every store item owned
    // A marker text: if the show wrote any percentage, the marker would be gone at the end.
    win->processPercentTxt->text = "as built";
    ShowAndRun();
    EXPECT_EQ(win->processPercentTxt->text, "as built");
    EXPECT_TRUE(Active(win->processGo));
    EXPECT_TRUE(Active(win->claimBtn));
    EXPECT_EQ(win->goldAmount, 40) << "past the last row pays the last row";
}

TEST_F(WinPanelTest, FromLevelTwoTheBonusWaitsForACompletedAdvertisement) {
    Load();
    Record(2, 0);
    ShowAndRun();
    Click(win->claimBonusBtn);
    EXPECT_TRUE(Services::LocalAds().showing());
    EXPECT_TRUE(win->claimBonusBtn->interactable()) << "buttons stay up while the advertisement plays";
    Seconds(0.9);
    EXPECT_EQ(Gold(), 100);
    Seconds(2.5);
    EXPECT_EQ(Gold(), 100 + 6 * 40);
    Seconds(0.6);
    EXPECT_EQ(SceneLoads(), 1);
}

TEST_F(WinPanelTest, SkippedAdvertisementPaysNothingAndKeepsBothClaims) {
    Services::LocalAds().SetMode("skip", 1);
    Load();
    Record(2, 0);
    ShowAndRun();
    Click(win->claimBonusBtn);
    Seconds(1.5);
    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(win->claimBtn->interactable());
    Click(win->claimBtn);
    Seconds(2.7);
    EXPECT_EQ(Gold(), 100 + 40);
    EXPECT_EQ(SceneLoads(), 1);
}

TEST_F(WinPanelTest, NoVideoForTheBonusSaysSoAndPaysNothing) {
    // Each mode loads the scene afresh and Record puts the gold back to 100, so the second pass
    // does not depend on the first.
    for (const char* mode : {"unavailable", "fail"}) {
        SCOPED_TRACE(mode);
        Services::LocalAds().SetMode(mode, 1);
        Load();
        Record(2, 0);
        ShowAndRun();
        Click(win->claimBonusBtn);
        Frame();
        EXPECT_TRUE(SaysNoVideo());
        Seconds(1.5);
        EXPECT_EQ(Gold(), 100);
        EXPECT_TRUE(win->claimBtn->interactable());
        EXPECT_EQ(SceneLoads(), 0);
    }
}

TEST_F(WinPanelTest, BonusCompletionAfterThePlainClaimStartedPaysNothingMore) {
    // The plain claim leads to a scene load while the advertisement is still playing. It has to
    // outlive that load, or its late completion would never be put to the test.
    adsSurviveLoads = true;
    Services::LocalAds().SetMode("complete", 4);
    Load();
    Record(2, 0);
    ShowAndRun();
    win->OnBtnClaimBonusBtnClicked();
    ASSERT_TRUE(Services::LocalAds().showing());
    win->OnBtnClaimClicked();
    Seconds(4 + 3);
    EXPECT_EQ(SceneLoads(), 1);
    EXPECT_EQ(Gold(), 100 + 40);
    Seconds(2);
    EXPECT_EQ(Gold(), 100 + 40);
}

TEST_F(WinPanelTest, PercentageRoundsHalvesToEven) {
    struct Case {
        float fill;
        const char* text;
    };
    for (Case c : {Case{0.125f, "12 %"}, Case{0.375f, "38 %"}, Case{0.2f, "20 %"}, Case{0.6f, "60 %"},
                   Case{0.f, "0 %"}, Case{1.f, "100 %"}}) {
        EXPECT_EQ(WinPanel::PercentText(c.fill), c.text) << c.fill;
    }
}

}  // namespace
