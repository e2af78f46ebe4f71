#include <string>
#include <vector>

#include "data/item_data.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/core/transform.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "ui/panels/daily_reward_popup.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/widgets/daily_reward.h"
#include "ui/widgets/notifi_btn.h"
#include "ui_test_fixture.h"
#include "ui/panels/start_unlock_daily_popup.h"

using namespace eng;

namespace {

using Status = SaveDataItem::ItemStatus;

ItemData Daily(int id, int count, const std::string& name) {
    ItemData d;
    d.id = id;
    d.name = "item_" + std::to_string(id);
    d.type = ItemType::PlayerSkin;
    d.unlocktype = ItemUnlockType::DailyLogin;
    d.count = count;
    d.displayname = name;
    return d;
}

class DailyRewardTest : public AdsUiTest {
protected:
    DailyRewardPopup* popup = nullptr;

    // The daily items listed out of count order, with a level item between them.
    void Catalogue(int dayLoginCount) {
        DataManager* dm = Data();
        dm->itemDatas = {Daily(30, 4, "Party hat"), Daily(10, 3, "Snow ball"), Daily(20, 0, "first"),
                         Daily(40, 3, "late twin")};
        ItemData level;
        level.id = 99;
        level.unlocktype = ItemUnlockType::Level;
        level.count = 50;
        dm->itemDatas.insert(dm->itemDatas.begin() + 1, level);
        dm->playerData.collections.clear();
        dm->playerData.dayLoginCount = dayLoginCount;
        dm->playerData.lastDayLogin = TODAY;  // no day change on the first frames
    }
    // As in the game's scene, the advertisement is loaded before anyone asks for it.
    static UIController* LoadWithAds() {
        UIController* ui = LoadUi([] { GameObject::Create("AdsController")->AddComponent<AdsController>(); });
        Frames(6);
        return ui;
    }
    void Open() {
        popup = LoadWithAds()->dailyRewardPopup;
        ASSERT_NE(popup, nullptr);
        popup->Show();
        Frame();
    }
    static void Own(int id, Status s) {
        SaveDataItem e;
        e.SetData(id, "stale", "Stale", s, ItemType::PlayerSkin, ItemUnlockType::DailyLogin);
        Data()->playerData.collections.push_back(e);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (DailyReward* r : popup->dailyRewards) n.push_back(r->itemNameTxt->text);
        return n;
    }
    static bool On(GameObject* g) { return g->activeInHierarchy(); }
    static bool BarShown(DailyReward* r) { return r->processImg->transform()->parent()->gameObject()->activeSelf(); }
    static void WaitForAd() { Frames(60 * 2); }
};

TEST_F(DailyRewardTest, RowsFollowTheDayCountInUpperCaseOnEveryOpening) {
    Catalogue(0);
    Open();
    const std::vector<std::string> order = {"FIRST", "SNOW BALL", "LATE TWIN", "PARTY HAT"};
    EXPECT_EQ(Names(), order);
    DailyReward* snow = popup->dailyRewards[1];
    EXPECT_TRUE(BarShown(snow));
    EXPECT_FLOAT_EQ(snow->processImg->fillAmount(), 0);
    EXPECT_EQ(snow->dayTxt->text, "0 / 3 Day");
    EXPECT_FALSE(snow->btn->interactable());
    EXPECT_NE(snow->rewardImg, nullptr);

    popup->Hide();
    Data()->playerData.dayLoginCount = 2;
    popup->Show();
    EXPECT_EQ(Names(), order);
    EXPECT_EQ(popup->dailyRewards.size(), 4u);  // refreshed, not built again
    EXPECT_FLOAT_EQ(popup->dailyRewards[3]->processImg->fillAmount(), 0.5f);
    EXPECT_EQ(popup->dailyRewards[3]->dayTxt->text, "2 / 4 Day");
}

TEST_F(DailyRewardTest, EachRowShowsTheStateOfItsRecord) {
    struct Case {
        const char* what;
        int itemId;
        bool bar, button, ads, checked;
    } cases[] = {
        {"waiting", 30, true, false, false, false},  {"due, not recorded", 10, false, false, false, false},
        {"earned", 40, false, true, true, false},    {"claimed", 20, false, false, false, true},
    };
    Catalogue(3);
    popup = LoadUi()->dailyRewardPopup;
    // After the menu's own daily rule, which would record the due item.
    Data()->playerData.collections.clear();
    Own(40, Status::HasUnlocked);
    Own(20, Status::HasUsed);
    popup->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyReward* row = nullptr;
        std::vector<const ItemData*> items = DailyRewardPopup::DailyItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->id == c.itemId) row = popup->dailyRewards[i];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(BarShown(row), c.bar);
        EXPECT_EQ(On(row->adsIcon), c.ads);
        EXPECT_EQ(On(row->checkedIcon), c.checked);
        if (c.itemId != 10) {  // a due row keeps the template's setting
            EXPECT_EQ(row->btn->interactable(), c.button);
        }
    }
    // The earned record is set again from the catalogue.
    EXPECT_EQ(Data()->FindCollectionItem(40)->displayName, "late twin");
}

