/*
 * Covers two ways a hanging crate comes down: a switch worked by the cat stopping on it, and a
 * drop that goes off at a set distance. Both are spawned through the pool and read through their
 * collider, animation and traced sounds. The ray from the dog's eye to the cat ties these
 * together, since a crate hides the cat only while its collider is enabled.
 */
#include "animated_fixture.h"

#include "gameplay/course_objects/activation_object.h"
#include "gameplay/course_objects/auto_activation_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/core/sequence.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;

namespace {

using SwitchTest = AnimatedTest;

TEST_F(SwitchTest, RunningCatPassesOverHeldCatWorksItOnceAndTheCrateHidesIt) {
    GameObject* sw = SpawnNamed("SwitchDrop", 2);
    ASSERT_NE(sw, nullptr);
    auto* obj = sw->GetComponent<ActivationObject>();
    ASSERT_NE(obj->col, nullptr);
    ASSERT_NE(obj->btnImg, nullptr);
    ASSERT_NE(obj->btnClickedIcon, nullptr);
    EXPECT_FALSE(obj->col->enabled());
    EXPECT_EQ(Playing(sw), "deactive");
    EXPECT_EQ(obj->btnImg->sprite, obj->baseImg);

    // Running straight over it.
    gc->isPlaying = true;
    while (cat->DistanceTraveled() < 4.5f) Step();
    // The cat has now run past the switch at 2 without being held on it, so nothing may have been
    // triggered.
    EXPECT_TRUE(Plays(SoundController::CLICK_OBJECT_BTN).empty());
    EXPECT_FALSE(obj->col->enabled());
    EXPECT_EQ(Playing(sw), "deactive");

    // A second switch, stopped on.
    GameObject* second = SpawnNamed("SwitchDrop", 7);
    // The checks on the second switch mean something only if it is a separate object in its
    // initial state.
    ASSERT_NE(second, sw) << "the first is still out";
    auto* obj2 = second->GetComponent<ActivationObject>();
    while (cat->DistanceTraveled() < 7) Step();
    EXPECT_EQ(RayToCat(), CatObject()) << "the crate still hangs: the cat is seen";
    // The cat is held on the switch for 31 steps in all, yet the click must sound once: staying on
    // it does not work it again.
    Step(1, true);
    Step(30, true);
    ASSERT_EQ(Plays(SoundController::CLICK_OBJECT_BTN).size(), 1u);
    EXPECT_TRUE(obj2->col->enabled());
    EXPECT_EQ(obj2->btnImg->sprite, obj2->btnClickedIcon);
    EXPECT_EQ(Playing(second), "active");
    auto drops = Plays(SoundController::DROP_BIN);
    ASSERT_EQ(drops.size(), 1u);
    // The sound can start only on a frame, so it may miss the exact delay slightly; the tolerance
    // allows for that.
    EXPECT_NEAR(drops[0] - Plays(SoundController::CLICK_OBJECT_BTN)[0], ActivationObject::DROP_DELAY, 0.021);
    EXPECT_EQ(RayToCat(), obj2->col->gameObject()) << "the dropped crate hides the cat";

    // Let go and stop on it again: nothing more.
    Step(2);
    Step(20, true);
    EXPECT_EQ(Plays(SoundController::CLICK_OBJECT_BTN).size(), 1u);
    EXPECT_EQ(Plays(SoundController::DROP_BIN).size(), 1u);
}

TEST_F(SwitchTest, ReuseFromThePoolHangsTheCrateUpAgain) {
    GameObject* sw = SpawnNamed("SwitchDrop", 0);
    auto* obj = sw->GetComponent<ActivationObject>();
    obj->OnAction();
    // No step runs after OnAction, so the collider must be enabled within the call itself; only
    // the drop sound waits for the delay.
    ASSERT_TRUE(obj->col->enabled());
    SmartPool::Instance()->Despawn(sw);
    GameObject* again = SpawnNamed("SwitchDrop", 0);
    // Getting the same object back keeps obj valid and makes the checks below look at reused
    // state, not at a fresh instance.
    ASSERT_EQ(again, sw);
    EXPECT_FALSE(obj->col->enabled());
    EXPECT_EQ(obj->btnImg->sprite, obj->baseImg);
    EXPECT_EQ(Playing(sw), "deactive");
    obj->OnAction();
    EXPECT_TRUE(obj->col->enabled()) << "works again after the reset";
}

TEST_F(SwitchTest, DropActivatesInTheFrameItsDistanceIsReachedAndSoundsLater) {
    GameObject* drop = SpawnNamed("DropBin", 40);
    ASSERT_NE(drop, nullptr);
    auto* obj = drop->GetComponent<AutoActivationObject>();
    ASSERT_NE(obj->coll, nullptr);
    // As the course does for an obstacle carrying one.
    gc->StartSequence(obj->OnActive());
    // The cat is 0.01 short of the drop's distance of 40, and five steps there must leave the
    // crate hanging. Once the cat is put at 40, a single step has to bring it down.
    PutCatAt(39.99f);
    Step(5);
    EXPECT_FALSE(obj->coll->enabled());
    EXPECT_EQ(Playing(drop), "deactive");
    EXPECT_EQ(RayToCat(), CatObject());

    PutCatAt(40);
    Step();
    EXPECT_TRUE(obj->coll->enabled());
    EXPECT_EQ(Playing(drop), "active");
    ASSERT_EQ(AnimStarts("active").size(), 1u);
    // The start of the animation is the zero point for the sound delay, which is why exactly one
    // start is required first.
    double activeAt = AnimStarts("active")[0];
    EXPECT_TRUE(Plays(SoundController::DROP_BIN).empty());
    EXPECT_EQ(RayToCat(), drop) << "the fallen crate hides the cat";
    Step(15);
    auto drops = Plays(SoundController::DROP_BIN);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0] - activeAt, AutoActivationObject::DROP_DELAY, 0.021);

    // Back in the pool and out again: waiting once more.
    SmartPool::Instance()->Despawn(drop);
    GameObject* again = SpawnNamed("DropBin", 60);
    ASSERT_EQ(again, drop);
    EXPECT_FALSE(obj->coll->enabled());
    EXPECT_EQ(Playing(drop), "deactive");
}

}  // namespace
