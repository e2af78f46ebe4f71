#pragma once
#include <cstddef>

namespace eng {

// Everything the engine keeps for one run: the clock, the input, the screen, the scenes, the
// templates, the store, the sequences, the systems, and whatever the modules above the core keep
// (caches, services). Engine::Boot makes it and Engine::Shutdown drops it, so a second run in the
// same process starts exactly as the first did.
//
// Each module owns its state type and registers it here once, when the program starts, through a
// Slot; the core never names the modules above it:
//     struct State { ... };
//     const EngineContext::Slot<State> state;
//     State& S() { return state.Get(); }
//
// A setting made while no run is on (a window's size, a store, a stand-in service) opens the
// context early, and the boot that follows runs with it.
class EngineContext {
public:
    static constexpr size_t MAX_STATES = 64;  // module states registered, all modules together

    template <class T>
    class Slot {
    public:
        Slot() : index_(Register(&Make, &Drop)) {}
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        // Every call of an engine accessor comes here: a load, a test and a load.
        T& Get() const {
            EngineContext* c = live_;
            return *static_cast<T*>(c ? c->states_[index_] : OpenFor(index_));
        }
        // Null while no context is open: for what must not open one (a query, a clean-up).
        T* Find() const { return live_ ? static_cast<T*>(live_->states_[index_]) : nullptr; }

    private:
        static void* Make() { return new T(); }
        static void Drop(void* p) { delete static_cast<T*>(p); }
        size_t index_;
    };

    static bool IsOpen() { return live_ != nullptr; }

    // Hooks run by Engine::Shutdown once the objects are gone, before the context is dropped:
    // the game's own process-wide pieces (singletons, notices) go back to a fresh start there.
    // Registered when the program starts; the list itself holds no state of a run.
    static void AtShutdown(void (*hook)());
    // Registers its hook when the program starts: `const EngineContext::ShutdownHook h([] {...});`
    struct ShutdownHook {
        explicit ShutdownHook(void (*hook)()) { AtShutdown(hook); }
    };

private:
    friend class Engine;
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static size_t Register(void* (*make)(), void (*drop)(void*));
    static EngineContext& Open();
    static void* OpenFor(size_t index);
    static void Close();  // drops every state, last registered first
    static void RunShutdownHooks();

    void* states_[MAX_STATES] = {};
    static EngineContext* live_;
};

}  // namespace eng
