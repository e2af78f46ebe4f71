// The cone's fan on a bare engine: its shape, where rays stop, when it is rebuilt.
#include "support/test_engine.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "gameplay/field_of_view.h"
#include "gameplay/layers.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/mesh_filter.h"

using namespace eng;

namespace {

constexpr float RAD_TO_DEG = 180 / std::numbers::pi_v<float>;

// Moves its object to `to` in its Update.
class Mover : public Behaviour {
public:
    Vector3 to;
    void Update() override { transform()->localPosition = to; }
};

class FanTest : public EngineTest {
protected:
    FieldOfView* cone = nullptr;

    void SetUp() override {
        now = nullptr;
        EngineTest::SetUp();
        Engine::SetRenderEnabled(false);
        cone = GameObject::Create("FieldOfView")->AddComponent<FieldOfView>();
        // With a start of 0 and a width of 90 the fan covers 0° down to -90°. The apex has a z
        // other than 0, so that a free ray end, which keeps it, can be told from a struck one at z
        // 0.
        cone->fov = 90;
        cone->startingAngle = 0;
        cone->viewDistance = 5;
        cone->origin = {1, 2, -0.02f};
    }

    static void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }

    // A box centred at `centre` on `layer`.
    static GameObject* Box(Vector2 centre, Vector2 size, int layer) {
        GameObject* go = GameObject::Create("box");
        go->layer = layer;
        go->transform()->localPosition = centre;
        go->AddComponent<BoxCollider2D>()->size = size;
        return go;
    }

    const MeshFilter& Mesh() const { return *cone->mesh; }
    // Vertex 0 is the apex, so ray i ends at vertex i + 1; the helpers below take vertex numbers,
    // not ray numbers.
    Vector3 Rel(int vertex) const { return Mesh().vertices[size_t(vertex)] - cone->origin; }
    // The result lies in -180..180, so a clockwise sweep from 0 to -90 reads without a jump; a fan
    // crossing 180° would not.
    float Angle(int vertex) const { return std::atan2(Rel(vertex).y, Rel(vertex).x) * RAD_TO_DEG; }
    // z is left out because struck ends lie at z 0 and the apex does not, which would add to the
    // distance.
    float Length(int vertex) const { return Vector2(Rel(vertex).x, Rel(vertex).y).Magnitude(); }
};

TEST_F(FanTest, OpenFanIsASectorSweptClockwiseFromTheStartingAngle) {
    Frame();
    const MeshFilter& m = Mesh();
    // 100 steps make 101 ray ends, plus the apex. The triangles fill the gaps between neighbouring
    // rays: 100 of them with three indices each.
    ASSERT_EQ(m.vertices.size(), 102u);
    ASSERT_EQ(m.uv.size(), 102u);
    ASSERT_EQ(m.triangles.size(), 300u);
    EXPECT_EQ(m.vertices[0], cone->origin);
    for (int i = 0; i <= FieldOfView::RAY_STEPS; ++i) {
        SCOPED_TRACE(i);
        // 90° over 100 steps is 0.9° a ray, so ray 50 points at -45°.
        EXPECT_NEAR(Angle(i + 1), -0.9f * float(i), 1e-3f);
        EXPECT_NEAR(Length(i + 1), 5.f, 1e-4f);
        EXPECT_FLOAT_EQ(m.vertices[size_t(i + 1)].z, -0.02f) << "a free end keeps the apex's z";
        EXPECT_EQ(m.uv[size_t(i + 1)], Vector2{});
    }
    EXPECT_NEAR(Angle(101), -90.f, 1e-3f);
    for (int t = 0; t < 100; ++t) {
        SCOPED_TRACE(t);
        // Triangle t joins the apex to the ends of rays t and t + 1, so neighbours share an edge;
        // the last one is 0, 100, 101.
        EXPECT_EQ(m.triangles[size_t(3 * t)], 0);
        EXPECT_EQ(m.triangles[size_t(3 * t + 1)], t + 1);
        EXPECT_EQ(m.triangles[size_t(3 * t + 2)], t + 2);
    }
}

