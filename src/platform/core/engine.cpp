/*
 * Drives the game frame by frame: it keeps the list of live behaviours and the ordered engine
 * systems, and calls both at fixed moments. Behaviours come and go through Register and
 * Unregister, get Start from RunPendingStarts and then take part in ForLive passes. Changes to a
 * list in use are put off: entries that leave are blanked and compacted later, destroyed objects
 * wait in a queue, and new systems join after the running phase. Shutdown empties this state in a
 * set order and then closes the context.
 */
#include "platform/core/engine.h"
#include "platform/core/app_pause.h"
#include "platform/core/application.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine_assert.h"
#include "platform/core/engine_context.h"
#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence_scheduler.h"
#include "platform/core/time.h"
#include <algorithm>
#include <typeinfo>

namespace eng {

// Behaviour names this struct as a friend, which lets the file-local helpers below reach its
// private fields.
struct BehaviourAccess {
    static bool Started(Behaviour* b) { return b->started_; }
    static void SetIndex(Behaviour* b, int32_t i) { b->updateIndex_ = i; }
};

namespace {
struct State {
    bool booted = false;
    std::vector<Behaviour*> live;  // registration order = update order; nulls compacted later
    bool liveDirty = false;
    // Depth of nested ForLive passes; the live list may be compacted only at zero.
    int iterating = 0;
    // The handle tells whether the raw pointer beside it may still be used.
    std::vector<std::pair<ObjectHandle, Behaviour*>> pendingStart;
    std::vector<ObjectHandle> pendingDestroy;
    int constructionDepth = 0;
    std::vector<ObjectHandle> constructed;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::vector<std::unique_ptr<EngineSystem>> joining;  // made during a phase; join after it
    int systemPhase = 0;
    std::vector<EngineSystem*> systemBySlot;
    // Game time not yet spent on fixed steps, carried from frame to frame.
    double fixedAccumulator = 0;
    std::vector<std::unique_ptr<GameObject>>* sink = nullptr;
    bool drawing = true;  // headless runs draw only when asked
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }
// Lives outside the context, so a type's slot number stays valid after Shutdown and a new boot.
constinit unsigned systemSlots = 0;  // system types seen so far in this process

void CompactLive() {
    auto& s = S();
    // Moving entries during a pass would make ForLive skip some behaviours.
    if (!s.liveDirty || s.iterating) return;
    size_t w = 0;
    for (size_t i = 0; i < s.live.size(); ++i)
        if (s.live[i]) {
            s.live[w] = s.live[i];
            BehaviourAccess::SetIndex(s.live[w], int32_t(w));
            ++w;
        }
    s.live.resize(w);
    s.liveDirty = false;
}

template <class F> void ForLive(F&& call) {
    auto& s = S();
    ++s.iterating;
    // The size is taken once, so a behaviour registered during the pass waits for the next one.
    // Access is by index because push_back may move the list's storage.
    size_t n = s.live.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = s.live[i];
        if (b && BehaviourAccess::Started(b) && !b->gameObject()->destroyed()) call(b);
    }
    --s.iterating;
}
}  // namespace

// Friend access helpers live in the class so Behaviour's private fields stay private.
void Engine::Register(Behaviour* b) {
    auto& s = S();
    ENG_ASSERT(!b->registered_, "a behaviour registered twice on " + b->gameObject()->Path());
    b->registered_ = true;
    b->updateIndex_ = int32_t(s.live.size());
    s.live.push_back(b);
    // A behaviour disabled and enabled again before its Start is still queued, and must not be
    // queued twice.
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        s.pendingStart.push_back({b->handle(), b});
    }
}

void Engine::Unregister(Behaviour* b) {
    auto& s = S();
    b->registered_ = false;
    // The slot is blanked, not erased, so the indexes of other behaviours and of a running pass
    // stay right until CompactLive.
    if (b->updateIndex_ >= 0 && size_t(b->updateIndex_) < s.live.size() && s.live[b->updateIndex_] == b)
        s.live[b->updateIndex_] = nullptr;
    b->updateIndex_ = -1;
    s.liveDirty = true;
}

