/*
 * Keeps the run's settings in one State inside an EngineContext slot and hands them out through
 * static getters and setters. Quit only raises a flag, which quitRequested reports until Reset
 * lowers it.
 */
#include "platform/core/application.h"
#include "platform/core/engine_context.h"

namespace eng {

namespace {
struct State {
    bool quit = false;
    int frameRate = 60;
    bool headless = true;
    std::string data = ".";
    bool writable = true;
    std::string cache;
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }
}  // namespace

int Application::targetFrameRate() { return S().frameRate; }
void Application::SetTargetFrameRate(int fps) { S().frameRate = fps; }
bool Application::headless() { return S().headless; }
void Application::SetHeadless(bool on) { S().headless = on; }
const std::string& Application::dataFolder() { return S().data; }
void Application::SetDataFolder(const std::string& dir) { S().data = dir; }
bool Application::dataWritable() { return S().writable; }
void Application::SetDataWritable(bool on) { S().writable = on; }
const std::string& Application::cacheFolder() { return S().cache; }
void Application::SetCacheFolder(const std::string& dir) { S().cache = dir; }
void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }
// Engine::Boot calls this after settings may have been made, so the folders, the headless flag and
// the writable flag keep their values; only the quit request and the frame rate go back.
void Application::Reset() {
    S().quit = false;
    S().frameRate = 60;
}

}  // namespace eng
