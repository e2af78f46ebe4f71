/*
 * Drives the car and the bird through their whole course: waiting, being set off, moving and
 * ending. The car is set off by the cat's touch, then moves by its own speed while the run is
 * playing, until it meets the finish. The bird is set off by OnAction, stops blocking the dog's
 * ray at once and deactivates itself when its flight ends. Tests step the course by hand, often
 * with the cat held still so that only the object under test moves.
 */
#include "animated_fixture.h"

#include "gameplay/course_objects/move_object.h"
#include "gameplay/course_objects/real_bird_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "gameplay/layers.h"
#include "platform/core/engine.h"
#include <algorithm>

using namespace eng;

namespace {

using VehicleTest = AnimatedTest;
using BirdTest = AnimatedTest;

TEST_F(VehicleTest, StartsOnTheCatsTouchDrivesAloneAndParksAtTheFinish) {
    GameObject* car = SpawnNamed("Car", 3);
    ASSERT_NE(car, nullptr);
    auto* move = car->GetComponent<MoveObject>();
    ASSERT_GT(move->speed, 0);
    // The finish is instantiated straight from its template and placed at 12, nine units beyond
    // the car's start at 3.
    GameObject* finish = TemplateOf(CourseTemplates::FINISH_ID)->Instantiate(gc->obstacleTrf);
    finish->GetComponent<NPC>()->InitData(12);

    gc->isPlaying = true;
    Step(20, true);
    EXPECT_FALSE(move->isMove) << "parked until the cat touches it";
    EXPECT_FLOAT_EQ(car->transform()->localPosition.x, 3);

    ASSERT_TRUE([&] {
        // The limit of 200 steps turns a touch that never happens into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 200 && !move->isMove; ++i) Step();
        return move->isMove;
    }());
    EXPECT_EQ(Playing(car), "right");
    EXPECT_EQ(Plays(SoundController::CAR_MUSIC).size(), 1u);

    // The cat stands still: the car drives on alone, at its speed along the street.
    float x = car->transform()->localPosition.x;
    Step(10, true);
    // Ten steps should cover speed * 10 * STEP; at a speed of 2 that is 20 * STEP units.
    EXPECT_NEAR(car->transform()->localPosition.x - x, move->speed * 10 * STEP, 1e-3);

    // Not while the run is not playing.
    gc->isPlaying = false;
    x = car->transform()->localPosition.x;
    Step(10, true);
    EXPECT_FLOAT_EQ(car->transform()->localPosition.x, x);
    gc->isPlaying = true;

    for (int i = 0; i < 300 && move->isMove; ++i) Step(1, true);
    EXPECT_FALSE(move->isMove) << "never met the finish";
    EXPECT_EQ(Pauses(SoundController::CAR_MUSIC), 1);
    x = car->transform()->localPosition.x;
    // The car stops when it touches the finish, before its own position gets there, so it rests
    // short of 12.
    EXPECT_LT(x, 12) << "stopped at the finish line, not past it";
    EXPECT_GT(x, 9);
    Step(20, true);
    EXPECT_FLOAT_EQ(car->transform()->localPosition.x, x);
}

// As the gameplay scene keeps its layers: a crowd of boxes and coins at one distance makes no
// contacts within itself, and the car drives through it and still parks at the finish.
TEST_F(VehicleTest, ACrowdAtOneDistanceTouchesNothingOfItsOwnAndTheCarStillParks) {
    // The layer rule is set before anything is spawned, so the crowd never exists without it.
    Layers::KeepCourseObjectsApart();
    const int crowd = 60;
    // Sixty boxes and sixty coins make 120 objects in one place. If they touched each other, that
    // would be 120 * 119 / 2 = 7,140 pairs.
    for (int i = 0; i < crowd; ++i) {
        ASSERT_NE(Spawn(CourseTemplates::BOX_ID, 7), nullptr);
        ASSERT_NE(Spawn(CourseTemplates::COIN_ID, 7), nullptr);
    }
    GameObject* car = SpawnNamed("Car", 3);
    ASSERT_NE(car, nullptr);
    auto* move = car->GetComponent<MoveObject>();
    GameObject* finish = TemplateOf(CourseTemplates::FINISH_ID)->Instantiate(gc->obstacleTrf);
    finish->GetComponent<NPC>()->InitData(12);
    gc->isPlaying = true;
    auto& world = Engine::System<PhysicsWorld>();
    int most = 0;
    for (int i = 0; i < 200 && !move->isMove; ++i) {
        Step();
        // The peak is kept over every step of both loops, because a burst of contacts lasting a
        // single step would be lost if only the end were checked.
        most = std::max(most, world.ContactCount());
    }
    ASSERT_TRUE(move->isMove);
    for (int i = 0; i < 300 && move->isMove; ++i) {
        Step(1, true);
        most = std::max(most, world.ContactCount());
    }
    EXPECT_FALSE(move->isMove) << "never met the finish";
    EXPECT_GT(car->transform()->localPosition.x, 9);
    EXPECT_LT(car->transform()->localPosition.x, 12);
    // The cat with the car, the car with the stopper: never the crowd's 7,000 pairs.
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 3);
}

