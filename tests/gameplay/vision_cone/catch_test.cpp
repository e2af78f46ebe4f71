// The cone in the gameplay scene: what it does to a run when its rays reach the cat.
#include <string>
#include "gameplay/caught_view.h"
#include "gameplay/course_objects/real_bird_object.h"
#include "gameplay/field_of_view.h"
#include "gameplay/run_harness.h"
#include "platform/render/mesh_filter.h"
#include "ui/panels/fail_popup.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {

constexpr Vector3 EYE{2.6f, 4.2f, -0.02f};  // about where the dog's eye looks down from

class ConeTest : public RunHarness {
protected:
    static FieldOfView* Cone() { return Gc()->fovs.at(0); }

    // Points the first cone from EYE at the middle of the cat and switches the cones on.
    static void AimAtCat(float fov) {
        Cone()->SetOrigin(EYE, false);
        Cone()->SetFoV(fov);
        Cone()->SetViewDistance(10);
        Cone()->SetAimDirection(CatMiddle() - EYE);
        Gc()->SetActiveFovs(true);
    }
    static Vector3 CatMiddle() { return Cat()->transform()->position() + Vector3{0, 0.3f, 0}; }

    static int Count(const std::string& ev, const std::string& clip) {
        int n = 0;
        for (auto& e : Trace::Events(ev))
            if (e["clip"] == clip) ++n;
        return n;
    }
    // Distance from the apex to the end of ray `ray` (0..100) of the last rebuild.
    static float RayLength(int ray) {
        Vector3 d = Cone()->mesh->vertices.at(size_t(ray + 1)) - Cone()->origin;
        return Vector2(d.x, d.y).Magnitude();
    }
};

TEST_F(ConeTest, RaysOnTheCatLoseTheRunOnce) {
    Load();
    StartRun();
    Frames(5);
    ASSERT_TRUE(Gc()->isPlaying);
    // Ten degrees at this range all fall on the cat's box: every ray strikes it.
    AimAtCat(10);
    Frame();
    EXPECT_TRUE(Gc()->hasDetected);
    EXPECT_FALSE(Gc()->isPlaying);
    EXPECT_FALSE(Gc()->CheckEnermyScan()) << "the catch switches the cones off";
    EXPECT_EQ(Trace::Events("caught").size(), 1u);
    EXPECT_EQ(Count("sfx", SoundController::PLAYER_DEAD), 1);
    EXPECT_EQ(Count("music", SoundController::BOSS_LOSE), 1);

    // Later frames that see the cat again change nothing.
    Cat()->SetActiveCollider(true);
    Gc()->SetActiveFovs(true);
    Frames(3);
    EXPECT_EQ(Trace::Events("caught").size(), 1u);
    EXPECT_EQ(Count("sfx", SoundController::PLAYER_DEAD), 1);
    EXPECT_EQ(Count("music", SoundController::BOSS_LOSE), 1);
}

TEST_F(ConeTest, AnObstacleBetweenTheEyeAndTheCatHidesIt) {
    Load();
    StartRun();
    // Halfway down the line of sight, wide enough to cover the whole fan there.
    Vector3 mid = (EYE + CatMiddle()) * 0.5f;
    GameObject* box = GameObject::Create("Box");
    box->layer = Layers::OBSTACLE;
    box->transform()->localPosition = {mid.x, mid.y, 0};
    box->AddComponent<BoxCollider2D>()->size = {1.5f, 1.5f};
    AimAtCat(10);
    Frames(30);
    EXPECT_FALSE(Gc()->hasDetected);
    EXPECT_TRUE(Gc()->isPlaying);
    EXPECT_TRUE(Gc()->CheckEnermyScan());
    float toCat = Vector2(CatMiddle().x - EYE.x, CatMiddle().y - EYE.y).Magnitude();
    for (int ray : {0, 50, 100}) EXPECT_LT(RayLength(ray), toCat * 0.5f) << "ray " << ray << " ends on the box";

    // The same cone without the box catches the cat.
    box->SetActive(false);
    Frame();
    EXPECT_TRUE(Gc()->hasDetected);
    EXPECT_EQ(Trace::Events("caught").size(), 1u);
}

TEST_F(ConeTest, ABirdInTheWayIsStartledAndLetsTheRaysThrough) {
    Load();
    StartRun();
    Vector3 mid = (EYE + CatMiddle()) * 0.5f;
    GameObject* birdObj = GameObject::Create("Bird");
    birdObj->layer = Layers::OBSTACLE;
    birdObj->transform()->localPosition = {mid.x, mid.y, 0};
    auto* col = birdObj->AddComponent<BoxCollider2D>();  // before the bird, which takes it on creation
    col->size = {0.8f, 0.65f};
    col->isTrigger = true;
    auto* bird = birdObj->AddComponent<RealBirdObject>();
    ASSERT_EQ(bird->col, col);
    AimAtCat(10);
    Frame();
    EXPECT_FALSE(col->enabled()) << "startled: the bird no longer blocks the view";
    float toCat = Vector2(CatMiddle().x - EYE.x, CatMiddle().y - EYE.y).Magnitude();
    EXPECT_LT(RayLength(0), toCat * 0.6f) << "the first ray ends on the bird";
    EXPECT_GT(RayLength(100), toCat * 0.8f) << "the last ray passes where it sat";
    EXPECT_TRUE(Gc()->hasDetected);
    EXPECT_EQ(Trace::Events("caught").size(), 1u);
}

}  // namespace

TEST_F(ConeTest, WhatSawTheCatStaysFrozenOnItUntilTheFailPopup) {
    Load();
    StartRun();
    Frames(5);
    AimAtCat(10);
    Frame();
    ASSERT_TRUE(Gc()->hasDetected);
    CaughtView* view = Cone()->caught;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->gameObject()->activeSelf()) << "shown in the frame of the catch";
    const std::vector<Vector3> frozen = view->cone->vertices;
    ASSERT_EQ(frozen, Cone()->mesh->vertices) << "the cone as it stood at the catch";
    // The ray runs from the eye to the cat.
    Vector3 rayEnd = (view->ray->vertices.at(2) + view->ray->vertices.at(3)) * 0.5f;
    Vector3 rayStart = (view->ray->vertices.at(0) + view->ray->vertices.at(1)) * 0.5f;
    EXPECT_NEAR(rayStart.x, EYE.x, 1e-3f);
    EXPECT_NEAR(rayStart.y, EYE.y, 1e-3f);
    EXPECT_LT(Vector2(rayEnd.x - CatMiddle().x, rayEnd.y - CatMiddle().y).Magnitude(), 0.6f);

    FailPopup* popup = UIController::Instance()->failPopup;
    int frozenFrames = 0;
    while (!popup->IsShowing() && frozenFrames < 10 * 60) {
        Frame();
        ++frozenFrames;
        ASSERT_TRUE(popup->IsShowing() || view->gameObject()->activeSelf()) << "frame " << frozenFrames;
        EXPECT_EQ(view->cone->vertices, frozen) << "frozen, not rebuilt";
    }
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_GT(frozenFrames, 60) << "a moment to see it, before the popup";
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "gone when the popup opens";
}
