/*
 * Exercises SmartPool through real spawns and despawns of a single registered template. The
 * fixture loads a small scene whose one object, street, is the parent for most spawns, and the
 * template builds a bare GameObject, so names, parents and active flags are all there is to check.
 * The tests follow objects out of the pool, back in and out again, including ones that are
 * returned twice, destroyed while pooled or never pooled at all.
 */
#include "support/test_engine.h"
#include "foundation/pool_identify.h"
#include "foundation/smart_pool.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"
#include <gtest/gtest.h>

using namespace eng;

namespace {
struct Pools : EngineTest {
    Template* car = nullptr;
    GameObject* street = nullptr;
    void SetUp() override {
        now = nullptr;
        EngineTest::SetUp();
        car = Resources::RegisterTemplate("Objects/Car", [](Transform* p) { return GameObject::Create("Car", p); });
        SceneManager::RegisterScene("S", [] { GameObject::Create("street"); });
        // The scene must be registered before it is loaded, and street exists only after the load,
        // so the lookup comes last.
        SceneManager::LoadNow("S");
        street = Object::FindByPath("street");
    }
};
}  // namespace

TEST_F(Pools, InstancesAreNamedByCount) {
    GameObject* last = nullptr;
    // Eleven spawns are numbered 0 to 10, which covers both padded and two-digit names: child 9 is
    // Car_09 and the last is Car_10.
    for (int i = 0; i < 11; ++i) last = SmartPool::Instance()->Spawn(car, street->transform());
    EXPECT_EQ(last->name, "Car_10");
    EXPECT_EQ(street->transform()->GetChild(9)->gameObject()->name, "Car_09");
    EXPECT_EQ(street->transform()->GetChild(0)->gameObject()->name, "Car_00");
}

TEST_F(Pools, DespawnThenSpawnReusesTheObjectUnderTheNewParent) {
    GameObject* other = GameObject::Create("other");
    GameObject* a = SmartPool::Instance()->Spawn(car, street->transform());
    SmartPool::Instance()->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parentObject(), SmartPool::Instance()->Container());
    GameObject* b = SmartPool::Instance()->Spawn(car, other->transform());
    EXPECT_EQ(a, b);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->parentObject(), other);
}

TEST_F(Pools, DoubleDespawnNeverHandsTheObjectOutTwice) {
    GameObject* a = SmartPool::Instance()->Spawn(car, street->transform());
    SmartPool::Instance()->Despawn(a);
    SmartPool::Instance()->Despawn(a);
    GameObject* first = SmartPool::Instance()->Spawn(car, street->transform());
    GameObject* second = SmartPool::Instance()->Spawn(car, street->transform());
    // If the second despawn had stored the object again, both spawns would return a. Instead the
    // second spawn builds a new object, numbered 01 because only Car_00 was made before.
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    EXPECT_EQ(second->name, "Car_01");
}

TEST_F(Pools, ObjectWithoutPoolIdentifyIsOnlyDeactivated) {
    GameObject* loose = GameObject::Create("loose", street->transform());
    SmartPool::Instance()->Despawn(loose);
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_EQ(loose->parentObject(), street);
}

TEST_F(Pools, DestroyedPooledObjectIsSkipped) {
    GameObject* a = SmartPool::Instance()->Spawn(car, street->transform());
    SmartPool::Instance()->Despawn(a);
    Object::Destroy(a);
    Engine::Frame(1.0 / 60, 1.0 / 60);
    GameObject* b = SmartPool::Instance()->Spawn(car, street->transform());
    ASSERT_NE(b, nullptr);
    // The destroyed object still counts in the numbering, so its replacement is Car_01 and not a
    // second Car_00.
    EXPECT_EQ(b->name, "Car_01");
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(Pools, InstanceAfterASceneLoadIsTheNewScenesOne) {
    SmartPool* first = SmartPool::Instance();
    SceneManager::LoadScene("S");
    Engine::Frame(1.0 / 60, 1.0 / 60);
    SmartPool* second = SmartPool::Instance();
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(second->pools.empty());
    (void)first;
}
