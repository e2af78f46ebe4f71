#pragma once
#include "platform/backend/backend_ports.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/run_config.h"
#include "platform/backend/script.h"
#include "platform/core/key_value_store.h"
#include "platform/core/vector2.h"
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class KeyValueStore;
class DataLock;

// What the game plugs into a run.
struct GameHooks {
    std::function<void()> boot;  // register scenes and templates, load the first scene
    std::function<nlohmann::ordered_json()> state;  // fields of the trace's state event
};

// One run of the engine: boot, frames fed by a script or a window's events, and the end
// (OnAppQuit, the state line, shutdown). The headless runner, the window and tests all
// drive the game through it.
class Session {
public:
    // Without ports of its own the session drives the engine's modules.
    Session(RunConfig cfg, GameHooks hooks, std::unique_ptr<KeyValueStore> store = nullptr,
            BackendPorts ports = PlatformWiring::Ports());
    ~Session();

    // False with a message when the run cannot start (bad script, unwritable trace...).
    bool Start(std::string& error);
    // Applies the script's actions that are due, feeds the pointer, runs one frame.
    void Frame(double dt, double realDt);
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    void Finish();

    // The player's own pointer for this and later frames (a window's mouse, a driver's finger);
    // it acts together with the script's presses and clicks.
    // `tapped`: it also went down since the last frame (a quick tap may be up again already).
    void SetPointer(bool down, Vector2 pos, bool tapped = false);
    bool pointerDown() const { return down_ || userDown_; }
    // Presses and releases the first active interactable button whose path ends with `target`.
    bool Click(const std::string& target);
    void Dump();
    void Pause(bool paused);

    // Where the button a click with `target` would press is on the screen; false when none is.
    bool FindButton(const std::string& target, Vector2& screenPoint) const;
    const RunConfig& config() const { return cfg_; }

private:
    void ApplyDue();
    // Game time, plus the time the player's own pause has lasted: the script is the player
    // then, and acts on while the game stands still.
    double RunTime() const;
    RunConfig cfg_;
    std::unique_ptr<DataLock> lock_;
    std::string ownedDataDir_;  // a fresh folder this run made for itself, removed at its end
    GameHooks hooks_;
    BackendPorts ports_;
    std::vector<ScriptAction> script_;
    size_t next_ = 0;
    double clickWaitStart_ = -1;
    double playerPaused_ = 0;  // seconds of frames under the player's pause alone
    double holdUntil_ = -1;
    int releaseAfterClick_ = 0;
    bool clickDelivered_ = false;  // the click's press has reached a frame
    bool down_ = false;  // the script's pointer
    Vector2 pos_;
    bool tapped_ = false;
    bool userDown_ = false;
    Vector2 userPos_;
    bool userTapped_ = false;
    bool userSet_ = false;
    bool finished_ = false;
    bool started_ = false;
    bool shotTaken_ = false;
    int exitCode_ = 0;
};

}  // namespace eng
