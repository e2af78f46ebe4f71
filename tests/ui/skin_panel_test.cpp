#include <string>
#include <vector>

#include "collection_fixture.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/skin_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/widgets/item_ui.h"
#include "ui/widgets/page_swiper.h"
#include "ui/widgets/tab_btn.h"
#include "ui/widgets/tab_group.h"

namespace {

TEST_F(CollectionGame, SkinsOpensTheCollectionOnTheCatTab) {
    Boot();
    ASSERT_TRUE(Click("collectionBtn"));
    SkinPanel* panel = Ui()->skinPanel;
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FALSE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_FALSE(Ui()->topbarPanel->IsShowing());
    ASSERT_NE(panel->curTabBtnClicked, nullptr);
    EXPECT_EQ(panel->curTabBtnClicked->tabType, ItemType::PlayerSkin);
    size_t cats = 0;
    for (const ItemData& it : Data()->itemDatas) cats += it.type == ItemType::PlayerSkin;
    EXPECT_EQ(panel->itemsUI[0].size(), cats);
    Seconds(0.6);
    float catY = GameplayController::Instance()->playerController->transform()->position().y;
    EXPECT_NEAR(Camera::main()->transform()->position().y, catY - 5, 1e-3);
}

}  // namespace
