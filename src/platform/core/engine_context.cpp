#include "platform/core/engine_context.h"
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
// Filled while the program starts, before main; constant-initialised, so the order in which the
// modules register does not matter.
constexpr size_t MAX_STATES = EngineContext::MAX_STATES;
constexpr size_t MAX_HOOKS = 32;
struct Kind {
    void* (*make)();
    void (*drop)(void*);
};
constinit Kind kinds[MAX_STATES]{};
constinit size_t kindCount = 0;
using Hook = void (*)();
constinit Hook hooks[MAX_HOOKS]{};
constinit size_t hookCount = 0;
}  // namespace

constinit EngineContext* EngineContext::live_ = nullptr;

size_t EngineContext::Register(void* (*make)(), void (*drop)(void*)) {
    if (kindCount == MAX_STATES) {
        std::fputs("engine: more module states than the context has room for\n", stderr);
        std::abort();
    }
    kinds[kindCount] = {make, drop};
    // A context opened while the program was still starting gets the late state too.
    if (live_) live_->states_[kindCount] = make();
    return kindCount++;
}

void EngineContext::AtShutdown(void (*hook)()) {
    if (hookCount == MAX_HOOKS) {
        std::fputs("engine: more shutdown hooks than the context has room for\n", stderr);
        std::abort();
    }
    hooks[hookCount++] = hook;
}

EngineContext::EngineContext() {
    for (size_t i = 0; i < kindCount; ++i) states_[i] = kinds[i].make();
}

EngineContext::~EngineContext() {
    for (size_t i = kindCount; i-- > 0;) {
        if (states_[i]) kinds[i].drop(states_[i]);
        states_[i] = nullptr;
    }
}

EngineContext& EngineContext::Open() {
    if (!live_) live_ = new EngineContext();
    return *live_;
}

void* EngineContext::OpenFor(size_t index) { return Open().states_[index]; }

void EngineContext::Close() {
    // Still reachable while its states go: a destructor may look at another state.
    delete live_;
    live_ = nullptr;
}

void EngineContext::RunShutdownHooks() {
    for (size_t i = 0; i < hookCount; ++i) hooks[i]();
}

}  // namespace eng
