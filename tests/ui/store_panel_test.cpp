/*
 * Drives the store panel with simulated taps, fixed frames and a movable clock, and checks buying,
 * selling out, the advertisement's gold and its wait. The tests write the catalogue and the
 * player's record into the shared DataManager first and open the store afterwards, because the
 * panel shows what it finds there. Waits are counted in frames of 1/60 s and follow the cat's
 * walk, the greeting, the idle state and the trade. Sounds, haptics and toasts are read from the
 * trace, which is cleared where only later events should count.
 */
#include <string>
#include <vector>

#include "data/item_data.h"
#include "data/shop_data.h"
#include "platform/anim/animation_state.h"
#include "platform/core/game_object.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/skin_panel.h"
#include "ui/panels/store_panel.h"
#include "ui/panels/unlock_item_popup.h"
#include "ui/widgets/notifi_btn.h"
#include "ui_test_fixture.h"

using namespace eng;

namespace {

using Status = SaveDataItem::ItemStatus;

// The display name follows from the id, so item 7 is "Item 7" and the buy test can rebuild the
// expected text from whichever id it was given.
ItemData Item(int id, ItemUnlockType type) {
    ItemData d;
    d.id = id;
    d.name = "cat_" + std::to_string(id);
    d.displayname = "Item " + std::to_string(id);
    d.type = ItemType::PlayerSkin;
    d.unlocktype = type;
    return d;
}

// At a step, `price` is the gold a buy takes and `ad` is the gold a watched advertisement pays.
ShopData Step(int price, int ad) {
    ShopData s;
    s.price = price;
    s.ad = ad;
    return s;
}

// `store` is set by Open() and belongs to the scene loaded there, so a test that opens again works
// with the new panel.
class StoreTest : public AdsUiTest {
protected:
    StorePanel* store = nullptr;
    static constexpr double ENTRANCE = 2 + 1.5;  // the cat's walk, then the greeting

