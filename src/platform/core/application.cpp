#include "platform/core/application.h"

namespace eng {

namespace {
bool quit = false;
int frameRate = 60;
bool noWindow = true;
std::string data = ".";
bool writable = true;
std::string cache;
}  // namespace
int Application::targetFrameRate() { return frameRate; }
void Application::SetTargetFrameRate(int fps) { frameRate = fps; }
bool Application::headless() { return noWindow; }
void Application::SetHeadless(bool on) { noWindow = on; }
const std::string& Application::dataFolder() { return data; }
void Application::SetDataFolder(const std::string& dir) { data = dir; }
bool Application::dataWritable() { return writable; }
void Application::SetDataWritable(bool on) { writable = on; }
const std::string& Application::cacheFolder() { return cache; }
void Application::SetCacheFolder(const std::string& dir) { cache = dir; }
void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }
void Application::Reset() { quit = false; frameRate = 60; }

}  // namespace eng
