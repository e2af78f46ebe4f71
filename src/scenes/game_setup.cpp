#include "scenes/game_setup.h"
#include <nlohmann/json.hpp>
#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/object.h"
#include "platform/core/prefs.h"
#include "platform/core/scene_manager.h"
#include "scenes/animated_templates.h"
#include "scenes/course_templates.h"
#include "scenes/gallery_scene.h"
#include "scenes/game_options.h"
#include "scenes/gameplay_scene.h"
#include "scenes/loading_scene.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {
using Json = nlohmann::ordered_json;

void RegisterAll() {
    DataManager::RegisterTemplate();
    SoundController::RegisterTemplate();
    // Before the data manager loads the "Objects" templates.
    CourseTemplates::Register();
    AnimatedTemplates::Register();
    GameplayScene::Register();
    LoadingScene::Register();
}

Json Record() {
    if (DataManager::HasInstance()) return DataManager::Instance()->playerData.ToJson();
    auto rec = Json::parse(Prefs::GetString(DataManager::PLAYER_DATA_KEY, "null"), nullptr, false);
    return rec.is_discarded() ? Json() : rec;
}
}  // namespace

GameHooks GameSetup::Hooks(const GameOptions& options) {
    GameHooks h;
    int level = options.level;
    if (options.gallery) {
        h.boot = [] {
            GalleryScene::Register();
            SceneManager::LoadNow("Gallery");
        };
        return h;
    }
    h.boot = [level] {
        RegisterAll();
        // Loading happens on the data manager's first use; the level is set once it is done.
        if (level >= 0) DataManager::Instance()->SetLevelForTrying(level);
        // The loading bar comes first; it hands over to the gameplay scene after three seconds.
        SceneManager::LoadNow(LoadingScene::NAME);
    };
    h.state = [] {
        Json s = Json::object();
        s["record"] = Record();
        bool live = GameplayController::HasInstance();
        GameplayController* gc = live ? GameplayController::Instance() : nullptr;
        s["distance"] = gc && gc->playerController ? gc->playerController->DistanceTraveled() : 0.f;
        s["isPlaying"] = gc && gc->isPlaying;
        s["hasDetected"] = gc && gc->hasDetected;
        s["hasFinish"] = gc && gc->hasFinish;
        // The interface of this scene, if it has one; never made for the dump.
        bool ui = UIController::HasInstance() || Object::FindInScene<UIController>();
        s["panels"] = ui ? UIController::Instance()->ShowingPanelNames() : std::vector<std::string>{};
        return s;
    };
    return h;
}
