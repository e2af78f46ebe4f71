/*
 * Plays through the collection screen in a booted session: opening it from the menu, tapping
 * cells, claiming, switching tabs and paging. What a tap does depends on the item's status: an
 * owned item is worn, an earned one opens the reward panel, and a locked one shows how it is won.
 * The cells are built from the live catalogue when the screen opens, so a test that alters the
 * catalogue has to do so after Boot and before Open. Outcomes are read from the panel, the player
 * data and the traced skin events.
 */
#include <string>
#include <vector>

#include "collection_fixture.h"
#include "data/item_data.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/reward_panel.h"
#include "ui/panels/skin_panel.h"
#include "ui/panels/store_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/panels/unlock_item_popup.h"
#include "ui/widgets/item_ui.h"
#include "ui/widgets/notifi_btn.h"
#include "ui/widgets/page_swiper.h"
#include "ui/widgets/tab_btn.h"
#include "ui/widgets/tab_group.h"

using namespace eng;

namespace {

bool Active(GameObject* g) { return g && g->activeInHierarchy(); }
bool Active(Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// A record as it stands after some play: the day already counted, at `level`.
std::string Record(int level, bool firstGift = false) {
    PlayerData r;
    r.level = level;
    r.isFirstTimeOpenGift = firstGift;
    // Matches the fixture's day, so booting counts no further login day.
    r.lastDayLogin = 357;
    r.dayLoginCount = 0;
    return r.Dump();
}

// Points into the live catalogue, so a write through it changes what the running session sees. An
// unknown name gives null, which the callers dereference without a check.
ItemData* Catalogue(const std::string& name) {
    for (ItemData& it : DataManager::Instance()->itemDatas)
        if (it.name == name) return &it;
    return nullptr;
}

class CollectionTest : public CollectionGame {
protected:
    // The wait is part of the contract: a camera position read straight after the click would
    // still be moving.
    SkinPanel* Open() {
        EXPECT_TRUE(Click("collectionBtn"));
        Seconds(0.6);  // the camera has framed the character
        return Ui()->skinPanel;
    }
    // Cells are found by their object's name, which equals the item's name. All tabs are searched,
    // not just the visible one, and the result is null until the grid has been built.
    ItemUI* Cell(const std::string& name) {
        for (auto& [k, cells] : Ui()->skinPanel->itemsUI)
            for (ItemUI* c : cells)
                if (c->gameObject()->name == name) return c;
        return nullptr;
    }
    // Searches the dumped "skins" value for the name with its quotes, so "cat_1" does not also
    // match a name such as "cat_10".
    static int SkinEvents(const std::string& skin) {
        int n = 0;
        for (auto& e : Trace::Events("skin")) n += e["skins"].dump().find("\"" + skin + "\"") != std::string::npos;
        return n;
    }
};

TEST_F(CollectionTest, SkinsOpensOnTheCatTabAndAnOwnedCellIsWornAndStored) {
    Boot();
    SkinPanel* panel = Open();
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FALSE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_FALSE(Ui()->topbarPanel->IsShowing());
    ASSERT_NE(panel->curTabBtnClicked, nullptr);
    EXPECT_EQ(panel->curTabBtnClicked->tabType, ItemType::PlayerSkin);
    size_t cats = 0;
    for (const ItemData& it : Data()->itemDatas) cats += it.type == ItemType::PlayerSkin;
    // The grid holds a cell for every cat skin in the catalogue, whatever its status.
    EXPECT_EQ(panel->itemsUI[0].size(), cats);
    // The target is relative to the cat: the camera ends 5 units below it, wherever it stands.
    float catY = GameplayController::Instance()->playerController->transform()->position().y;
    EXPECT_NEAR(Camera::main()->transform()->position().y, catY - 5, 1e-3);

    // "cat_2" is won at level 0, so a fresh record has worn it.
    ASSERT_TRUE(Click("SkinPanel//cat_2"));
    EXPECT_EQ(SkinEvents("cat_2"), 1);
    EXPECT_EQ(panel->curItemClicked, Cell("cat_2"));
    EXPECT_EQ(Cell("cat_2")->btn->GetComponent<Image>()->sprite, Cell("cat_2")->selectedImg);
    // A second tap on the worn cell does nothing more.
    ASSERT_TRUE(Click("SkinPanel//cat_2"));
    EXPECT_EQ(SkinEvents("cat_2"), 1);

    // Pausing stores the record, so the worn skin can be read back from Prefs.
    session->Pause(true);
    PlayerData stored;
    std::string error;
    ASSERT_TRUE(PlayerData::Parse(Prefs::GetString(DataManager::PLAYER_DATA_KEY, ""), stored, error)) << error;
    EXPECT_EQ(stored.PLAYER_SKIN, "cat_2");
}

TEST_F(CollectionTest, ALockedCellTellsHowItIsWonAndCloseStepsBack) {
    Boot(Record(5));
    Catalogue("cat_3")->count = 10;  // a level item, before the grid is built
    SkinPanel* panel = Open();
    ASSERT_TRUE(Click("SkinPanel//cat_3"));
    EXPECT_FALSE(Active(panel->mainPanel));
    EXPECT_TRUE(Active(panel->infoItemPopup));
    EXPECT_EQ(panel->itemNameTxt->text, Catalogue("cat_3")->displayname);
    EXPECT_TRUE(Active(panel->processImg));
    // Level 5 of the 10 now needed gives 5 / 10 = 0.5.
    EXPECT_FLOAT_EQ(panel->processImg->fillAmount(), 0.5f);
    EXPECT_EQ(panel->processTxt->text, "Level 10 clear");
    EXPECT_FALSE(Active(panel->buyFromShopBtn));
    EXPECT_EQ(StatusOf(Catalogue("cat_3")->id), Status::Locked) << "a locked tap changes nothing";

    // With the item's details open, close returns to the grid and leaves the panel itself showing.
    ASSERT_TRUE(Click("SkinPanel//closeBtn"));
    EXPECT_TRUE(Active(panel->mainPanel));
    EXPECT_FALSE(Active(panel->infoItemPopup));
    EXPECT_TRUE(panel->IsShowing());

    // A store item offers the store instead of a bar; a login-day item counts days.
    ASSERT_TRUE(Click("SkinPanel//cat_7"));
    EXPECT_TRUE(Active(panel->buyFromShopBtn));
    EXPECT_FALSE(Active(panel->processImg));
    ASSERT_TRUE(Click("SkinPanel//closeBtn"));
    ASSERT_TRUE(Click("SkinPanel//cat_5"));
    // The record has counted 0 login days of the 3 needed, so the bar is empty.
    EXPECT_FLOAT_EQ(panel->processImg->fillAmount(), 0);
    EXPECT_EQ(panel->processTxt->text, " Clear after 3 day login");
    ASSERT_TRUE(Click("SkinPanel//closeBtn"));

    // The close just before left the details of "cat_5"; this one, from the grid, leaves the
    // panel.
    ASSERT_TRUE(Click("SkinPanel//closeBtn"));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_TRUE(Ui()->topbarPanel->IsShowing());
    // The camera eases back rather than jumping, so its height is compared with the panel's
    // remembered rest height only after the move.
    Seconds(1.1);
    EXPECT_NEAR(Camera::main()->transform()->position().y, panel->restCameraY, 1e-3);
}

TEST_F(CollectionTest, TheStoreButtonClosesTheCollectionAndOpensTheStore) {
    Boot();
    SkinPanel* panel = Open();
    ASSERT_TRUE(Click("SkinPanel//cat_7"));
    ASSERT_TRUE(Click("SkinPanel//buyFromShopBtn"));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(Ui()->storePanel->IsShowing());
}

TEST_F(CollectionTest, AClaimFromACellEndsWithTheItemWornAndSelected) {
    Boot(Record(5));  // "boss_2" (level 3) is earned, not claimed
    const int boss2 = Catalogue("boss_2")->id;
    // The test's record sets no status for this item, so booting at level 5 must have granted it
    // for passing level 3.
    ASSERT_EQ(StatusOf(boss2), Status::HasUnlocked);
    SkinPanel* panel = Open();
    ASSERT_TRUE(Click("SkinPanel//dogTab"));
    EXPECT_EQ(panel->curTabBtnClicked->tabType, ItemType::EnermySkin);
    EXPECT_TRUE(Active(Cell("boss_2")->adsIcon));
    EXPECT_TRUE(Active(Cell("boss_2")->notifiIcon));
    ASSERT_TRUE(Click("SkinPanel//boss_2"));
    ASSERT_TRUE(Ui()->rewardPanel->IsShowing());
    EXPECT_EQ(panel->curItemClicked, nullptr) << "an offer selects nothing";

    // The record's first free gift is already spent, so this claim goes through an advertisement.
    ASSERT_TRUE(Click("RewardPanel//claimBtn"));  // an advertisement of one second
    Seconds(1.5);
    ASSERT_TRUE(Ui()->unlockItemPopup->IsShowing());
    EXPECT_EQ(StatusOf(boss2), Status::HasClaim);
    // While the gift popup is up the item is merely owned; after it closes, a claim that began at
    // a cell also wears and selects the item. A claim offered after a win stays at HasClaim.
    Seconds(6);
    EXPECT_FALSE(Ui()->unlockItemPopup->IsShowing());
    EXPECT_EQ(StatusOf(boss2), Status::HasUsed);
    EXPECT_EQ(panel->curItemClicked, Cell("boss_2"));
    EXPECT_FALSE(Active(Cell("boss_2")->adsIcon));
    EXPECT_FALSE(Active(Cell("boss_2")->notifiIcon));
    EXPECT_EQ(Data()->playerData.ENERMY_HEAD, "boss_2");
    // Exactly one skin event shows that the item was put on once, not again when the cell became
    // selected.
    EXPECT_EQ(SkinEvents("boss_2"), 1);
}

// A mark stands for an item that is earned but never worn: HasUnlocked and HasClaim raise it,
// HasUsed and Locked do not.
TEST_F(CollectionTest, TabAndMenuMarksFollowTheStatuses) {
    struct Case {
        Status acc;  // of the one dog accessory given a record below
        bool tabMark, menuMark;
    };
    for (Case c : {Case{Status::HasUnlocked, true, true}, Case{Status::HasClaim, true, true},
                   Case{Status::HasUsed, false, false}, Case{Status::Locked, false, false}}) {
        SCOPED_TRACE(int(c.acc));
        // Every other item already worn, so only the accessory can raise a mark.
        PlayerData r;
        r.lastDayLogin = 357;
        r.dayLoginCount = 0;
        Boot(r.Dump());
        for (SaveDataItem& e : Data()->playerData.collections) e.status = Status::HasUsed;
        for (const ItemData& it : Data()->itemDatas) {
            // Locked is represented by leaving the accessory out of the record, so that case adds
            // no entry.
            if (it.name != "acc_1" || c.acc == Status::Locked) continue;
            SaveDataItem e;
            e.SetData(it.id, it.name, it.displayname, c.acc, it.type, it.unlocktype);
            Data()->playerData.collections.push_back(e);
        }
        SkinPanel* panel = Open();
        // Only the accessory tab may carry the mark, so every other tab must stay clear in all
        // four cases.
        for (TabBtn* t : panel->tabGroup->tabs)
            EXPECT_EQ(Active(t->notifiIcon), t->tabType == ItemType::EnermyAcc && c.tabMark) << int(t->tabType);
        // The home screen is hidden while the collection is open, so the menu's mark is read after
        // closing.
        ASSERT_TRUE(Click("SkinPanel//closeBtn"));
        EXPECT_EQ(Ui()->homeScreenPanel->collectionBtn->IsOnNotifiIcon(), c.menuMark);
        // Each case boots its own session, so this one is finished and released before the next
        // begins.
        session->Finish();
        session.reset();
    }
}

TEST_F(CollectionTest, AFirstWearClearsTheTabMarkAndTheNoneButtonOnlyShowsForAccessories) {
    Boot();
    SkinPanel* panel = Open();
    TabBtn* cats = panel->curTabBtnClicked;
    EXPECT_TRUE(Active(cats->notifiIcon)) << "cat_1 is owned, never worn";
    EXPECT_FALSE(Active(panel->noneBtn));
    ASSERT_TRUE(Click("SkinPanel//cat_1"));
    EXPECT_EQ(StatusOf(Catalogue("cat_1")->id), Status::HasUsed);
    // The mark goes with this single wear because the other owned cat, "cat_2", already counts as
    // worn.
    EXPECT_FALSE(Active(cats->notifiIcon));
    // The random choice wears an owned one and leaves the selection alone.
    Trace::ClearCaptured();
    ASSERT_TRUE(Click("SkinPanel//rdBtn"));
    ASSERT_EQ(Trace::Events("skin").size(), 1u);
    const std::string worn = Data()->playerData.PLAYER_SKIN;
    // The choice is random, so both cats a fresh record owns are accepted.
    EXPECT_TRUE(worn == "cat_1" || worn == "cat_2") << worn;
    // The selection stays on the tapped cell even when the random choice wears the other cat.
    EXPECT_EQ(panel->curItemClicked, Cell("cat_1"));
    ASSERT_TRUE(Click("SkinPanel//accTab"));
    EXPECT_TRUE(Active(panel->noneBtn));
    ASSERT_TRUE(Click("SkinPanel//noneBtn"));
    EXPECT_EQ(Data()->playerData.ENERMY_ACC, "default") << "none only shows the dog bare";
    ASSERT_TRUE(Click("SkinPanel//dogTab"));
    EXPECT_FALSE(Active(panel->noneBtn));
}

// Adds a way to set the length of the cat tab, so that page counts can be tested independently of
// the shipped catalogue.
class PagerTest : public CollectionTest {
protected:
    // The catalogue's cat skins made n long, before the grid is built.
    void CatSkins(int n) {
        auto& items = Data()->itemDatas;
        // Only the cat skins are replaced; items of other types stay, so the other tabs keep their
        // cells.
        std::erase_if(items, [](const ItemData& it) { return it.type == ItemType::PlayerSkin; });
        for (int i = 0; i < n; ++i) {
            ItemData it;
            it.id = 1000 + i;
            // The first item keeps a shipped name and the rest are numbered by index, so "cat_x5"
            // is the sixth cell, on the first page.
            it.name = i == 0 ? "cat_1" : "cat_x" + std::to_string(i);
            it.displayname = it.name;
            it.type = ItemType::PlayerSkin;
            it.unlocktype = ItemUnlockType::Shop;
            items.push_back(it);
        }
    }
};

TEST_F(PagerTest, SixteenCellsAPageAndOneDotEach) {
    struct Case {
        int items, pages, lastPage;
    };
    // Pages are the item count divided by 16, rounded up, and the last page takes the remainder:
    // 17 gives 2 pages with 1 cell on the last, 40 gives 3 with 40 - 32 = 8.
    for (Case c : {Case{16, 1, 16}, Case{17, 2, 1}, Case{40, 3, 8}}) {
        SCOPED_TRACE(c.items);
        Boot();
        CatSkins(c.items);
        SkinPanel* panel = Open();
        TabBtn* cats = panel->curTabBtnClicked;
        ASSERT_EQ(int(cats->tabTarget.size()), c.pages);
        EXPECT_EQ(panel->pageItem->PageCount(), c.pages);
        EXPECT_EQ(int(cats->tabPointTarget.size()), c.pages);
        EXPECT_EQ(int(panel->pageItem->listPoint.size()), c.pages);
        EXPECT_EQ(int(cats->tabTarget.back()->childCount()), c.lastPage);
        EXPECT_EQ(int(panel->itemsUI[0].size()), c.items);
        EXPECT_EQ(Active(panel->pageItem->nextBtn), c.pages > 1);
        EXPECT_FALSE(Active(panel->pageItem->prevBtn));
        // A single page leaves no steps between pages to divide by, so the scroll value must still
        // be a plain 0.
        if (c.pages == 1) {
            EXPECT_FLOAT_EQ(panel->pageItem->scrollBar->value(), 0);
        }
        session->Finish();
        session.reset();
    }
}

TEST_F(PagerTest, AReleaseAfterADragMovesOnePageAndTheViewEasesThere) {
    Boot();
    CatSkins(40);
    SkinPanel* panel = Open();
    PageSwiper* pager = panel->pageItem;
    // The point is taken before the drag, since the cell moves along with the page.
    Vector2 at = Ui::ClickPoint(Cell("cat_x5")->btn);
    // A long drag to the left, over more than a page: still one page on.
    session->SetPointer(true, at);
    Frames(2);
    // Moves 30 units a frame for 20 frames, 600 in all, so the pager sees a continuous drag
    // instead of one jump.
    for (int i = 1; i <= 20; ++i) {
        session->SetPointer(true, {at.x - i * 30.f, at.y});
        Frames(1);
    }
    // Releases at the drag's last position, so the release adds no movement of its own.
    session->SetPointer(false, {at.x - 600, at.y});
    Frames(1);
    EXPECT_EQ(pager->possisi, 1);
    EXPECT_EQ(pager->listPoint[1]->sprite, pager->selectedPoint);
    EXPECT_EQ(pager->listPoint[0]->sprite, pager->basePoint);
    Seconds(1);
    // Page index 1 of 3 pages lies at 1 / (3 - 1) = 0.5 of the scroll range.
    EXPECT_NEAR(pager->scrollBar->value(), 0.5f, 0.01f);
    EXPECT_TRUE(Active(pager->prevBtn));
    EXPECT_FALSE(Ui()->rewardPanel->IsShowing()) << "a drag is no tap";

    // The arrow goes on to the last page; re-selecting the tab starts again at the first.
    ASSERT_TRUE(Click("SkinPanel//nextBtn"));
    // Index 2 is the last of three pages, so the next arrow has to disappear.
    EXPECT_EQ(pager->possisi, 2);
    EXPECT_FALSE(Active(pager->nextBtn));
    ASSERT_TRUE(Click("SkinPanel//catTab"));
    EXPECT_EQ(pager->possisi, 0);
    // No easing time is allowed here, unlike after the drag: re-selecting the tab puts the view at
    // the start directly.
    EXPECT_FLOAT_EQ(pager->scrollBar->value(), 0);
}

}  // namespace
