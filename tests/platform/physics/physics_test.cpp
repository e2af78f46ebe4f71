#include "support/test_engine.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/layer_set.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {
// Records the trigger calls its object receives as "Enter:other".
class Probe : public Behaviour {
public:
    std::vector<std::string> log;
    std::function<void(Collider2D*)> onEnter, onExit;
    void OnTriggerBegin(Collider2D* o) override {
        log.push_back("Enter:" + o->attachedObject()->name);
        if (onEnter) onEnter(o);
    }
    void OnTriggerStay(Collider2D* o) override { log.push_back("Stay:" + o->attachedObject()->name); }
    void OnTriggerEnd(Collider2D* o) override {
        log.push_back("Exit:" + o->attachedObject()->name);
        if (onExit) onExit(o);
    }
    int Count(const std::string& s) const { return int(std::count(log.begin(), log.end(), s)); }
};

template <class C>
C* Spawn(const std::string& name, Vector2 pos, bool trigger, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    go->AddComponent<Probe>();
    auto* c = go->AddComponent<C>();
    c->isTrigger = trigger;
    return c;
}

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SetRenderEnabled(false);
    }

    static Probe* P(Collider2D* c) { return c->GetComponent<Probe>(); }
    // One frame holding exactly one fixed step.
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Frame(0.02, 0.02);
    }
};

TEST_F(PhysicsTest, EnterOnceStayEachStepExitOnceToBothObjects) {
    auto* zone = Spawn<BoxCollider2D>("zone", {0, 0}, true);
    zone->size = {2, 2};
    auto* cat = Spawn<CircleCollider2D>("cat", {5, 0}, false);
    Step(2);
    EXPECT_TRUE(P(zone)->log.empty());

    cat->transform()->localPosition = {1.2f, 0, 0};  // circle of 0.5 reaches the box edge at 1
    Step(4);
    cat->transform()->localPosition = {5, 0, 0};
    Step(3);

    std::vector<std::string> zoneWant{"Enter:cat", "Stay:cat", "Stay:cat", "Stay:cat", "Exit:cat"};
    std::vector<std::string> catWant{"Enter:zone", "Stay:zone", "Stay:zone", "Stay:zone", "Exit:zone"};
    EXPECT_EQ(P(zone)->log, zoneWant);
    EXPECT_EQ(P(cat)->log, catWant);
    EXPECT_EQ(Engine::System<PhysicsWorld>().ContactCount(), 0);
}

TEST_F(PhysicsTest, SwitchingOffMidContactExitsAtOnceAndOnlyOnce) {
    struct Case {
        const char* what;
        std::function<void(Collider2D*)> off, on;
    };
    std::vector<Case> cases{
        {"collider disabled", [](Collider2D* c) { c->SetEnabled(false); }, [](Collider2D* c) { c->SetEnabled(true); }},
        {"object deactivated", [](Collider2D* c) { c->gameObject()->SetActive(false); },
         [](Collider2D* c) { c->gameObject()->SetActive(true); }},
        {"parent deactivated", [](Collider2D* c) { c->transform()->parent()->gameObject()->SetActive(false); },
         [](Collider2D* c) { c->transform()->parent()->gameObject()->SetActive(true); }},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto* root = GameObject::Create("root");
        auto* zone = Spawn<BoxCollider2D>("zone", {0, 0}, true);
        auto* cat = Spawn<BoxCollider2D>("cat", {0.5f, 0}, false, root->transform());
        Step(2);
        ASSERT_EQ(P(zone)->log, (std::vector<std::string>{"Enter:cat", "Stay:cat"}));

        k.off(cat);
        // Told before the next step, both sides, once.
        EXPECT_EQ(P(zone)->Count("Exit:cat"), 1);
        EXPECT_EQ(P(cat)->Count("Exit:zone"), 1);
        Step(3);
        EXPECT_EQ(P(zone)->log.size(), 3u);
        EXPECT_EQ(P(zone)->log.back(), "Exit:cat");
        EXPECT_EQ(Physics::CastRay({0.8f, 5}, {0, -1}, 20).collider, nullptr);  // passed through

        k.on(cat);
        Step(1);
        EXPECT_EQ(P(zone)->log.back(), "Enter:cat");
        Object::Destroy(root);
        Object::Destroy(zone->gameObject());
        Step(1);
    }
}

