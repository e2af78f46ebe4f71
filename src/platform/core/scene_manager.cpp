/*
 * Keeps a table of scene builders by name and the two lists that own the root objects, and swaps
 * one scene for another. LoadScene and LoadSceneAsync only record a request; ApplyPendingLoad and
 * AdvanceAsync later carry it out through LoadNow. That destroys the old roots first, then runs
 * the new builder between BeginConstruction and EndConstruction. A load leaves the persistent list
 * alone, while Reset empties both lists.
 */
#include "platform/core/scene_manager.h"
#include "platform/core/async_operation.h"
#include "platform/core/engine.h"
#include "platform/core/engine_assert.h"
#include "platform/core/engine_context.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"
#include <algorithm>
#include <map>

namespace eng {

namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<GameObject>> roots, persistent;
    std::string active;
    std::string pending;
    std::shared_ptr<AsyncOperation> async;
    std::string asyncName;
    bool tearingDown = false;  // the old scene's objects are going: no scene may be asked for now
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }
constexpr int PREPARE_FRAMES = 12;
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder b) { S().builders[name] = std::move(b); }
bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }
const std::string& SceneManager::ActiveSceneName() { return S().active; }
std::vector<std::unique_ptr<GameObject>>& SceneManager::Roots() { return S().roots; }
std::vector<std::unique_ptr<GameObject>>& SceneManager::PersistentRoots() { return S().persistent; }

void SceneManager::LoadScene(const std::string& name) {
    ENG_ASSERT(!S().tearingDown, "scene \"" + name + "\" asked for while \"" + S().active + "\" is torn down");
    if (!HasScene(name)) {
        Log::Error("unknown scene \"" + name + "\"");
        return;
    }
    // The last request wins: a second call before ApplyPendingLoad replaces the first name.
    S().pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    ENG_ASSERT(!S().tearingDown, "scene \"" + name + "\" asked for while \"" + S().active + "\" is torn down");
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Error("unknown scene \"" + name + "\"");
        return op;
    }
    S().async = op;
    S().asyncName = name;
    return op;
}

void SceneManager::KeepAcrossScenes(GameObject* obj) {
    if (!obj) return;
    // Only roots survive on their own; a child goes with its root.
    while (obj->parent_) obj = obj->parent_;
    if (obj->persistent_) return;
    auto& r = S().roots;
    auto it = std::find_if(r.begin(), r.end(), [&](auto& u) { return u.get() == obj; });
    // A root found in neither state, being absent from the active scene's list, is left unmarked.
    if (it == r.end()) return;
    obj->persistent_ = true;
    // The pointer moves out before its slot is erased; erasing first would delete the object.
    S().persistent.push_back(std::move(*it));
    r.erase(it);
}

void SceneManager::AdvanceAsync() {
    auto& s = S();
    if (!s.async) return;
    auto& op = *s.async;
    if (op.framesPrepared_ < PREPARE_FRAMES) ++op.framesPrepared_;
    // Progress climbs with the prepared frames and stops at 0.9 until activation is allowed: 6 of
    // 12 frames give 0.45.
    op.progress_ = 0.9f * float(op.framesPrepared_) / PREPARE_FRAMES;
    if (op.framesPrepared_ >= PREPARE_FRAMES && op.allowSceneActivation) {
        // `op` refers into the shared operation, so this copy keeps it alive once s.async is
        // reset. The reset comes before LoadNow so that a new asynchronous request made by the
        // builder is not wiped afterwards.
        auto keep = s.async;
        std::string name = s.asyncName;
        s.async.reset();
        LoadNow(name);
        keep->progress_ = 1;
        keep->done_ = true;
    }
}

void SceneManager::ApplyPendingLoad() {
    auto& s = S();
    if (s.pending.empty()) return;
    std::string name = std::move(s.pending);
    // A moved-from string has no specified value, hence the clear. It happens before the load, so
    // a LoadScene call inside the builder stays pending for the next round.
    s.pending.clear();
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    auto& s = S();
    // Every object of the old scene goes, with its OnDisable and OnDestroy.
    s.tearingDown = true;
    for (auto& r : s.roots) Engine::QueueDestroy(r.get());
    Engine::ProcessDestroys();
    s.tearingDown = false;
    s.roots.clear();
    s.active = name;
    // Emitted ahead of the builder, so the scene event precedes whatever the builder traces.
    Trace::Emit("scene", {{"name", name}});
    Engine::BeginConstruction();
    // The name must be registered: [] would insert an empty builder for an unknown one, and
    // calling that throws. Both request methods check it beforehand.
    s.builders[name]();
    Engine::EndConstruction();
}

// Registered builders stay, so scenes can be loaded again by name after a reset.
void SceneManager::Reset() {
    auto& s = S();
    for (auto& r : s.roots) Engine::QueueDestroy(r.get());
    for (auto& r : s.persistent) Engine::QueueDestroy(r.get());
    Engine::ProcessDestroys();
    s.roots.clear();
    s.persistent.clear();
    s.active.clear();
    s.pending.clear();
    s.async.reset();
}

}  // namespace eng
