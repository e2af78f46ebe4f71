/*
 * Runs whole levels in the gameplay scene and watches the hidden picture that UIController holds.
 * Each test sets levels, calls Load and then StartRun, and steps with RunUntil until the picture's
 * active flag, its animation or the run's state changes. The distance at that moment shows whether
 * the course acted at the right milestone.
 */
#include "gameplay/run_harness.h"

#include "gameplay/course_objects/hidden_object.h"
#include "platform/anim/animation_state.h"
#include "platform/ui/skeleton_graphic.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {

// The hidden picture in the real gameplay scene, brought in and out by the course.
class HiddenObjectTest : public RunHarness {
protected:
    static HiddenObject* Hidden() { return UIController::Instance()->hiddenObject; }
    static std::string Playing() {
        // The picture is looked up anew on each call, so the helpers stay right after another
        // Load, as in the test that loads twice.
        HiddenObject* h = Hidden();
        return h->anim && h->anim->valid() ? h->anim->state().CurrentAnimationName() : "<no skeleton>";
    }
    static int Meows() {
        int n = 0;
        for (const auto& e : Trace::Events("source"))
            if (e.value("action", "") == "play" && e["clip"] == SoundController::SHOW_HIDDEN_OBJECT) ++n;
        return n;
    }
};

TEST_F(HiddenObjectTest, ForAWhileLeavesTwentyUnitsAfterItsMilestone) {
    // In "10_403" the number before the underscore is the milestone. The picture comes in at 10
    // and leaves 20 units later, at 30; the checks allow 0.1 for the distance covered within a
    // frame.
    levels = {MakeLevel(2, {"10_403"}, 60)};
    Load();
    ASSERT_NE(Hidden(), nullptr);
    EXPECT_FALSE(Hidden()->gameObject()->activeSelf()) << "starts unseen";
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Hidden()->gameObject()->activeSelf(); }));
    EXPECT_GE(Distance(), 10);
    EXPECT_LT(Distance(), 10.1f);
    EXPECT_EQ(Playing(), "move_in");
    EXPECT_EQ(Meows(), 1);
    Frames(60);
    EXPECT_EQ(Playing(), "stop") << "settles after coming in";

    ASSERT_TRUE(RunUntil([] { return Playing() == "move_out"; }));
    EXPECT_GT(Distance(), 30);
    EXPECT_LT(Distance(), 30.1f);
    // The sound plays on the way in and again on the way out, so the count goes from one to two.
    EXPECT_EQ(Meows(), 2);
    ASSERT_TRUE(RunUntil([] { return !Hidden()->gameObject()->activeSelf(); }, 120));
    EXPECT_LT(Distance(), 60) << "gone well before the win";
}

TEST_F(HiddenObjectTest, TillTheEndStaysUntilTheWinTakesItOut) {
    levels = {MakeLevel(2, {"10_405"}, 40)};
    Load();
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Hidden()->gameObject()->activeSelf(); }));
    ASSERT_TRUE(RunUntil([] { return Gc()->hasFinish; }));
    EXPECT_EQ(Meows(), 1) << "nothing left before the win";
    EXPECT_EQ(Playing(), "move_out") << "the win sends it away";
    ASSERT_TRUE(RunUntil([] { return !Hidden()->gameObject()->activeSelf(); }, 120));
}

TEST_F(HiddenObjectTest, ObjectsAfterAHiddenPictureStillComeSixUnitsAhead) {
    for (const char* hidden : {"10_403", "10_405"}) {
        SCOPED_TRACE(hidden);
        // The picture is listed first but appears last: the box at 12 comes in at 12 - 6 = 6, the
        // object at 13 at 7, and the picture at its own milestone of 10. A picture that held up
        // the list would delay both objects beyond 10.
        levels = {MakeLevel(2, {hidden, "12_1", "13_3"}, 40)};
        Load();
        StartRun();
        ASSERT_TRUE(RunUntil([] { return !Gc()->objects.empty(); }));
        EXPECT_LT(Distance(), 6.2f) << "the box at 12 comes in at 6, not after the picture at 10";
        ASSERT_TRUE(RunUntil([] { return Gc()->objects.size() == 2; }));
        EXPECT_LT(Distance(), 7.2f);
        EXPECT_FALSE(Hidden()->gameObject()->activeSelf());
        ASSERT_TRUE(RunUntil([] { return Hidden()->gameObject()->activeSelf(); }));
        EXPECT_LT(Distance(), 10.1f);
    }
}

}  // namespace
