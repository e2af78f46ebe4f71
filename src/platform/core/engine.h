#pragma once
#include <memory>
#include <vector>

namespace eng {

class Behaviour;
class GameObject;
class EngineSystem;

// The frame loop and the bookkeeping behind the object life cycle. Its state, and every other
// module's, lives in the EngineContext that Boot makes and Shutdown drops.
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

    // Created on first use, destroyed at Shutdown with the engine's context.
    template <class T> static T& System() {
        if (auto* s = SystemAt(SlotOf<T>())) return *static_cast<T*>(s);
        return static_cast<T&>(AddSystem(std::make_unique<T>(), SlotOf<T>()));
    }
    template <class T> static T* FindSystemOf() { return static_cast<T*>(FindSystemAt(SlotOf<T>())); }

    // Objects built between these calls come to life together at the end, so builders can
    // wire references before any OnCreate runs. Nests.
    static void BeginConstruction();
    static void EndConstruction();
    static bool Constructing();

    static void SendAppPause(bool paused);
    // Tells the systems the game stands still or goes on (AppPause decides).
    static void SetFrozen(bool frozen);
    static void SendAppQuit();
    // Lets each system start what the first frame's drawing will need, before its events and
    // updates (see EngineSystem::PrepareDraw).
    static void PrepareDraw();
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
    // A number for each system type, the same in every run; the systems themselves are the context's.
    template <class T> static unsigned SlotOf() {
        static const unsigned slot = NewSystemSlot();
        return slot;
    }
    static unsigned NewSystemSlot();
    static EngineSystem* SystemAt(unsigned slot);      // in the open context
    static EngineSystem* FindSystemAt(unsigned slot);  // null, and opens nothing, without one
    static EngineSystem& AddSystem(std::unique_ptr<EngineSystem> s, unsigned slot);
    static void Draw();  // the render phases of a frame
};

}  // namespace eng