TEST_F(VehicleTest, DirectionOfItsAnimationFollowsTheSignOfItsSpeed) {
    struct Case {
        float speed;
        const char* anim;
        bool moves;
    };
    // Zero falls on the "left" side, as only a speed above zero gives "right". That car still
    // counts as moving, with isMove set, but its position does not change.
    for (Case c : {Case{2, "right", true}, Case{-2, "left", true}, Case{0, "left", false}}) {
        SCOPED_TRACE(c.speed);
        // At 0.5 the car stands close enough to the cat for one held step to set it off.
        GameObject* car = SpawnNamed("Car", 0.5f);
        auto* move = car->GetComponent<MoveObject>();
        move->speed = c.speed;
        // The car may come back from the pool after the previous case, so speed and isMove are set
        // by hand to give each case the same start.
        move->isMove = false;
        gc->isPlaying = true;
        Step(1, true);
        ASSERT_TRUE(move->isMove);
        EXPECT_EQ(Playing(car), c.anim);
        float x = car->transform()->localPosition.x;
        Step(5, true);
        EXPECT_EQ(car->transform()->localPosition.x != x, c.moves);
        gc->isPlaying = false;
        SmartPool::Instance()->Despawn(car);
        Step();
    }
}

TEST_F(BirdTest, StartledByTheConeItFliesOffAndStopsBlocking) {
    GameObject* bird = SpawnNamed("Bird", 0);
    ASSERT_NE(bird, nullptr);
    auto* obj = bird->GetComponent<RealBirdObject>();
    Step();
    EXPECT_EQ(Playing(bird), "deactive");
    ASSERT_EQ(RayToCat(), bird) << "perched between the dog and the cat";

    // What the cone does with each ray that strikes a bird, several in one frame.
    for (int ray = 0; ray < 3; ++ray)
        if (GameObject* hit = RayToCat(); hit && hit->GetComponent<RealBirdObject>()) hit->GetComponent<RealBirdObject>()->OnAction();
    EXPECT_EQ(Plays(SoundController::BIRD_FLY_AWAY).size(), 1u) << "only the first ray strikes it";
    EXPECT_EQ(Playing(bird), "real_bird_fly");
    EXPECT_FALSE(obj->col->enabled());
    EXPECT_EQ(RayToCat(), CatObject()) << "the rays pass where it sat";

    int frames = 0;
    while (bird->activeSelf() && frames < 200) Step(), ++frames;
    EXPECT_FALSE(bird->activeSelf());
    EXPECT_GT(frames, 10) << "gone when the flight ends, not at once";
    // The bird only deactivates itself and keeps its place outside the pool's container; returning
    // it to the pool is left to others.
    EXPECT_NE(bird->transform()->parent(), SmartPool::Instance()->Container()->transform()) << "not handed back";
    Step(60);
    EXPECT_FALSE(bird->activeSelf()) << "does not come back";
    EXPECT_EQ(RayToCat(), CatObject());
}

}  // namespace