TEST_F(PhysicsTest, ShapesThatNeverTouchStaySilent) {
    struct Case {
        const char* what;
        std::function<void(PhysicsTest&)> build;
    };
    std::vector<Case> cases{
        {"boxes 0.1 apart",
         [](PhysicsTest&) {
             Spawn<BoxCollider2D>("a", {0, 0}, true);
             Spawn<BoxCollider2D>("b", {1.1f, 0}, true);
         }},
        {"circles 0.05 apart",
         [](PhysicsTest&) {
             Spawn<CircleCollider2D>("a", {0, 0}, true);
             Spawn<CircleCollider2D>("b", {0, 1.05f}, false);
         }},
        {"circle off a box corner, bounding boxes overlapping",
         [](PhysicsTest&) {
             Spawn<BoxCollider2D>("a", {0, 0}, true);
             Spawn<CircleCollider2D>("b", {0.9f, 0.9f}, false);
         }},
        {"offset moves the shape away",
         [](PhysicsTest&) {
             Spawn<BoxCollider2D>("a", {0, 0}, true)->offset = {-3, 0};
             Spawn<BoxCollider2D>("b", {0.5f, 0}, false);
         }},
        {"rotated box clears a neighbour its unrotated shape would hit",
         [](PhysicsTest&) {
             auto* a = Spawn<BoxCollider2D>("a", {0, 0}, true);
             a->size = {4, 0.2f};
             a->transform()->localRotation = 90;
             Spawn<CircleCollider2D>("b", {1.5f, 0}, false);
         }},
        {"parent scale shrinks a circle",
         [](PhysicsTest&) {
             auto* parent = GameObject::Create("parent");
             parent->transform()->localScale = {0.5f, 0.5f, 1};
             Spawn<CircleCollider2D>("a", {0, 0}, true, parent->transform());
             Spawn<CircleCollider2D>("b", {0.8f, 0}, false);
         }},
        {"two solid colliders overlapping",
         [](PhysicsTest&) {
             Spawn<BoxCollider2D>("a", {0, 0}, false);
             Spawn<CircleCollider2D>("b", {0.2f, 0}, false);
         }},
        {"trigger and solid on the same object",
         [](PhysicsTest&) {
             auto* a = Spawn<BoxCollider2D>("a", {0, 0}, true);
             a->gameObject()->AddComponent<CircleCollider2D>();
         }},
        {"overlap only while disabled",
         [](PhysicsTest&) {
             Spawn<BoxCollider2D>("a", {0, 0}, true)->SetEnabled(false);
             Spawn<BoxCollider2D>("b", {0.3f, 0}, false);
         }},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.build(*this);
        Step(3);
        int calls = 0;
        Object::ForEach([&](GameObject* o) {
            if (auto* p = o->GetComponent<Probe>()) calls += int(p->log.size());
        });
        EXPECT_EQ(calls, 0);
        Object::ForEach([](GameObject* o) { Object::Destroy(o); });
        Step(1);
    }
}

// Few colliders are cast one by one, many through the broad phase's tree: both must agree.
class CastRayTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CastRayTest, HitsTheClosestOnTheMaskAtItsEdge) {
    const int wall = 8, bird = 9;
    for (int i = 0; i < GetParam(); ++i)  // a crowd well away from every ray below, half on the mask
        Spawn<BoxCollider2D>("crowd", {float(i % 20), 50.f + float(i / 20)}, false)->gameObject()->layer =
            i % 2 ? wall : 0;
    auto* near = Spawn<BoxCollider2D>("near", {3, 0}, false);        // off the mask
    auto* off = Spawn<BoxCollider2D>("disabled", {4, 0}, false);     // switched off
    auto* mid = Spawn<CircleCollider2D>("bird", {6, 0}, true);       // a trigger, on the mask
    auto* far = Spawn<BoxCollider2D>("wall", {9, 0}, false);
    near->gameObject()->layer = 0;
    off->gameObject()->layer = wall;
    off->SetEnabled(false);
    mid->gameObject()->layer = bird;
    far->gameObject()->layer = wall;
    uint32_t mask = LayerSet::GetMask({wall, bird});
    Step(1);

