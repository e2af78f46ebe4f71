#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/rect_transform.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "scenes/fail_popup_layout.h"
#include "scenes/win_panel_layout.h"
#include "services/ads_controller.h"
#include "ui/panels/fail_popup.h"
#include "ui/panels/topbar_panel.h"
#include "ui/panels/win_panel.h"
#include "support/test_engine.h"
#include "ui/ui_controller.h"

// A small stand-in for the gameplay scene: the canvas with the UI controller, a top bar with its
// gold text, the ads controller and both end-of-run panels. "Gameplay" itself loads empty, so a
// reload shows up as a scene event and takes every panel with it.
class EndOfRunTest : public EngineTest {
protected:
    static constexpr const char* SCENE = "EndOfRun";
    FailPopup* fail = nullptr;
    WinPanel* win = nullptr;
    UIController* ui = nullptr;
    AdsController* ads = nullptr;
    bool adsSurviveLoads = false;

    void SetUp() override {
        seed = 11;
        now = nullptr;  // the device's own clock
        EngineTest::SetUp();
        DataManager::RegisterTemplate();
        SoundController::RegisterTemplate();
        Resources::RegisterTemplate("Test/GoldIcon", [](Transform* parent) {
            return GameObject::Create("GoldIcon", parent, true);
        });
        SceneManager::RegisterScene("Gameplay", [] {});
        SceneManager::RegisterScene(SCENE, [this] { BuildScene(); });
        Services::LocalAds().SetMode("complete", 1);
    }

    void BuildScene() {
        Engine::BeginConstruction();
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        root->AddComponent<Canvas>();
        ui = root->AddComponent<UIController>();
        GameObject* top = GameObject::Create("TopbarPanel", root->transform(), true);
        static_cast<RectTransform*>(top->transform())->Stretch();
        auto* bar = top->AddComponent<TopbarPanel>();
        GameObject* gold = GameObject::Create("goldTxt", top->transform(), true);
        bar->goldTxt = gold->AddComponent<Text>();
        ui->topbarPanel = bar;
        ui->goldPrefab = Resources::FindTemplate("Test/GoldIcon");
        ui->failPopup = fail = FailPopupLayout::Build(root->transform());
        ui->winPanel = win = WinPanelLayout::Build(root->transform());
        ads = GameObject::Create("AdsController")->AddComponent<AdsController>();
        ads->dontDestroyOnLoad = adsSurviveLoads;
        Engine::EndConstruction();
    }

    // Loads the stand-in scene and lets the advertisement load.
    void Load() {
        DataManager::Instance();
        SceneManager::LoadNow(SCENE);
        Frames(6);
        Trace::ClearCaptured();
        Log::ClearHistory();
    }

    void Frame(bool down = false, Vector2 at = {270, 480}) {
        Input::BeginFrame(down, at);
        Engine::Frame(1.0 / 60, 1.0 / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Seconds of frames, to the nearest frame.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    // A press and a release on the button, as a finger would (two frames).
    void Click(Button* b) {
        ASSERT_NE(b, nullptr);
        Vector2 p = Ui::ClickPoint(b);
        Frame(true, p);
        Frame(false, p);
    }

    static std::vector<std::string> Clips(const std::string& ev) {
        std::vector<std::string> r;
        for (auto& e : Trace::Events(ev)) r.push_back(e["clip"].get<std::string>());
        return r;
    }
    static int SceneLoads() {
        int n = 0;
        for (auto& e : Trace::Events("scene"))
            if (e["name"] == "Gameplay") ++n;
        return n;
    }
    static bool Active(Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(GameObject* g) { return g && g->activeInHierarchy(); }
};