TEST_F(FanTest, RaysStopAtTheFirstColliderOnTheMaskAndPassTheRest) {
    // A wall across the first ray (along +x) 2 units out, and an object off the mask in front of it.
    Box({3.5f, 2}, {1, 0.6f}, Layers::OBSTACLE);
    // This box spans x 2.3 to 2.7, nearer to the apex at x 1 than the wall's face at x 3. If the
    // mask were ignored, the first ray would end 1.3 out instead of 2.
    Box({2.5f, 2}, {0.4f, 0.4f}, Layers::COURSE_OBJECT);
    Frame();
    const MeshFilter& m = Mesh();
    int struck = 0;
    for (int i = 1; i <= 101; ++i) {
        const Vector3& v = m.vertices[size_t(i)];
        // Struck rays are little more than 2 long and free ones are 5, so a limit just under 5
        // separates them despite rounding.
        if (Length(i) < 4.99f) {
            ++struck;
            EXPECT_FLOAT_EQ(v.z, 0.f) << "struck vertex " << i;
            EXPECT_NEAR(v.x, 3.f, 1e-3f) << "on the wall's near face, vertex " << i;
        } else {
            EXPECT_FLOAT_EQ(v.z, -0.02f) << "free vertex " << i;
        }
    }
    // The wall's near face spans y 1.7..2.3 at 2 out: the rays from 0° down to atan(0.3 / 2) ≈ 8.5°,
    // 0.9° apart, are the first ten.
    EXPECT_EQ(struck, 10);
    EXPECT_NEAR(m.vertices[1].x, 3.f, 1e-3f);
}

TEST_F(FanTest, RaysSeeWhereThisFramesUpdatesLeftTheCourse) {
    // Starts far beyond the view distance of 5, so the first frame gives a full-length ray to
    // compare with.
    GameObject* wall = Box({30, 30}, {1, 0.6f}, Layers::OBSTACLE);
    Frame();
    EXPECT_NEAR(Length(1), 5.f, 1e-4f);
    // The wall's near face will be at 3.5 - 0.5 = 3, which is 2 from the apex. Casting before the
    // updates would still find the wall at (30, 30) and leave the ray 5 long.
    wall->AddComponent<Mover>()->to = {3.5f, 2, 0};
    Frame();
    EXPECT_NEAR(Length(1), 2.f, 1e-3f) << "the cast runs after the updates that moved the wall";
}

TEST_F(FanTest, InactiveConeIsNotRebuilt) {
    Frame();
    cone->gameObject()->SetActive(false);
    // The setter takes effect on the fields at once, but the mesh keeps its old apex until an
    // active frame rebuilds it.
    cone->SetOrigin({-4, -4, 0}, true);
    Frame();
    EXPECT_EQ(Mesh().vertices[0], (Vector3{1, 2, -0.02f}));
    cone->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Mesh().vertices[0], (Vector3{-4, -4, 0}));
    EXPECT_NEAR(Length(1), 0.5f, 1e-4f) << "the origin was set with its view distance reset";
}

TEST_F(FanTest, SettersPlaceAndTurnTheFan) {
    cone->viewDistance = 3;
    cone->SetOrigin({2, 3, 1}, false);
    EXPECT_EQ(cone->GetOrigin(), (Vector3{2, 3, 1}));
    EXPECT_FLOAT_EQ(cone->viewDistance, 3.f);
    cone->SetOrigin({0, 0, 0}, true);
    EXPECT_FLOAT_EQ(cone->viewDistance, 0.5f);

    struct Aim {
        Vector3 dir;
        float fov;
        float startingAngle;
    };
    // The starting angle is the aim's direction in 0..360 plus half the field of view, which
    // centres the clockwise sweep on the aim: straight down is 270 + 60 / 2 = 300.
    const Aim aims[] = {
        {{0, -1, 0}, 60, 300},    // straight down
        {{1, 0, 0}, 90, 45},      // to the right
        {{-1, -1, 0}, 30, 240},   // down-left: 225 + 15
        {{0.5f, 0.5f, 0}, 0, 45}, // length does not matter
    };
    for (const Aim& a : aims) {
        // The field of view goes first, because half of it is part of the starting angle that the
        // aim works out.
        cone->SetFoV(a.fov);
        cone->SetAimDirection(a.dir);
        EXPECT_NEAR(cone->GetStartAngle(), a.startingAngle, 1e-4f) << a.dir.x << "," << a.dir.y;
    }

    cone->SetFoV(90);
    cone->SetStartAngle(10);
    cone->SetViewDistance(1);
    // These three add to the current value instead of replacing it: 90 - 30 = 60, 10 + 5 = 15 and
    // 1 + 0.2 = 1.2.
    cone->UpdateFov(-30);
    cone->UpdateAngle(5);
    cone->UpdateViewDistance(0.2f);
    EXPECT_FLOAT_EQ(cone->GetFov(), 60.f);
    EXPECT_FLOAT_EQ(cone->GetStartAngle(), 15.f);
    EXPECT_FLOAT_EQ(cone->viewDistance, 1.2f);
}

}  // namespace