    // Two store items and a level item; three price steps.
    void Catalogue(int gold) {
        DataManager* dm = Data();
        // Only 7 and 9 may come out of a buy; 8 is there to show up if the unlock type is ignored.
        dm->itemDatas = {Item(7, ItemUnlockType::Shop), Item(8, ItemUnlockType::Level), Item(9, ItemUnlockType::Shop)};
        dm->shopDatas = {Step(500, 100), Step(1000, 150), Step(1500, 200)};
        // Several tests call this in a loop on one DataManager, so whatever an earlier round left
        // in the record is reset here.
        dm->playerData.collections.clear();
        dm->playerData.gold = gold;
        dm->playerData.buyShopCount = 0;
        // Zero means the advertisement was never taken, which leaves no wait.
        dm->playerData.timeCdWatchAds = 0;
    }
    // Call it after Catalogue() and any change to the record, so that the panel opens on the
    // finished data. It returns void because the ASSERT macros require that.
    void Open() {
        // As in the game's scene, the advertisement is loaded before anyone asks for it.
        UIController* ui = LoadUi([] { GameObject::Create("AdsController")->AddComponent<AdsController>(); });
        Frames(6);
        store = ui->storePanel;
        ASSERT_NE(store, nullptr);
        // Click() runs two frames, one pressed and one released, so the panel is already showing
        // when it returns.
        Click(ui->homeScreenPanel->shopBtn);
        ASSERT_TRUE(store->IsShowing());
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame, so a product just under a
    // whole number does not lose one: 3.5 s is 210 frames.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    static int Haptics() { return static_cast<int>(Trace::Events("haptic").size()); }
    // Counts only entries unlocked through the shop; an item won in a level would not add to it.
    static int Owned() {
        int n = 0;
        for (const SaveDataItem& e : Data()->playerData.collections) n += e.unlockType == ItemUnlockType::Shop;
        return n;
    }
};

TEST_F(StoreTest, TheBuyButtonWaitsForTheGreetingAndThePrice) {
    // 500 is the first step's price, so the two rounds stand on both sides of the limit: equal
    // gold is enough, one less is not.
    for (int gold : {500, 499}) {
        SCOPED_TRACE(gold);
        Catalogue(gold);
        Open();
        EXPECT_FALSE(store->purchaseBtn->interactable());  // the entrance
        EXPECT_EQ(store->anim->state().CurrentAnimationName(), "no start");
        EXPECT_EQ(store->character->state().CurrentAnimationName(), "run");
        // 0.1 s past the 2 s walk, so the greeting has surely begun; the next 1.5 s then end just
        // after the greeting does.
        Seconds(2.1);
        EXPECT_EQ(store->character->state().CurrentAnimationName(), "stand");
        EXPECT_EQ(store->anim->state().CurrentAnimationName(), "start");
        Seconds(1.5);
        EXPECT_EQ(store->anim->state().CurrentAnimationName(), "idle");
        EXPECT_EQ(store->purchaseBtn->interactable(), gold >= 500);
        EXPECT_EQ(store->priceTxt->text, "500");
        EXPECT_EQ(store->goldTxt->text, std::to_string(gold));
    }
}

TEST_F(StoreTest, ABuyTakesThePriceOnlyAfterTheTradeAndGivesAStoreItemUnworn) {
    Catalogue(700);
    std::string worn = Data()->playerData.PLAYER_SKIN;
    Open();
    Seconds(ENTRANCE);
    // Drops the sounds of loading and opening, so that the clip counts below belong to this buy
    // and its popup.
    Trace::ClearCaptured();
    Click(store->purchaseBtn);
    EXPECT_EQ(store->anim->state().CurrentAnimationName(), "trade");
    EXPECT_FALSE(store->purchaseBtn->interactable());
    EXPECT_EQ(Data()->Gold(), 700);  // nothing until the trade is done
    EXPECT_EQ(Owned(), 0);
    Seconds(2);
    EXPECT_EQ(store->anim->state().CurrentAnimationName(), "idle");
    // 700 - 500 = 200. The count of buys goes from 0 to 1, which moves the price and the
    // advertisement's amount to the second step, 1000 and 150.
    EXPECT_EQ(Data()->Gold(), 200);
    EXPECT_EQ(Data()->playerData.buyShopCount, 1);
    ASSERT_EQ(Owned(), 1);
    const SaveDataItem& got = Data()->playerData.collections.back();
    // The collection was empty before, so the last entry is the bought one. Either store item may
    // be picked, but not the level item 8.
    EXPECT_TRUE(got.id == 7 || got.id == 9);
    EXPECT_EQ(got.status, Status::HasClaim);
    EXPECT_EQ(got.displayName, "Item " + std::to_string(got.id));
    EXPECT_EQ(Data()->playerData.PLAYER_SKIN, worn);
    EXPECT_EQ(store->priceTxt->text, "1000");
    EXPECT_EQ(store->amountAdsTxt->text, "150");
    EXPECT_EQ(store->goldTxt->text, "200");
    EXPECT_FALSE(store->purchaseBtn->interactable());  // 200 < 1000
    EXPECT_EQ(CountClip(SoundController::UNLOCK_CASE), 1);
    // The gift popup presents it, without the item sound, and leaves it unworn.
    UnlockItemPopup* gift = UIController::Instance()->unlockItemPopup;
    EXPECT_TRUE(gift->IsShowing());
    // No tap is sent, so the popup has to close by itself within this time.
    Seconds(6.5);
    EXPECT_FALSE(gift->IsShowing());
    EXPECT_EQ(CountClip(SoundController::GET_ITEM), 0);
    EXPECT_EQ(Data()->playerData.collections.back().status, Status::HasClaim);
    EXPECT_EQ(Data()->playerData.PLAYER_SKIN, worn);
}

TEST_F(StoreTest, WithEveryStoreItemOwnedItIsSoldOutAndNoTapTakesGold) {
    // Each case reaches the sold-out state by one cause alone. "all owned" has a valid step, 1, so
    // only ownership can stop the sale; 9 and -3 lie outside the steps 0 to 2 while nothing is
    // owned.
    struct Case {
        const char* what;
        int buyShopCount;
        bool ownAll;
    } cases[] = {{"all owned", 1, true}, {"record past the last price step", 9, false}, {"negative count", -3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Far more gold than the dearest step asks, so a disabled button cannot be put down to a
        // lack of gold.
        Catalogue(100000);
        // Must follow Catalogue(), which sets the count back to 0.
        Data()->playerData.buyShopCount = c.buyShopCount;
        if (c.ownAll)
            for (int id : {7, 9}) {
                SaveDataItem e;
                e.SetData(id, "x", "X", Status::HasUsed, ItemType::PlayerSkin, ItemUnlockType::Shop);
                Data()->playerData.collections.push_back(e);
            }
        Open();
        Seconds(ENTRANCE);
        EXPECT_EQ(store->priceTxt->text, StorePanel::SOLD_OUT);
        EXPECT_FALSE(store->purchaseBtn->interactable());
        // Calls the handler directly, so the disabled button does not stand in the way and the
        // handler itself has to refuse.
        store->OnBtnPurchaseClicked();  // even a tap that reaches it
        Seconds(2);
        EXPECT_EQ(Data()->Gold(), 100000);
        EXPECT_EQ(Owned(), c.ownAll ? 2 : 0);
        Data()->SetGold(100001);  // any gold change keeps it sold out
        EXPECT_FALSE(store->purchaseBtn->interactable());
        // The advertisement still names an amount, even when the count matches no step.
        EXPECT_FALSE(store->amountAdsTxt->text.empty());
    }
}

TEST_F(StoreTest, FreeGoldPaysTheStepsAmountAndWaitsFiveMinutes) {
    Catalogue(40);
    Open();
    HomeScreenPanel* home = UIController::Instance()->homeScreenPanel;
    EXPECT_TRUE(store->watchAdsBtn->interactable());  // never taken: ready at once
    EXPECT_TRUE(store->watchAdsBtn->IsOnNotifiIcon());
    EXPECT_FALSE(store->cdTxt->gameObject()->activeSelf());
    Seconds(ENTRANCE);
    Trace::ClearCaptured();
    Click(store->watchAdsBtn);
    // The advertisement plays for a second; its reward comes when it closes.
    for (int i = 0; i < 60 * 3 && Data()->playerData.timeCdWatchAds == 0; ++i) Frame();
    // The loop stops on the frame that stamps the time, or after 3 s at most, so the full 300 s
    // are still to run.
    EXPECT_EQ(store->cdTxt->text, "05 : 00");
    EXPECT_TRUE(store->cdTxt->gameObject()->activeSelf());
    EXPECT_FALSE(store->watchAdsBtn->interactable());
    EXPECT_FALSE(store->watchAdsBtn->IsOnNotifiIcon());
    EXPECT_FALSE(home->shopBtn->IsOnNotifiIcon());
    EXPECT_EQ(CountClip(SoundController::CLAIM_COIN), 1);
    EXPECT_EQ(Data()->playerData.timeCdWatchAds, DeviceClock::UnixSeconds());
    Seconds(1);
    EXPECT_EQ(store->cdTxt->text, "04 : 59");
    Seconds(1.5);  // every icon has landed; the first paid
    // One pulse for each of the ten icons, yet the gold is paid once: 40 + 100 = 140.
    EXPECT_EQ(Haptics(), 10);
    EXPECT_EQ(Data()->Gold(), 140);
    EXPECT_EQ(store->goldTxt->text, "140");
    EXPECT_EQ(store->purchaseBtn->interactable(), false);

    // Closed for two minutes: the wait goes on from the clock.
    // The clock runs with the frames, so each jump makes up the rest of the time wanted.
    const int64_t paid = Data()->playerData.timeCdWatchAds;
    Click(store->backBtn);
    // If 3 s have passed since the payment, the jump is 117 s. That makes 120 s in all and leaves
    // 300 - 120 = 180 s, shown as 03 : 00.
    DeviceClock::AddSeconds(120 - (DeviceClock::UnixSeconds() - paid));
    Click(home->shopBtn);
    EXPECT_EQ(store->cdTxt->text, "03 : 00");
    Click(store->backBtn);
    DeviceClock::AddSeconds(290 - (DeviceClock::UnixSeconds() - paid));
    Click(home->shopBtn);
    EXPECT_EQ(store->cdTxt->text, "00 : 10");
    // Slightly more than the 10 s left, so the wait runs out while the store is open and the
    // button has to come back without reopening.
    Seconds(10.2);
    EXPECT_FALSE(store->cdTxt->gameObject()->activeSelf());
    EXPECT_TRUE(store->watchAdsBtn->interactable());
    EXPECT_TRUE(store->watchAdsBtn->IsOnNotifiIcon());
    EXPECT_TRUE(home->shopBtn->IsOnNotifiIcon());
}

TEST_F(StoreTest, AnAdvertisementNotWatchedToTheEndChangesNothing) {
    for (const char* mode : {"skip", "unavailable", "fail"}) {
        SCOPED_TRACE(mode);
        Catalogue(40);
        // Replaces the "complete" mode set by the fixture, and has to come before Open(), where
        // the advertisement is loaded.
        Services::LocalAds().SetMode(mode, 1);
        Open();
        Seconds(ENTRANCE);
        Click(store->watchAdsBtn);
        // Well past the one-second advertisement, so a reward that came late would still be
        // caught.
        Seconds(4);
        EXPECT_EQ(Data()->Gold(), 40);
        EXPECT_EQ(Data()->playerData.timeCdWatchAds, 0);
        EXPECT_TRUE(store->watchAdsBtn->interactable());
        EXPECT_FALSE(store->cdTxt->gameObject()->activeSelf());
        // A skip is the player's own choice; no video at all is said.
        int said = 0;
        for (auto& e : Trace::Events("toast")) said += e["text"] == UIController::NO_VIDEO;
        EXPECT_EQ(said, std::string(mode) == "skip" ? 0 : 1);
        // Otherwise the toast of this mode would be counted again in the next.
        Trace::ClearCaptured();
    }
}

TEST_F(StoreTest, AClockSetBackNeverMakesTheWaitLongerThanFiveMinutes) {
    // The arguments are the time of the last reward and the time now. Here the reward lies 3600 s
    // ahead, so a plain 300 - (now - last) would give 3900; the result is held at 300. With 1299
    // it is 300 - 299 = 1.
    EXPECT_EQ(StorePanel::RemainingWait(1000 + 3600, 1000), 300);
    EXPECT_EQ(StorePanel::RemainingWait(1000, 1000), 300);
    EXPECT_EQ(StorePanel::RemainingWait(1000, 1299), 1);
    EXPECT_EQ(StorePanel::RemainingWait(0, 1000), 0);
    Catalogue(0);
    // A stamp one day ahead, as a clock set back after a reward would leave it.
    Data()->playerData.timeCdWatchAds = DeviceClock::UnixSeconds() + 86400;
    Open();
    EXPECT_EQ(store->cdTxt->text, "05 : 00");
}

TEST_F(StoreTest, TheCollectionsStoreButtonOpensTheStore) {
    Catalogue(0);
    UIController* ui = LoadUi();
    ui->skinPanel->Show();
    Frame();
    // The handler has to do both halves, hide the skin panel and show the store. Open() is not
    // used because it goes in through the home screen's button.
    ui->skinPanel->OnBtnBuyFromShopClicked();
    Frame();
    EXPECT_FALSE(ui->skinPanel->IsShowing());
    EXPECT_TRUE(ui->storePanel->IsShowing());
}

}  // namespace
