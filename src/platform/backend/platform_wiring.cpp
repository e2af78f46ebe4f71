#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#include "platform/audio/audio.h"
#include "platform/render/graphics.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"

void PlatformWiring::Connect() {
    Session::savePng = [](const std::string& path) { return Graphics::SavePng(path); };
    Session::setAdsMode = [](const std::string& mode, double seconds) { Services::LocalAds().SetMode(mode, seconds); };
}
void PlatformWiring::InitAudio(bool silent) { Audio::Init(silent); }
void PlatformWiring::ShutdownAudio() { Audio::Shutdown(); }
void PlatformWiring::OpenControllers() {}
void PlatformWiring::KeyDown(int sdlKey) {}
void PlatformWiring::TextInput(const char* utf8) {}