    RayHit hit = Physics::CastRay({0, 0}, {2, 0}, 12, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, mid);
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 5.5f / 12, 1e-5f);

    hit = Physics::CastRay({0, 0}, {1, 0}, 12, LayerSet::GetMask({wall}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.point.x, 8.5f, 1e-4f);

    EXPECT_EQ(Physics::CastRay({0, 0}, {1, 0}, 12).collider, near);
    EXPECT_FALSE(Physics::CastRay({0, 0}, {1, 0}, 8.4f, LayerSet::GetMask({wall})));
    EXPECT_FALSE(Physics::CastRay({0, 0}, {-1, 0}, 12, mask));
    EXPECT_FALSE(Physics::CastRay({0, 0}, {1, 0}, 0, mask));

    // Moved after the last step, in a frame with no fixed step: struck where the transform is now.
    far->transform()->localRotation = 45;  // shows a corner to the ray
    mid->transform()->localPosition = {6, 5, 0};
    Engine::Frame(0.005, 0.005);
    hit = Physics::CastRay({0, 0}, {1, 0}, 12, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.point.x, 9 - std::sqrt(0.5f), 1e-4f);
    hit = Physics::CastRay({0, 5}, {1, 0}, 12, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, mid);
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-4f);

    // Within one phase an explicit sync makes a fresh move visible.
    far->transform()->SetPosition({9, 5, 0});
    mid->transform()->localPosition = {6, -5, 0};
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::CastRay({0, 5}, {1, 0}, 12, mask).collider, far);

    // A layer change is seen at once.
    mid->gameObject()->layer = 3;
    EXPECT_EQ(Physics::CastRay({0, 5}, {1, 0}, 12, mask).collider, far);
}

INSTANTIATE_TEST_SUITE_P(FewAndMany, CastRayTest, ::testing::Values(0, 300));

TEST_F(PhysicsTest, LayerNamesMakeMasks) {
    LayerSet::SetLayerName(8, "Blocker");
    LayerSet::SetLayerName(9, "Player");
    EXPECT_EQ(LayerSet::NameToLayer("Player"), 9);
    EXPECT_EQ(LayerSet::NameToLayer("Nobody"), -1);
    EXPECT_EQ(LayerSet::GetMask({"Blocker", "Player"}), (1u << 8) | (1u << 9));
    int warnings = Log::WarningCount();
    EXPECT_EQ(LayerSet::GetMask({"Blocker", "Nobody"}), 1u << 8);
    EXPECT_EQ(LayerSet::GetMask({0, 40}), 1u);
    EXPECT_EQ(Log::WarningCount(), warnings + 2);
}

TEST_F(PhysicsTest, LayersKeptApartMakeNoContactsAndPartOnceWhenSetApartMidContact) {
    auto* coinA = Spawn<CircleCollider2D>("coinA", {0, 0}, true);
    auto* coinB = Spawn<CircleCollider2D>("coinB", {0.2f, 0}, true);
    auto* cat = Spawn<BoxCollider2D>("cat", {0.1f, 0}, false);
    auto* car = Spawn<BoxCollider2D>("car", {5, 0}, true);
    coinA->gameObject()->layer = coinB->gameObject()->layer = 9;
    cat->gameObject()->layer = 8;
    car->gameObject()->layer = 10;
    Physics::IgnoreLayerCollision(9, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    Step(2);
    // The coins meet the cat but not each other.
    EXPECT_EQ(P(coinA)->log, (std::vector<std::string>{"Enter:cat", "Stay:cat"}));
    EXPECT_EQ(P(coinB)->log, (std::vector<std::string>{"Enter:cat", "Stay:cat"}));
    EXPECT_EQ(P(cat)->Count("Enter:coinA") + P(cat)->Count("Enter:coinB"), 2);
    EXPECT_EQ(Engine::System<PhysicsWorld>().ContactCount(), 2);

    // Setting a pair apart mid-contact ends it once at the next step; ignoring is symmetric.
    car->transform()->localPosition = {0.1f, 0, 0};
    Step(1);
    EXPECT_EQ(P(car)->Count("Enter:cat"), 1);
    Physics::IgnoreLayerCollision(8, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
    Step(2);
    EXPECT_EQ(P(car)->Count("Exit:cat"), 1);
    EXPECT_EQ(P(cat)->Count("Exit:car"), 1);
    EXPECT_EQ(P(car)->Count("Stay:cat"), 0);

    // An object moved onto a touching layer meets again, and back apart it parts.
    int coinsMet = P(car)->Count("Enter:coinA");
    car->gameObject()->layer = 9;
    Step(1);
    EXPECT_EQ(P(car)->Count("Enter:cat"), 2);
    EXPECT_EQ(P(car)->Count("Exit:coinA"), 1);  // now on the coins' own layer
    EXPECT_EQ(P(car)->Count("Enter:coinA"), coinsMet);
    car->gameObject()->layer = 10;
    Step(1);
    EXPECT_EQ(P(car)->Count("Exit:cat"), 2);

    // Touching again brings back the coins' own contact.
    Physics::IgnoreLayerCollision(9, 9, false);
    Step(1);
    EXPECT_EQ(P(coinA)->Count("Enter:coinB"), 1);

    // Layers off the range are refused with a warning and change nothing.
    int warnings = Log::WarningCount();
    Physics::IgnoreLayerCollision(-1, 40);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 40));
    EXPECT_EQ(Log::WarningCount(), warnings + 1);
}

