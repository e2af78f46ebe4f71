#include "platform/core/application.h"

namespace eng {

namespace { bool quit = false; }
int Application::targetFrameRate = 60;
bool Application::headless = true;
std::string Application::dataFolder = ".";
bool Application::dataWritable = true;
std::string Application::cacheFolder;
void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }
void Application::Reset() { quit = false; targetFrameRate = 60; }

}  // namespace eng
