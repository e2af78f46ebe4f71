#include "platform/backend/session.h"
#include "platform/backend/quit_signals.h"
#include "platform/core/app_pause.h"
#include "platform/core/application.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "platform/core/atomic_file.h"
#include "platform/core/data_lock.h"
#include "platform/core/file_store.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/render/world_render_system.h"
#include "platform/ui/event_system.h"
#include <SDL.h>
#include <cstdlib>
#include <filesystem>

namespace eng {

namespace {
constexpr double EPS = 1e-9;
constexpr double CLICK_WAIT = 10;

// Only the player's pause holds the game: the interface still takes input, and so does the script.
bool PlayerPauseOnly() {
    return AppPause::held(PauseCause::Player) && !AppPause::away() && !AppPause::held(PauseCause::Advertisement);
}

Input::Key KeyNamed(const std::string& name) {
    if (name == "escape") return Input::Key::Escape;
    if (name == "enter") return Input::Key::Enter;
    if (name == "up") return Input::Key::Up;
    if (name == "down") return Input::Key::Down;
    if (name == "left") return Input::Key::Left;
    if (name == "right") return Input::Key::Right;
    if (name == "pause") return Input::Key::Pause;
    return Input::Key::Space;
}

std::string DefaultDataDir() {
    char* p = SDL_GetPrefPath("tiptoe", "tiptoe");
    std::string dir = p ? p : "./tiptoe-data/";
    SDL_free(p);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// $XDG_CACHE_HOME/tiptoe, else ~/.cache/tiptoe: caches stay out of the player's data (and its backups).
std::string DefaultCacheDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tiptoe";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/tiptoe";
    return {};
}

// A folder of its own for a headless run nobody gave one: tests and tools never touch a player's record.
std::string FreshTemporaryDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tiptoe-run-XXXXXX").string();
    if (ec) pattern = "/tmp/tiptoe-run-XXXXXX";
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}
}  // namespace

Session::Session(RunConfig cfg, GameHooks hooks, std::unique_ptr<KeyValueStore> store, BackendPorts ports)
    : cfg_(std::move(cfg)), hooks_(std::move(hooks)), ports_(std::move(ports)) {
    std::string dir = cfg_.dataDir;
    if (dir.empty() && cfg_.headless) {
        dir = ownedDataDir_ = FreshTemporaryDir();
        if (!dir.empty())
            Log::Info("no --data-dir given: this headless run uses the fresh folder " + dir +
                      " (removed at its end), never the player's own");
    }
    if (dir.empty()) dir = DefaultDataDir();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    Application::SetDataFolder(dir);
    Application::SetCacheFolder(DefaultCacheDir());
    // Only a store of the folder's own needs the folder's lock; tests hand in one of memory.
    Application::SetDataWritable(true);
    if (!store) {
        lock_ = std::make_unique<DataLock>(dir);
        auto files = std::make_unique<FileStore>(dir);
        if (lock_->held()) {
            AtomicFile::RemoveTemporaries(dir);
        } else {
            Application::SetDataWritable(false);
            files->SetReadOnly();
            Log::Error(std::string(DataLock::OTHER_COPY) + " (" + dir + ")");
            if (!cfg_.headless) lock_->RaiseHolder();
        }
        store = std::move(files);
        if (ports_.wrapStore) store = ports_.wrapStore(std::move(store));
    }
    Prefs::Use(std::move(store));
}

Session::~Session() {
    if (started_ && !finished_) Finish();
    lock_.reset();
    if (!ownedDataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedDataDir_, ec);
    }
}

bool Session::Start(std::string& error) {
    if (!cfg_.scriptPath.empty() && !Script::Load(cfg_.scriptPath, script_, error)) {
        exitCode_ = 2;
        return false;
    }
    if (!cfg_.tracePath.empty()) Trace::OpenFile(cfg_.tracePath);
    Engine::Boot();
    Engine::System<WorldRenderSystem>();  // clears the screen even before anything draws
    Application::SetHeadless(cfg_.headless);
    Random::InitState(cfg_.seed);
    if (cfg_.now)
        DeviceClock::UseFixed(*cfg_.now);
    else if (cfg_.headless)
        DeviceClock::UseFixed(DeviceClock::UnixSeconds());  // then advances with game time only
    else
        DeviceClock::UseSystem();
    pos_ = {Screen::width() / 2.f, Screen::height() / 2.f};
    Engine::System<EventSystem>().inputBlocked = ports_.inputBlocked;
    if (ports_.setAdsMode) ports_.setAdsMode(cfg_.adsMode, cfg_.adsSeconds);
    started_ = true;
    if (hooks_.boot) hooks_.boot();
    // A window's first frame starts its pictures now, while its first events are taken.
    if (!cfg_.headless) Engine::PrepareDraw();
    return true;
}