void Engine::RunPendingStarts() {
    auto& s = S();
    // A Start may activate further objects; the loop goes on until their behaviours have been
    // started too.
    while (!s.pendingStart.empty()) {
        auto batch = std::move(s.pendingStart);
        s.pendingStart.clear();
        for (auto& [h, b] : batch) {
            // This check must come before any use of b, whose object may have been freed since it
            // was queued.
            if (!h.Alive()) continue;
            b->startQueued_ = false;
            // One that is disabled now leaves the queue without its Start; startQueued_ is already
            // false, so the next Register queues it again.
            if (!b->registered_ || b->started_ || b->gameObject()->destroyed()) continue;
            b->started_ = true;
            b->Start();
        }
    }
}

void Engine::NoteCreated(GameObject* obj) {
    auto& s = S();
    // Objects made between BeginConstruction and EndConstruction are held, and their activation is
    // put off until the outermost EndConstruction.
    if (s.constructionDepth > 0) {
        obj->held_ = true;
        s.constructed.push_back(obj->handle());
    }
}

std::vector<std::unique_ptr<GameObject>>*& Engine::RootSink() {
    auto& s = S();
    if (!s.sink) s.sink = &SceneManager::Roots();
    return s.sink;
}

void Engine::BeginConstruction() { ++S().constructionDepth; }
bool Engine::Constructing() { return S().constructionDepth > 0; }

void Engine::EndConstruction() {
    auto& s = S();
    ENG_ASSERT(s.constructionDepth > 0, "EndConstruction without its BeginConstruction");
    // With nested constructions only the outermost end releases the batch.
    if (--s.constructionDepth > 0) return;
    auto batch = std::move(s.constructed);
    s.constructed.clear();
    std::vector<GameObject*> objs, tops;
    for (auto& h : batch)
        if (auto* o = h.Resolve()) objs.push_back(o);
    // Only the tops of held trees are refreshed. They must be picked while held_ is still set,
    // since a held parent is what marks an object as not being a top.
    for (auto* o : objs)
        if (!o->prototype_ && (!o->parent_ || !o->parent_->held_)) tops.push_back(o);
    // The whole batch is released before the first activation, so callbacks never meet an object
    // of it that is still held.
    for (auto* o : objs) o->held_ = false;
    for (auto* o : tops)
        if (o->handle().Alive()) o->RefreshActivation();
}

// Marks the object at once but frees it later, in ProcessDestroys, so code running in this frame
// can still hold its pointer.
void Engine::QueueDestroy(GameObject* obj) {
    if (!obj || obj->destroyRequested_) return;
    obj->MarkDestroyed();
    S().pendingDestroy.push_back(obj->handle());
}

void Engine::ProcessDestroys() {
    auto& s = S();
    // OnDisable and OnDestroy may queue more objects; these go in the same call.
    while (!s.pendingDestroy.empty()) {
        auto batch = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        for (auto& h : batch) {
            GameObject* o = h.Resolve();
            // An object whose parent was freed earlier in the batch is gone already.
            if (!o) continue;
            // OnDisable through the normal path, then OnDestroy for every woken behaviour.
            o->activeSelf_ = false;
            o->RefreshActivation();
            // The behaviours are gathered before the first OnDestroy, because that callback may
            // change the component and child lists being walked. Behaviours that never had
            // OnCreate are left out.
            std::vector<Behaviour*> woken;
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                for (auto& c : g->components_)
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) woken.push_back(b);
                for (auto& ch : g->children_) stack.push_back(ch.get());
            }
            for (auto* b : woken) b->OnDestroy();
            // The callbacks may have led to the object's removal, so the pointer is looked up
            // again.
            o = h.Resolve();
            if (!o) continue;
            auto& list = o->parent_ ? o->parent_->children_ : SceneManager::Roots();
            auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == o; });
            if (it != list.end()) {
                list.erase(it);
            } else {
                // An object without a parent that is not among the scene's roots is looked for
                // among the persistent ones.
                auto& pr = SceneManager::PersistentRoots();
                auto pit = std::find_if(pr.begin(), pr.end(), [&](auto& u) { return u.get() == o; });
                if (pit != pr.end()) pr.erase(pit);
            }
        }
    }
    CompactLive();
}

