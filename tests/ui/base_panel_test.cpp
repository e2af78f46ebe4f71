/*
 * Checks two promises of BasePanel with a small panel whose endless sequence leaves a countable
 * trace. SetUp builds a scene with the panel between two plain root objects, runs one frame and
 * then looks the panel up, so each test starts from a live, shown panel.
 */
#include "platform/core/object.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"
#include "platform/core/transform.h"
#include "ui/base_panel.h"
#include "ui_test_fixture.h"

using namespace eng;

namespace {

// Counts frames in a sequence it starts when shown.
class CountingPanel : public BasePanel {
public:
    int ticks = 0;
    void StartCounting() { StartSequence(Count()); }

private:
    // Adds one tick and then waits for the next frame, without end, so ticks stop growing only if
    // something outside ends the sequence.
    Sequence Count() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

class BasePanelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::RegisterScene("Panels", [] {
            GameObject::Create("Other", nullptr, true);
            GameObject::Create("CountingPanel", nullptr, true)->AddComponent<CountingPanel>();
            GameObject::Create("Last", nullptr, true);
        });
        SceneManager::LoadNow("Panels");
        Frame();
        panel = Object::FindInScene<CountingPanel>();
    }
    CountingPanel* panel = nullptr;
};

TEST_F(BasePanelTest, HidingEndsThePanelsSequencesForGood) {
    ASSERT_NE(panel, nullptr);
    panel->StartCounting();
    Frames(3);
    int counted = panel->ticks;
    EXPECT_GE(counted, 3);
    panel->Hide();
    EXPECT_FALSE(panel->IsShowing());
    Frames(3);
    panel->Show();
    Frames(3);
    // Equality covers the frames after Show too: a sequence that was merely suspended would have
    // resumed and raised the count.
    EXPECT_EQ(panel->ticks, counted);
}

TEST_F(BasePanelTest, ForceShowDrawsThePanelAboveItsSiblings) {
    panel->Hide();
    panel->ForceShow();
    EXPECT_TRUE(panel->IsShowing());
    // The panel was created before Last, so reaching the final root index proves it was moved.
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), static_cast<int>(SceneManager::Roots().size()) - 1);
}

}  // namespace