void Session::SetPointer(bool down, Vector2 pos, bool tapped) {
    userDown_ = down;
    userPos_ = pos;
    userTapped_ = userTapped_ || tapped;
    userSet_ = true;
}

bool Session::FindButton(const std::string& target, Vector2& screenPoint) const {
    return ports_.findButton && ports_.findButton(target, screenPoint);
}

bool Session::Click(const std::string& target) {
    Vector2 p;
    if (!FindButton(target, p)) return false;
    pos_ = p;
    down_ = true;
    releaseAfterClick_ = 1;
    clickDelivered_ = false;
    return true;
}

void Session::Pause(bool paused) { Engine::SendAppPause(paused); }

void Session::Dump() {
    Trace::Emit("state", hooks_.state ? hooks_.state() : nlohmann::ordered_json::object());
}

double Session::RunTime() const { return Time::time() + playerPaused_; }

void Session::ApplyDue() {
    double now = RunTime();
    while (next_ < script_.size() && !finished_) {
        const ScriptAction& a = script_[next_];
        if (a.at > now + EPS) break;
        if (a.what == "click") {
            if (!Click(a.target)) {
                if (clickWaitStart_ < 0) clickWaitStart_ = now;
                if (now - clickWaitStart_ > CLICK_WAIT + EPS) {
                    Log::Error("script line " + std::to_string(a.line) + ": no button \"" + a.target +
                               "\" appeared within 10 seconds");
                    exitCode_ = 3;
                    Finish();
                }
                return;  // later lines wait behind this click
            }
            clickWaitStart_ = -1;
            ++next_;
            return;  // the release comes next frame; later lines after it
        }
        ++next_;
        if (a.what == "press") down_ = true;
        else if (a.what == "release") { down_ = false; holdUntil_ = -1; }
        else if (a.what == "hold") { down_ = true; holdUntil_ = a.at + a.seconds; }
        else if (a.what == "key") Input::PressKey(KeyNamed(a.key));
        else if (a.what == "pause") Pause(true);
        else if (a.what == "resume") Pause(false);
        else if (a.what == "clock") DeviceClock::AddSeconds(a.addSeconds);
        else if (a.what == "ads") { if (ports_.setAdsMode) ports_.setAdsMode(a.mode, cfg_.adsSeconds); }
        else if (a.what == "dump") Dump();
        else if (a.what == "quit") { Finish(); return; }
    }
}

void Session::Frame(double dt, double realDt) {
    if (finished_ || !started_) return;
    if (QuitSignals::Received()) {
        Finish();
        return;
    }
    bool playerPause = PlayerPauseOnly();
    if (playerPause) playerPaused_ += dt;
    // A click is down for one frame and up the next, whether a script line or a caller made it.
    bool releasing = false;
    if (releaseAfterClick_ && clickDelivered_) {
        down_ = false;
        releaseAfterClick_ = 0;
        clickDelivered_ = false;
        releasing = true;
    } else if (!releaseAfterClick_ && (!AppPause::paused() || playerPause)) {
        // The script waits while the game is taken away (an advertisement, a lost focus).
        ApplyDue();
        if (finished_) return;
    }
    if (holdUntil_ >= 0 && RunTime() + dt + EPS >= holdUntil_) {
        down_ = false;
        holdUntil_ = -1;
    }
    // The script's pointer and the player's (a window's mouse) act together; a click is pressed
    // and released where its button is, wherever the mouse is.
    bool clicking = releaseAfterClick_ || releasing;
    Vector2 at = clicking || !userSet_ ? pos_ : userPos_;
    Input::BeginFrame(down_ || userDown_, at, tapped_ || userTapped_);
    tapped_ = false;
    userTapped_ = false;
    if (releaseAfterClick_) clickDelivered_ = true;
    bool shotDue = !cfg_.screenshotPath.empty() && !shotTaken_ && RunTime() + dt + EPS >= cfg_.screenshotAt;
    Engine::SetRenderEnabled(!cfg_.headless || shotDue);
    Engine::Frame(dt, realDt);
    if (shotDue) {
        shotTaken_ = true;
        if (!ports_.savePng || !ports_.savePng(cfg_.screenshotPath)) {
            Log::Error("could not save the screenshot " + cfg_.screenshotPath);
            exitCode_ = 1;
        }
        if (cfg_.headless && !cfg_.secondsGiven) Finish();
    }
    if (finished_) return;
    // A window runs until closed unless a length was asked for.
    bool timed = cfg_.headless || cfg_.secondsGiven;
    if (Application::quitRequested() || (timed && RunTime() + EPS >= cfg_.seconds)) Finish();
}

void Session::Finish() {
    if (finished_ || !started_) return;
    finished_ = true;
    Engine::SendAppQuit();
    Dump();
    Trace::Close();
    Engine::Shutdown();
}

}  // namespace eng