TEST_F(DailyRewardTest, ADayChangeOnTheMenuEarnsARowThatOneAdvertisementClaims) {
    Catalogue(2);
    Own(20, Status::HasClaim);
    popup = LoadWithAds()->dailyRewardPopup;
    DeviceClock::AddSeconds(24 * 3600);
    Frames(2);  // the home screen counts the day; the rule records the lowest id due
    ASSERT_EQ(Data()->playerData.dayLoginCount, 3);
    ASSERT_NE(Data()->FindCollectionItem(10), nullptr);
    EXPECT_EQ(Data()->FindCollectionItem(10)->status, Status::HasUnlocked);
    // The announcement of the item covers the menu first; this test claims from the list.
    UIController::Instance()->startUnlockDailyPopup->Hide();

    popup->Show();
    Frame();
    DailyReward* snow = popup->dailyRewards[1];
    EXPECT_TRUE(On(snow->adsIcon));
    EXPECT_TRUE(snow->btn->interactable());

    Services::LocalAds().SetMode("skip", 1);
    Click(snow->btn);
    WaitForAd();
    EXPECT_EQ(Data()->FindCollectionItem(10)->status, Status::HasUnlocked);
    EXPECT_TRUE(snow->btn->interactable());

    Services::LocalAds().SetMode("complete", 1);
    Trace::ClearCaptured();
    Click(snow->btn);
    WaitForAd();
    EXPECT_EQ(Data()->FindCollectionItem(10)->status, Status::HasClaim);
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 1);
    EXPECT_TRUE(On(snow->checkedIcon));
    EXPECT_FALSE(On(snow->adsIcon));
    EXPECT_FALSE(snow->btn->interactable());

    // Closing refreshes the menu's mark: nothing is left to claim.
    HomeScreenPanel* home = UIController::Instance()->homeScreenPanel;
    home->dailyRewardBtn->SetNotifi(true);
    Trace::ClearCaptured();
    Click(popup->confirmBtn);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(CountClip(SoundController::BTN_TAP), 1);
    EXPECT_FALSE(home->dailyRewardBtn->IsOnNotifiIcon());
}

TEST_F(DailyRewardTest, TheMouseWheelScrollsTheListWithinItsEnds) {
    Catalogue(0);
    for (int i = 0; i < 8; ++i) Data()->itemDatas.push_back(Daily(100 + i, 5 + i, "extra " + std::to_string(i)));
    Open();
    // The item due at once announces itself over the list; it is not this test's business.
    UIController::Instance()->startUnlockDailyPopup->Hide();
    Frame();
    auto* list = static_cast<RectTransform*>(popup->rewardParent);
    const Vector2 over = Ui::ClickPoint(popup->dailyRewards[1]->GetComponent<Button>());
    auto wheel = [&](float notches, Vector2 at) {
        Input::AddWheel({0, notches});
        Input::BeginFrame(false, at);
        Frame();
    };
    const float opened = list->anchoredPosition.y;
    wheel(1, over);  // up at the top: the first row stays in view
    const float top = list->anchoredPosition.y;
    EXPECT_NEAR(top, opened, 12);
    wheel(-2, over);  // down the page: the list moves up
    const float down = list->anchoredPosition.y;
    EXPECT_GT(down, top + 100);
    // Between two rows too: the list itself takes the wheel there.
    const Vector2 first = Ui::ClickPoint(popup->dailyRewards[2]->GetComponent<Button>());
    const Vector2 second = Ui::ClickPoint(popup->dailyRewards[3]->GetComponent<Button>());
    wheel(-1, (first + second) * 0.5f);
    EXPECT_GT(list->anchoredPosition.y, down + 50) << "the gap between rows let the wheel through";
    wheel(1, over);
    wheel(6, over);  // back up, and no further than the first row
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, top);
    for (int i = 0; i < 40; ++i) wheel(-3, over);  // and no further than the last
    const float bottom = list->anchoredPosition.y;
    EXPECT_LT(bottom, top + 12 * DailyRewardPopup::ROW_HEIGHT);
    wheel(-3, over);
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, bottom);
    // Over the OK button, outside the list, the wheel moves nothing.
    wheel(4, Ui::ClickPoint(popup->confirmBtn));
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, bottom);
}

TEST_F(DailyRewardTest, TheMenuButtonOpensTheList) {
    Catalogue(0);
    UIController* ui = LoadUi();
    ui->startUnlockDailyPopup->Hide();  // the item due at once is announced over the menu first
    Click(ui->homeScreenPanel->dailyRewardBtn);
    EXPECT_TRUE(ui->dailyRewardPopup->IsShowing());
    EXPECT_EQ(ui->dailyRewardPopup->dailyRewards.size(), 4u);
}

}  // namespace