bool Engine::renderEnabled() { return S().drawing; }
void Engine::SetRenderEnabled(bool on) { S().drawing = on; }

// Settings made before the boot (a window's size, a store) have opened the context already; the
// boot keeps them and starts the clock, the input and the pauses afresh.
void Engine::Boot() {
    auto& s = S();
    if (s.booted) return;
    s.booted = true;
    Time::Reset();
    Input::Reset();
    Application::Reset();
    AppPause::Reset();
    s.fixedAccumulator = 0;
}

bool Engine::Booted() {
    // Find may give null, which counts as not booted.
    auto* s = state.Find();
    return s && s->booted;
}

void Engine::Shutdown() {
    auto& s = S();
    // Tear down objects first: their destructors may still talk to systems.
    SceneManager::Reset();
    Resources::DropPrototypes();
    SequenceScheduler::Get().Clear();
    s.pendingDestroy.clear();
    s.pendingStart.clear();
    s.live.clear();
    s.liveDirty = false;
    // The lookup table is emptied before the systems are freed, so a system's destructor that asks
    // for another gets null instead of a dangling pointer.
    s.systemBySlot.clear();
    s.systems.clear();
    s.joining.clear();
    s.systemPhase = 0;
    s.constructed.clear();
    s.constructionDepth = 0;
    s.sink = nullptr;
    s.booted = false;
    // The game's pieces that outlive a scene go back to their start, then every module's state goes.
    EngineContext::RunShutdownHooks();
    // The reference s must not be used after this call.
    EngineContext::Close();
}

unsigned Engine::NewSystemSlot() { return systemSlots++; }

EngineSystem* Engine::SystemAt(unsigned slot) {
    auto& v = S().systemBySlot;
    return slot < v.size() ? v[slot] : nullptr;
}

EngineSystem* Engine::FindSystemAt(unsigned slot) {
    auto* s = state.Find();
    return s && slot < s->systemBySlot.size() ? s->systemBySlot[slot] : nullptr;
}

EngineSystem& Engine::AddSystem(std::unique_ptr<EngineSystem> sys, unsigned slot) {
    auto& s = S();
    EngineSystem& made = *sys;
    if (s.systemBySlot.size() <= slot) s.systemBySlot.resize(slot + 1, nullptr);
    ENG_ASSERT(!s.systemBySlot[slot], std::string("a second system of type ") + typeid(made).name());
    // The slot is filled at once, so even a system made during a phase can be found before it
    // joins the ordered list.
    s.systemBySlot[slot] = &made;
    if (s.systemPhase > 0) {
        s.joining.push_back(std::move(sys));
        return made;
    }
    s.systems.push_back(std::move(sys));
    // The sort is stable: systems of equal Order keep the order in which they were added.
    std::stable_sort(s.systems.begin(), s.systems.end(),
                     [](auto& a, auto& b) { return a->Order() < b->Order(); });
    return made;
}

namespace {
template <class F> void ForSystems(F&& f) {
    auto& s = S();
    ++s.systemPhase;
    for (size_t i = 0; i < s.systems.size(); ++i) f(*s.systems[i]);
    // Phases can nest, and only the outermost may sort the list, since an outer loop still walks
    // it by index.
    if (--s.systemPhase == 0 && !s.joining.empty()) {
        for (auto& j : s.joining) s.systems.push_back(std::move(j));
        s.joining.clear();
        std::stable_sort(s.systems.begin(), s.systems.end(),
                         [](auto& a, auto& b) { return a->Order() < b->Order(); });
    }
}
}  // namespace

