#include "scenes/game_setup.h"
#include "app/command_line.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/scene_manager.h"
#include "scenes/demo_probe.h"

namespace {
void RegisterScenes() {
    SceneManager::RegisterScene("Demo", [] { GameObject::Create("DemoProbe")->AddComponent<DemoProbe>(); });
}
}  // namespace

GameHooks GameSetup::Hooks(const CommandLine& cmd) {
    GameHooks h;
    h.boot = [] {
        RegisterScenes();
        SceneManager::LoadNow("Demo");
    };
    h.state = [] {
        nlohmann::ordered_json s = nlohmann::ordered_json::object();
        auto rec = nlohmann::ordered_json::parse(PlayerPrefs::GetString("PlayerData", "null"), nullptr, false);
        s["record"] = rec.is_discarded() ? nlohmann::ordered_json() : rec;
        s["distance"] = 0;
        s["isPlaying"] = false;
        s["hasDetected"] = false;
        s["hasFinish"] = false;
        s["panels"] = nlohmann::ordered_json::array();
        return s;
    };
    return h;
}
