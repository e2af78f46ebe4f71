/*
 * Follows an item from offer to ownership across the popups. The reward panel raises it to
 * HasUnlocked, and a claim, free the first time and otherwise paid for by a completed
 * advertisement, hands it to the unlock popup, which makes it HasClaim. The login-day popup feeds
 * the same path by filling its bar and then opening the reward panel. Tests boot a session from a
 * dumped record and step time with Seconds, so each wait builds on the ones before it.
 */
#include <string>
#include <vector>

#include "collection_fixture.h"
#include "data/item_data.h"
#include "data/player_data.h"
#include "platform/core/prefs.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/services/local_ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/panels/reward_panel.h"
#include "ui/panels/start_unlock_daily_popup.h"
#include "ui/panels/unlock_item_popup.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/win_panel.h"
#include "ui/widgets/notifi_btn.h"

using namespace eng;

namespace {

// Shipped: "boss_2" (id 5) is won at level 3, "cat_7" (id 17) is sold in the store.
constexpr int LEVEL_ITEM = 5;
constexpr int STORE_ITEM = 17;

// Returns a reference into the live DataManager list, so a session must be booted first. An
// unknown id throws, which spares the callers a null check.
const ItemData& Item(int id) {
    for (const ItemData& it : DataManager::Instance()->itemDatas)
        if (it.id == id) return it;
    throw std::runtime_error("no item " + std::to_string(id));
}

// Null counts as inactive, so a false result does not prove that the object exists.
bool Active(GameObject* g) { return g && g->activeInHierarchy(); }
bool Active(Component* c) { return c && c->gameObject()->activeInHierarchy(); }
// The mark is found by position, as the claim button's last child. A child added after it would be
// returned instead.
GameObject* AdMark(RewardPanel* p) {
    Transform* t = p->claimBtn->transform();
    return t->GetChild(t->childCount() - 1)->gameObject();
}
int Ads(const std::string& action) {
    int n = 0;
    for (auto& e : Trace::Events("ad")) n += e["action"] == action;
    return n;
}

// With firstGift true the next claim is free and cannot be declined; with false it needs an
// advertisement.
std::string Record(int level, bool firstGift) {
    PlayerData r;
    r.level = level;
    r.isFirstTimeOpenGift = firstGift;
    r.lastDayLogin = 357;  // the fixture's day: no login day counted
    r.dayLoginCount = 0;
    return r.Dump();
}

TEST_F(CollectionGame, AWinReachingTheLevelItemOffersItAndTheFirstClaimIsFree) {
    Boot(Record(3, true));
    // Drops what booting traced, so the single save counted at the end belongs to the win and the
    // claim.
    Trace::ClearCaptured();
    Ui()->winPanel->Show();
    Seconds(3.6);  // badge, bar, hand-over
    RewardPanel* reward = Ui()->rewardPanel;
    ASSERT_TRUE(reward->IsShowing());
    EXPECT_EQ(reward->nameTxt->text, Item(LEVEL_ITEM).displayname);
    EXPECT_EQ(StatusOf(LEVEL_ITEM), Status::HasUnlocked);
    EXPECT_EQ(Data()->playerData.curLevelSkin, 3);
    EXPECT_FALSE(Active(AdMark(reward)));
    EXPECT_FALSE(Active(reward->title));

    // An ordinary offer shows its decline button after about two seconds, so three more seconds
    // rule out a mere delay.
    Seconds(3);
    EXPECT_FALSE(Active(reward->noThanksBtn)) << "the first gift cannot be declined";
    ASSERT_TRUE(Click("RewardPanel//claimBtn"));
    Seconds(0.3);
    EXPECT_EQ(Ads("show"), 0);
    EXPECT_FALSE(Data()->playerData.isFirstTimeOpenGift);
    EXPECT_FALSE(reward->IsShowing());
    UnlockItemPopup* gift = Ui()->unlockItemPopup;
    ASSERT_TRUE(gift->IsShowing());
    EXPECT_EQ(StatusOf(LEVEL_ITEM), Status::HasClaim);
    EXPECT_FALSE(Active(gift->iconGo));
    Seconds(3);
    EXPECT_TRUE(Active(gift->iconGo));
    EXPECT_EQ(gift->nameItemTxt->text, Item(LEVEL_ITEM).displayname);
    // Counted from the claim, the popup is still up at 0.3 + 3 + 2.6 = 5.9 seconds and has closed
    // itself by 6.3.
    Seconds(2.6);
    EXPECT_TRUE(gift->IsShowing());
    Seconds(0.4);
    EXPECT_FALSE(gift->IsShowing());
    // Catalogue flavour: owned, not worn.
    EXPECT_EQ(StatusOf(LEVEL_ITEM), Status::HasClaim);
    EXPECT_EQ(Data()->playerData.ENERMY_HEAD, "boss_1");
    // The claim is progress: stored at once (and only once), not at the next pause.
    EXPECT_EQ(Trace::Events("save").size(), 1u);
    PlayerData stored;
    std::string why;
    ASSERT_TRUE(PlayerData::Parse(Prefs::GetString("PlayerData"), stored, why)) << why;
    EXPECT_FALSE(stored.isFirstTimeOpenGift);
    bool claimed = false;
    for (const SaveDataItem& e : stored.collections) claimed |= e.id == LEVEL_ITEM && e.status == Status::HasClaim;
    EXPECT_TRUE(claimed);
}

TEST_F(CollectionGame, LaterClaimsNeedACompletedAdvertisement) {
    // The mode is chosen before Boot; once the session runs it is switched through the ad service
    // instead.
    adsMode = "skip";
    Boot(Record(0, false));
    RewardPanel* reward = Ui()->rewardPanel;
    reward->Show(Item(STORE_ITEM));
    Frames(1);
    EXPECT_TRUE(Active(AdMark(reward)));
    EXPECT_TRUE(Active(reward->title));
    // The decline button is still missing after about 1.9 seconds and is out by about 2.1.
    Seconds(1.9);
    EXPECT_FALSE(Active(reward->noThanksBtn));
    Seconds(0.2);
    EXPECT_TRUE(Active(reward->noThanksBtn));

    ASSERT_TRUE(Click("RewardPanel//claimBtn"));
    Seconds(2);  // the advertisement is skipped
    // A skipped advertisement still traces one show but grants nothing: the panel stays open, the
    // button works again and the item keeps HasUnlocked.
    EXPECT_EQ(Ads("show"), 1);
    EXPECT_TRUE(reward->IsShowing());
    EXPECT_TRUE(reward->claimBtn->interactable());
    EXPECT_EQ(StatusOf(STORE_ITEM), Status::HasUnlocked);
    EXPECT_FALSE(Ui()->unlockItemPopup->IsShowing());

    // The retry uses the same open panel, which proves that the skipped attempt left nothing
    // behind to block a claim.
    Services::LocalAds().SetMode("complete", 1);
    ASSERT_TRUE(Click("RewardPanel//claimBtn"));
    Seconds(1.5);
    EXPECT_FALSE(reward->IsShowing());
    EXPECT_TRUE(Ui()->unlockItemPopup->IsShowing());
    EXPECT_EQ(StatusOf(STORE_ITEM), Status::HasClaim);
}

TEST_F(CollectionGame, NoThanksLeavesTheItemEarned) {
    Boot(Record(0, false));
    RewardPanel* reward = Ui()->rewardPanel;
    reward->Show(Item(STORE_ITEM));
    Seconds(2.5);
    ASSERT_TRUE(Click("RewardPanel//noThanksBtn"));
    EXPECT_FALSE(reward->IsShowing());
    EXPECT_EQ(StatusOf(STORE_ITEM), Status::HasUnlocked);
    EXPECT_EQ(Ads("show"), 0);
}

TEST_F(CollectionGame, OfferingAnItemNeverLowersItsStatus) {
    Boot(Record(0, false));
    struct Case {
        Status before, after;
    };
    for (Case c : {Case{Status::Locked, Status::HasUnlocked}, Case{Status::HasUnlocked, Status::HasUnlocked},
                   Case{Status::HasClaim, Status::HasClaim}, Case{Status::HasUsed, Status::HasUsed}}) {
        SCOPED_TRACE(int(c.before));
        auto& col = Data()->playerData.collections;
        // Locked is expressed by having no entry at all, so any entry is erased first and only the
        // other cases add one back.
        std::erase_if(col, [](const SaveDataItem& e) { return e.id == STORE_ITEM; });
        if (c.before != Status::Locked) {
            const ItemData& it = Item(STORE_ITEM);
            SaveDataItem e;
            e.SetData(it.id, it.name, it.displayname, c.before, it.type, it.unlocktype);
            col.push_back(e);
        }
        Ui()->rewardPanel->Show(Item(STORE_ITEM));
        EXPECT_EQ(StatusOf(STORE_ITEM), c.after);
        // col refers to the live list and therefore sees an entry added by Show. The count catches
        // a second entry being added beside an existing one.
        EXPECT_EQ(std::count_if(col.begin(), col.end(), [](const SaveDataItem& e) { return e.id == STORE_ITEM; }), 1);
        // The gift popup does not take a worn item back to merely owned either.
        Ui()->unlockItemPopup->Show(Item(STORE_ITEM));
        // The gift popup raises HasUnlocked to HasClaim and leaves HasClaim and HasUsed as they
        // are.
        EXPECT_EQ(StatusOf(STORE_ITEM), c.after == Status::HasUsed ? Status::HasUsed : Status::HasClaim);
        Ui()->unlockItemPopup->Hide();
    }
}

TEST_F(CollectionGame, ALoginDayItemFillsTheBarThenHandsOverToTheRewardPanel) {
    // The record last counted yesterday: today is the second login day, due for "cat_4".
    PlayerData r;
    r.lastDayLogin = 356;
    r.dayLoginCount = 0;
    Boot(r.Dump());
    StartUnlockDailyPopup* daily = Ui()->startUnlockDailyPopup;
    ASSERT_TRUE(daily->IsShowing());
    // Day 356 is one before the fixture's 357, so booting takes the count from 0 to 1.
    EXPECT_EQ(Data()->playerData.dayLoginCount, 1);
    EXPECT_EQ(StatusOf(10), Status::HasUnlocked);
    EXPECT_FALSE(Active(daily->info));
    Seconds(0.5);  // the bar has filled
    EXPECT_FLOAT_EQ(daily->processBar->fillAmount(), 1);
    EXPECT_EQ(daily->progessTxt->text, "1 / 1 Day");
    Seconds(0.6);  // and rested half a second
    EXPECT_TRUE(Active(daily->info));
    EXPECT_FALSE(Ui()->rewardPanel->IsShowing());
    // By 0.5 + 0.6 + 1 = 2.1 seconds the popup has closed itself and opened the reward panel
    // without a click.
    Seconds(1);
    EXPECT_FALSE(daily->IsShowing());
    ASSERT_TRUE(Ui()->rewardPanel->IsShowing());
    EXPECT_EQ(Ui()->rewardPanel->nameTxt->text, "Snowball");
}

TEST_F(CollectionGame, ALoginDayItemClaimedThroughItsPopupsTakesTheMarkOffDailyAtOnce) {
    PlayerData r;
    r.lastDayLogin = 356;
    r.dayLoginCount = 0;
    Boot(r.Dump());
    NotifiBtn* daily = Ui()->homeScreenPanel->dailyRewardBtn;
    EXPECT_TRUE(daily->notifiIcon->activeSelf());
    // Just long enough for the login-day popup to finish and hand over.
    Seconds(2.2);
    ASSERT_TRUE(Ui()->rewardPanel->IsShowing());
    ASSERT_TRUE(Click("RewardPanel/panel/claimBtn"));  // the first claim is free
    Seconds(0.5);
    ASSERT_TRUE(Ui()->unlockItemPopup->IsShowing());
    // Compares by the order of the Status values, so a status beyond HasClaim passes too.
    EXPECT_GE(StatusOf(10), Status::HasClaim);
    EXPECT_FALSE(daily->notifiIcon->activeSelf());
    // Outlasts the gift popup, to show that its closing does not bring the mark back.
    Seconds(6.5);
    EXPECT_FALSE(Ui()->unlockItemPopup->IsShowing());
    EXPECT_FALSE(daily->notifiIcon->activeSelf());
}

TEST(StartUnlockDailyPopupFill, RisesFromTheDayBeforeToFullAndIsFullForAnItemDueAtOnce) {
    struct Case {
        int count;
        float t, fill;
    };
    // The fill runs from (count - 1) / count at t = 0 to 1 at t = 1. For count 4 at t = 0.5 that
    // is 0.75 + 0.25 * 0.5 = 0.875. A t beyond 1 stays at full, and a count of zero or less is
    // full from the start, which also avoids dividing by zero.
    for (Case c : {Case{3, 0, 2.f / 3}, Case{3, 1, 1}, Case{3, 2, 1}, Case{4, 0.5f, 0.875f}, Case{1, 0, 0}, Case{0, 0, 1},
                   Case{0, 1, 1}, Case{-2, 0.3f, 1}}) {
        EXPECT_FLOAT_EQ(StartUnlockDailyPopup::Fill(c.count, c.t), c.fill) << c.count << " " << c.t;
    }
    EXPECT_EQ(StartUnlockDailyPopup::DayText(3, 3), "3 / 3 Day");
}

}  // namespace