// A crowd at one spot on a layer kept apart from itself, carried by a moving parent: it meets
// the cat and a second crowd, never itself, and the steps look at its real pairs only.
TEST_F(PhysicsTest, ACrowdKeptApartMeetsEveryOtherLayerAndLooksAtNoPairsWithinItself) {
    const int crowdLayer = 9, catLayer = 8, lineLayer = 12;
    const int N = 300;  // enough that rays walk the trees rather than each collider
    Physics::IgnoreLayerCollision(crowdLayer, crowdLayer);
    Physics::IgnoreLayerCollision(lineLayer, lineLayer);
    auto* street = GameObject::Create("street");
    std::vector<CircleCollider2D*> crowd;
    for (int i = 0; i < N; ++i) {
        auto* coin = Spawn<CircleCollider2D>("coin" + std::to_string(i), {0, 0.01f * float(i % 5)}, true, street->transform());
        coin->radius = 0.4f;
        coin->gameObject()->layer = crowdLayer;
        crowd.push_back(coin);
    }
    auto* cat = Spawn<BoxCollider2D>("cat", {0, 0}, false);
    cat->gameObject()->layer = catLayer;
    std::vector<BoxCollider2D*> line;
    for (int i = 0; i < 2; ++i) {
        line.push_back(Spawn<BoxCollider2D>("line" + std::to_string(i), {0.2f, 0.1f * float(i)}, true));
        line.back()->gameObject()->layer = lineLayer;
    }
    auto& world = Engine::System<PhysicsWorld>();
    for (int s = 0; s < 4; ++s) {  // past the broad phase's margin, so the whole crowd looks again
        street->transform()->localPosition.x = -0.05f * float(s);
        Step(1);
        EXPECT_LT(world.PairsLookedAt(), 12 * N) << "step " << s;  // the crowd's own pairs would be 45,000
    }
    EXPECT_EQ(world.ContactCount(), 3 * N + 2);  // each coin with the cat and both lines; the cat with both lines
    EXPECT_EQ(P(line[0])->Count("Enter:line1"), 0);
    for (CircleCollider2D* coin : crowd) {
        const auto& log = P(coin)->log;
        ASSERT_EQ(std::count(log.begin(), log.end(), "Enter:cat"), 1) << coin->attachedObject()->name;
        ASSERT_EQ(P(coin)->Count("Enter:line0") + P(coin)->Count("Enter:line1"), 2);
        ASSERT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("Enter:coin", 0) == 0; }), 0);
    }

    // Rays find the closest across the crowd's tree and the others'.
    const float streetX = -0.15f;
    RayHit hit = Physics::CastRay({-5, 0}, {1, 0}, 10, LayerSet::GetMask({crowdLayer}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->layer, crowdLayer);
    EXPECT_NEAR(hit.point.x, streetX - 0.4f, 1e-4f);
    EXPECT_EQ(Physics::CastRay({-5, 0}, {1, 0}, 10, LayerSet::GetMask({catLayer, crowdLayer})).collider->gameObject()->layer,
              crowdLayer);  // the coins stand out 0.05 past the cat's edge
    cat->transform()->localPosition = {-0.2f, 0, 0};
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::CastRay({-5, 0}, {1, 0}, 10, LayerSet::GetMask({catLayer, crowdLayer})).collider, cat);

    // Carried away, every coin leaves the cat and the lines once.
    street->transform()->localPosition.x = 50;
    Step(2);
    EXPECT_EQ(P(cat)->Count("Exit:coin0") + P(cat)->Count("Exit:coin" + std::to_string(N - 1)), 2);
    int exits = 0;
    for (CircleCollider2D* coin : crowd) exits += P(coin)->Count("Exit:cat") + P(coin)->Count("Exit:line0") + P(coin)->Count("Exit:line1");
    EXPECT_EQ(exits, 3 * N);
    EXPECT_EQ(world.ContactCount(), 2);
}

