#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#if __has_include("platform/render/render_context.h")
#include "platform/render/graphics.h"
#define HAVE_RENDER 1
#endif

void PlatformWiring::Connect() {
#ifdef HAVE_RENDER
    Session::savePng = [](const std::string& path) { return Graphics::SavePng(path); };
#endif
}
void PlatformWiring::InitAudio(bool silent) {}
void PlatformWiring::ShutdownAudio() {}
void PlatformWiring::OpenControllers() {}
void PlatformWiring::KeyDown(int sdlKey) {}
void PlatformWiring::TextInput(const char* utf8) {}
