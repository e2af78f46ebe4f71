#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/engine_context.h"
#include "platform/core/object_handle.h"

// A scene component reachable from anywhere: found in the loaded scenes on first use, or made.
// The members that need the object model are in singleton_impl.h; each singleton's own source
// includes it and instantiates the template once (`template class Singleton<T>;`), so the many
// users of a singleton's header need no more than this.
template <class T>
class Singleton : public eng::Behaviour {
public:
    bool dontDestroyOnLoad = false;

    static T* Instance();
    static bool HasInstance() { return _instance.Get() != nullptr; }

    // The creation step: record this instance and keep it across loads when asked to.
    void OnCreate() override;

protected:
    static inline eng::Weak<T> _instance;

private:
    static inline const eng::EngineContext::ShutdownHook forget_{[] { _instance = {}; }};
};