TEST_F(PhysicsTest, DestroyedMidContactTellsOnlyTheSurvivor) {
    auto* zone = Spawn<BoxCollider2D>("zone", {0, 0}, true);
    auto* cat = Spawn<CircleCollider2D>("cat", {0.5f, 0}, false);
    std::string seen;
    P(zone)->onExit = [&](Collider2D* o) { seen = o->attachedObject()->name; };  // reads the departing one
    bool catHeard = false;
    P(cat)->onExit = [&](Collider2D*) { catHeard = true; };
    Step(2);
    Object::Destroy(cat->gameObject());
    Step(1);  // destroyed at the end of this frame
    EXPECT_EQ(seen, "cat");
    EXPECT_EQ(P(zone)->Count("Exit:cat"), 1);
    EXPECT_FALSE(catHeard);
    Step(2);
    EXPECT_EQ(P(zone)->log.back(), "Exit:cat");
    EXPECT_EQ(Engine::System<PhysicsWorld>().ColliderCount(), 1);
}

TEST_F(PhysicsTest, CallbacksMayDestroyDisableAndCreateColliders) {
    auto* zone = Spawn<BoxCollider2D>("zone", {0, 0}, true);
    zone->size = {4, 4};
    auto* a = Spawn<CircleCollider2D>("a", {0.5f, 0}, false);
    auto* b = Spawn<CircleCollider2D>("b", {-0.5f, 0}, false);
    auto* c = Spawn<CircleCollider2D>("c", {0, 0.5f}, false);
    Collider2D* spawned = nullptr;
    P(zone)->onEnter = [&](Collider2D* o) {
        // The first to enter takes the others out, and leaves a new one in the zone.
        if (spawned) return;
        for (Collider2D* x : {static_cast<Collider2D*>(a), static_cast<Collider2D*>(b), static_cast<Collider2D*>(c)}) {
            if (x == o) continue;
            if (x == b) Object::Destroy(x->gameObject());
            else x->SetEnabled(false);
        }
        spawned = Spawn<BoxCollider2D>("new", {0, -0.5f}, false);
        o->SetEnabled(false);
    };
    Step(3);
    Probe* z = P(zone);
    EXPECT_EQ(z->Count("Enter:new"), 1);
    EXPECT_GE(z->Count("Stay:new"), 1);
    // a entered first; b is only gone at the end of the frame, so it entered and left; c never.
    EXPECT_EQ(z->Count("Enter:a"), 1);
    EXPECT_EQ(z->Count("Exit:a"), 1);
    EXPECT_EQ(z->Count("Enter:b"), 1);
    EXPECT_EQ(z->Count("Exit:b"), 1);
    EXPECT_EQ(z->Count("Enter:c") + z->Count("Exit:c"), 0);
    EXPECT_EQ(z->Count("Stay:a") + z->Count("Stay:b") + z->Count("Stay:c"), 0);
    EXPECT_EQ(Engine::System<PhysicsWorld>().ContactCount(), 1);
    EXPECT_EQ(Engine::System<PhysicsWorld>().ColliderCount(), 2);
}
}  // namespace
