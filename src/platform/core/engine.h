#pragma once
#include <memory>
#include <typeindex>
#include <vector>

namespace eng {

class Behaviour;
class GameObject;
class EngineSystem;

// The frame loop and the bookkeeping behind the object life cycle. One per process.
class Engine {
public:
    static void Boot();
    // Destroys every object, prototype and system.
    static void Shutdown();
    static bool Booted();

    // One frame of `dt` game seconds (and `realDt` seconds of real time): fixed steps, Start,
    // Update, sequences, systems, LateUpdate, render, end of frame. While AppPause holds the
    // game, no time passes: only the advertisement's services tick, and the still picture is drawn.
    static void Frame(double dt, double realDt);
    static bool renderEnabled();  // headless runs draw only when asked
    static void SetRenderEnabled(bool on);

    // Created on first use, destroyed at Shutdown.
    // Remembered per type until Shutdown: hot paths (a ray cast) ask for their system each call.
    template <class T> static T& System() {
        static T* cached = nullptr;
        static unsigned cachedEra = 0;
        if (cached && cachedEra == SystemsEra()) return *cached;
        if (auto* s = FindSystem(typeid(T))) {
            cached = static_cast<T*>(s);
        } else {
            auto p = std::make_unique<T>();
            cached = p.get();
            AddSystem(std::move(p), typeid(T));
        }
        cachedEra = SystemsEra();
        return *cached;
    }
    template <class T> static T* FindSystemOf() { return static_cast<T*>(FindSystem(typeid(T))); }

    // Objects built between these calls come to life together at the end, so builders can
    // wire references before any OnCreate runs. Nests.
    static void BeginConstruction();
    static void EndConstruction();
    static bool Constructing();

    static void SendAppPause(bool paused);
    // Tells the systems the game stands still or goes on (AppPause decides).
    static void SetFrozen(bool frozen);
    static void SendAppQuit();
    static void SendLowMemory();

    // Internal to the core.
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void QueueDestroy(GameObject* obj);
    static void NoteCreated(GameObject* obj);
    static std::vector<std::unique_ptr<GameObject>>*& RootSink();
    static void RunPendingStarts();
    static void ProcessDestroys();

private:
    static EngineSystem* FindSystem(std::type_index t);
    static void Draw();  // the render phases of a frame
    static unsigned SystemsEra();  // changes whenever the systems are all destroyed
    static void AddSystem(std::unique_ptr<EngineSystem> s, std::type_index t);
};

}  // namespace eng
