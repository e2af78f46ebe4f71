#include "course_fixture.h"

#include "gameplay/course_objects/change_velocity_object.h"
#include "gameplay/course_objects/slice_object.h"
#include "gameplay/course_objects/slip_object.h"

using namespace eng;

namespace {

using SurfaceTest = CourseTest;

TEST_F(SurfaceTest, OverlappingSpeedPadsAddBothAndLeavingTakesThemOff) {
    float speed = cat->speedMove;
    GameObject* a = Spawn(CourseTemplates::SPEED_PAD_ID, 0);
    GameObject* b = Spawn(CourseTemplates::SPEED_PAD_ID, 0.5f);
    float bonus = a->GetComponent<ChangeVelocityObject>()->bonusSpeed;
    ASSERT_GT(bonus, 0);
    ASSERT_NE(a, b);
    Step();
    EXPECT_FLOAT_EQ(cat->speedMove, speed + 2 * bonus);
    PutCatAt(1.5f);  // past the first pad, still on the second
    Step();
    EXPECT_FLOAT_EQ(cat->speedMove, speed + bonus);
    PutCatAt(10);
    Step();
    EXPECT_FLOAT_EQ(cat->speedMove, speed);
}

TEST_F(SurfaceTest, OnlyTheSlowPatchRestartsTheRun) {
    struct Case {
        int id;
        int runs;  // "run" set on the cat: on entry and on exit
    };
    for (Case c : {Case{CourseTemplates::HONEY_ID, 2}, Case{CourseTemplates::SPEED_PAD_ID, 0}}) {
        SCOPED_TRACE(c.id);
        PutCatAt(0);
        Trace::ClearCaptured();
        float speed = cat->speedMove;
        GameObject* pad = Spawn(c.id, 0);
        float bonus = pad->GetComponent<ChangeVelocityObject>()->bonusSpeed;
        Step();
        EXPECT_FLOAT_EQ(cat->speedMove, speed + bonus);
        EXPECT_EQ(Count("anim", "name", "run"), c.runs / 2);
        PutCatAt(10);
        Step();
        EXPECT_FLOAT_EQ(cat->speedMove, speed);
        EXPECT_EQ(Count("anim", "name", "run"), c.runs);
        SmartPool::Instance()->Despawn(pad);
    }
    EXPECT_LT(TemplateOf(CourseTemplates::HONEY_ID)->Prototype()->GetComponent<ChangeVelocityObject>()->bonusSpeed, 0);
}

// The catch switches the cat's collider off (leaving the patch) and the fail popup on again
// (entering it): the speed follows, the caught pose stays.
TEST_F(SurfaceTest, CaughtOnTheSlowPatchKeepsTheLosePose) {
    PutCatAt(0);
    float speed = cat->speedMove;
    GameObject* honey = Spawn(CourseTemplates::HONEY_ID, 0);
    float bonus = honey->GetComponent<ChangeVelocityObject>()->bonusSpeed;
    gc->isPlaying = true;
    Step();
    Trace::ClearCaptured();
    gc->OnEnermyDetectedPlayer();
    Step();
    EXPECT_FLOAT_EQ(cat->speedMove, speed);
    cat->SetActiveCollider(true);
    Step();
    EXPECT_FLOAT_EQ(cat->speedMove, speed + bonus);
    EXPECT_EQ(Count("anim", "name", "run"), 0);
    EXPECT_EQ(Count("anim", "name", "lose"), 1);
}

// How far the street moves in one physics step while the cat stands on a walkway or a slippery
// patch: the cat's own run when it runs, plus the surface's carry.
TEST_F(SurfaceTest, WalkwayCarriesAlwaysSlipperyOnlyAHeldCatNeverAfterACatch) {
    struct Case {
        int id;
        bool held;
        bool detected;
        bool carried;
    };
    const Case cases[] = {
        {CourseTemplates::SLIDE_ID, true, false, true},      {CourseTemplates::SLIDE_ID, false, false, true},
        {CourseTemplates::SLIDE_ID, true, true, false},      {CourseTemplates::SLIPPERY_ID, true, false, true},
        {CourseTemplates::SLIPPERY_ID, false, false, false}, {CourseTemplates::SLIPPERY_ID, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << (c.held ? " held" : " running")
                                        << (c.detected ? " caught" : ""));
        gc->isPlaying = false;
        gc->hasDetected = false;
        PutCatAt(0);
        gc->startPosRoad = gc->obstacleTrf->position();
        GameObject* surface = Spawn(c.id, 0.5f);
        NPC* npc = surface->GetComponent<NPC>();
        float slice = c.id == CourseTemplates::SLIDE_ID ? static_cast<SliceObject*>(npc)->sliceSpeed
                                                        : static_cast<SlipObject*>(npc)->sliceSpeed;
        ASSERT_LT(slice, 0) << "both carry the cat forwards";
        gc->isPlaying = true;
        Step(2, c.held);  // on it, and the cat has read the screen
        gc->hasDetected = c.detected;
        float x0 = gc->startPosRoad.x;
        Step(1, c.held);
        float run = (!c.held && !c.detected) ? cat->speedMove : 0;
        float carry = c.carried ? -slice : 0;
        EXPECT_NEAR(x0 - gc->startPosRoad.x, (run + carry) * STEP, 1e-5);
        gc->isPlaying = false;
        SmartPool::Instance()->Despawn(surface);
        Step();
    }
}

TEST_F(SurfaceTest, WalkwayCarriesFromTheFirstStepOfContact) {
    Step(1, true);  // a held cat: only the walkway moves the street
    PutCatAt(0);
    gc->startPosRoad = gc->obstacleTrf->position();
    GameObject* walkway = Spawn(CourseTemplates::SLIDE_ID, 0.5f);
    float slice = walkway->GetComponent<SliceObject>()->sliceSpeed;
    gc->isPlaying = true;
    float x0 = gc->startPosRoad.x;
    Step(1, true);
    EXPECT_NEAR(x0 - gc->startPosRoad.x, -slice * STEP, 1e-5);
}

TEST_F(SurfaceTest, SlipperyMarksTheCatWhileOnIt) {
    Spawn(CourseTemplates::SLIPPERY_ID, 0);
    Step();
    EXPECT_TRUE(cat->isSlice);
    PutCatAt(10);
    Step();
    EXPECT_FALSE(cat->isSlice);
}

}  // namespace
