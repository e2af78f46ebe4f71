#include <string>

#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/panels/topbar_panel.h"
#include "ui_test_fixture.h"

using namespace eng;

namespace {

TEST_F(UiTest, TopbarShowsTheCurrentAndNextLevelNumbers) {
    struct Case {
        int level;  // -1: one past the last level, -2: far past it
    };
    for (Case c : {Case{0}, Case{4}, Case{-1}, Case{-2}}) {
        int n = static_cast<int>(Data()->levels.size());
        int level = c.level == -1 ? n : c.level == -2 ? n + 7 : c.level;
        SCOPED_TRACE(level);
        Data()->SetCurLevel(level);
        TopbarPanel* bar = LoadUi()->topbarPanel;
        EXPECT_EQ(bar->curLevelTxt->text, std::to_string(level + 1));
        EXPECT_EQ(bar->nextLevelTxt->text, std::to_string(level + 2));
        // Past the designed levels the bar measures the generated level that is played.
        EXPECT_FLOAT_EQ(bar->curLevelTime, Data()->LevelAt(level)->totalDistance);
        EXPECT_GT(bar->curLevelTime, 0);
    }
}

class TopbarProgressTest : public UiTest {
protected:
    // A controller with a course container and a cat that stays still: the test moves the course.
    static void AddRun() {
        auto* gc = GameObject::Create("GameplayController")->AddComponent<GameplayController>();
        gc->obstacleTrf = GameObject::Create("Obstacles")->transform();
        gc->SetCat(GameObject::Create("Player")->AddComponent<PlayerController>());
    }
    void SetUp() override {
        UiTest::SetUp();
        bar = LoadUi(AddRun)->topbarPanel;
        gc = GameplayController::Instance();
        ASSERT_NE(gc->playerController, nullptr);
        gc->playerController->SetEnabled(false);
        total = bar->curLevelTime;
        ASSERT_GT(total, 0);
        width = bar->progessbarDistance->rectTransform()->size().x;
    }
    void RunTo(float distance) {
        gc->obstacleTrf->SetPosition({-distance, 0, 0});
        Frame();
    }
    float Fill() const { return bar->progessbarDistance->fillAmount(); }
    float IconX() const { return bar->iconProgessTrf->anchoredPosition.x; }

    TopbarPanel* bar = nullptr;
    GameplayController* gc = nullptr;
    float total = 0, width = 0;
};

TEST_F(TopbarProgressTest, FollowsTheRunAndStopsShortOfFullOnOvershoot) {
    RunTo(total / 2);
    EXPECT_EQ(Fill(), 0) << "moves before the start";

    gc->isPlaying = true;
    RunTo(total / 4);
    EXPECT_NEAR(Fill(), 0.25f, 1e-4);
    EXPECT_NEAR(IconX(), 0.25f * (width - 30) + 15, 1e-3);
    RunTo(total * 0.9f);
    EXPECT_NEAR(Fill(), 0.9f, 1e-4);

    // Past the end between two frames: the bar keeps its last value.
    RunTo(total * 1.05f);
    EXPECT_NEAR(Fill(), 0.9f, 1e-4);
    EXPECT_NEAR(IconX(), 0.9f * (width - 30) + 15, 1e-3);

    // Caught: the run stops and so does the bar.
    gc->isPlaying = false;
    RunTo(total * 0.95f);
    EXPECT_NEAR(Fill(), 0.9f, 1e-4);
}

}  // namespace
