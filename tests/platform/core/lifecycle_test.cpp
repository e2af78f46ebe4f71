/*
 * Records the callbacks a behaviour receives and compares their exact order with the expected
 * list. Make builds an object carrying a Probe, whose callbacks append "tag.Callback" to the
 * shared calls list, and Frame advances the engine by a sixtieth of a second. Tests clear the list
 * midway when earlier entries don't matter. The last two tests do not read that list; they look at
 * construction order and weak handles.
 */
#include "support/test_engine.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {
std::vector<std::string> calls;

class Probe : public Behaviour {
public:
    std::string tag;
    // Runs after the Update entry is recorded, so whatever it sets off appears later in the list.
    std::function<void()> onUpdate;
    void OnCreate() override { calls.push_back(tag + ".OnCreate"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override {
        calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// The construction bracket holds back OnCreate and OnEnable until EndConstruction. Without it they
// could run before the tag is set and record a bare ".OnCreate".
Probe* Make(const std::string& tag, Transform* parent = nullptr, bool active = true) {
    Engine::BeginConstruction();
    auto* go = GameObject::Create(tag, parent);
    go->SetActive(active);
    auto* p = go->AddComponent<Probe>();
    p->tag = tag;
    Engine::EndConstruction();
    return p;
}

void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }

struct LifeCycle : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};
}  // namespace

TEST_F(LifeCycle, CreatedActiveRunsOnCreateEnableStartUpdateInOrder) {
    Make("a");
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifeCycle, CreatedInactiveWakesOnFirstActivation) {
    Probe* p = Make("a", nullptr, false);
    Frame();
    EXPECT_TRUE(calls.empty());
    p->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifeCycle, ParentDeactivatedAndReactivated) {
    Probe* parent = Make("p");
    Make("c", parent->transform());
    Frame();
    calls.clear();
    // The child's own flag is untouched, yet it follows its parent off and on. Neither OnCreate
    // nor Start comes a second time.
    parent->gameObject()->SetActive(false);
    Frame();
    parent->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable", "p.Update",
                                               "c.Update"}));
}

TEST_F(LifeCycle, DestroyedDuringAnotherUpdateGetsNoMoreUpdates) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    // a was made first and updates first, so b goes before its turn: its Update is skipped in this
    // very pass.
    a->onUpdate = [b] { Object::Destroy(b->gameObject()); };
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "b.OnCreate", "b.OnEnable", "a.Start", "b.Start",
                                               "a.Update", "b.OnDisable", "b.OnDestroy"}));
    calls.clear();
    // b is gone by now, so the callback holding its pointer must not run again.
    a->onUpdate = nullptr;
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update"}));
}

TEST_F(LifeCycle, InstantiatedDuringUpdateStartsBeforeItsFirstUpdateNextPass) {
    Probe* a = Make("a");
    bool made = false;
    // The flag limits this to one new object; otherwise the second frame would make another and
    // add entries.
    a->onUpdate = [&] {
        if (!made) { made = true; Make("n"); }
    };
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.Start", "a.Update", "n.OnCreate", "n.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"n.Start", "a.Update", "n.Update"}));
}

TEST_F(LifeCycle, ConstructionWiresBeforeAnyOnCreate) {
    // A builder may reference an object created after the one whose OnCreate reads it.
    std::string seen;
    struct Reader : Behaviour {
        // Has no initial value, so OnCreate must not run before the builder sets it below.
        std::string* out;
        GameObject* other = nullptr;
        void OnCreate() override { *out = other ? other->name : "none"; }
    };
    Engine::BeginConstruction();
    auto* r = GameObject::Create("r")->AddComponent<Reader>();
    r->out = &seen;
    r->other = GameObject::Create("later");
    Engine::EndConstruction();
    EXPECT_EQ(seen, "later");
}

TEST_F(LifeCycle, WeakHandleGoesNullAfterDestroyAtEndOfFrame) {
    Probe* a = Make("a");
    Weak<Probe> w(a);
    Object::Destroy(a->gameObject());
    EXPECT_TRUE(w.Get() != nullptr);  // deferred
    Frame();
    EXPECT_EQ(w.Get(), nullptr);
}