void Engine::PrepareDraw() {
    ForSystems([](EngineSystem& sys) { sys.PrepareDraw(); });
}

void Engine::Draw() {
    // BeforeRender finishes for the whole list before the first Render starts.
    ForSystems([](EngineSystem& sys) { sys.BeforeRender(); });
    ForSystems([](EngineSystem& sys) { sys.Render(); });
}

void Engine::Frame(double dt, double realDt) {
    auto& s = S();
    ENG_ASSERT(dt >= 0 && realDt >= 0, "a negative time step");
    // Time::BeginFrame and the fixed-step accumulator are not touched here, so the pause adds no
    // game time to catch up on afterwards.
    if (AppPause::paused()) {
        float real = float(realDt);
        if (!AppPause::away()) ForSystems([real](EngineSystem& sys) { sys.WhileFrozen(real); });
        if (s.drawing) Draw();
        return;
    }
    Time::BeginFrame(dt, realDt);

    // Fixed steps; a long frame catches up a few steps and drops the rest.
    s.fixedAccumulator += dt * Time::timeScale();
    int steps = 0;
    constexpr double EPS = 1e-9;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. EPS keeps
    // rounding error from delaying a step that is due.
    while (s.fixedAccumulator + EPS >= Time::fixedDeltaTime && steps < 5) {
        // Repeated for each step, so a behaviour registered in one step gets its Start before its
        // first FixedUpdate in the next.
        RunPendingStarts();
        Time::SetInFixedStep(true);
        ForLive([](Behaviour* b) { b->FixedUpdate(); });
        SequenceScheduler::Get().Resume(WaitKind::FixedStep);
        ForSystems([](EngineSystem& sys) { sys.FixedStep(); });
        Time::SetInFixedStep(false);
        s.fixedAccumulator -= Time::fixedDeltaTime;
        ++steps;
    }
    // With a step of 0.02, a frame of 0.3 spends 0.1 in five steps; the remaining 0.2 is dropped,
    // or the following frames would keep running extra steps.
    if (steps == 5 && s.fixedAccumulator > Time::fixedDeltaTime) s.fixedAccumulator = 0;

    RunPendingStarts();
    ForSystems([](EngineSystem& sys) { sys.EarlyUpdate(); });
    ForLive([](Behaviour* b) { b->Update(); });
    // Sequences resume between Update and LateUpdate, so LateUpdate sees what both have moved.
    SequenceScheduler::Get().Resume(WaitKind::NextFrame);
    ForSystems([](EngineSystem& sys) { sys.AfterUpdate(); });
    ForLive([](Behaviour* b) { b->LateUpdate(); });

    if (s.drawing) Draw();

    SequenceScheduler::Get().Resume(WaitKind::EndOfFrame);
    ForSystems([](EngineSystem& sys) { sys.EndOfFrame(); });
    // Objects are freed only after the frame's callbacks and drawing, and before the scene may
    // switch.
    ProcessDestroys();
    SceneManager::AdvanceAsync();
    SceneManager::ApplyPendingLoad();
    // The scene switch may have unregistered more behaviours since ProcessDestroys compacted the
    // list.
    CompactLive();
}

// Goes through ForLive, so behaviours that are disabled or have not had their Start do not hear of
// it.
void Engine::SendAppPause(bool paused) {
    ForLive([&](Behaviour* b) { b->OnAppPause(paused); });
}

void Engine::SetFrozen(bool frozen) {
    ForSystems([frozen](EngineSystem& sys) { sys.OnFreeze(frozen); });
}

void Engine::SendAppQuit() {
    ForLive([](Behaviour* b) { b->OnAppQuit(); });
}

void Engine::SendLowMemory() {
    ForLive([](Behaviour* b) { b->OnLowMemory(); });
}

}  // namespace eng
