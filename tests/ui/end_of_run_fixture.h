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
#include "scenes/gameplay_ui.h"
#include "scenes/win_panel_layout.h"
#include "services/ads_controller.h"
#include "ui/panels/fail_popup.h"
#include "ui/panels/topbar_panel.h"
#include "ui/widgets/toast.h"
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
        eng::Resources::RegisterTemplate("Test/GoldIcon", [](eng::Transform* parent) {
            return eng::GameObject::Create("GoldIcon", parent, true);
        });
        eng::SceneManager::RegisterScene("Gameplay", [] {});
        eng::SceneManager::RegisterScene(SCENE, [this] { BuildScene(); });
        eng::Services::LocalAds().SetMode("complete", 1);
    }

    void BuildScene() {
        eng::Engine::BeginConstruction();
        eng::GameObject* root = eng::GameObject::Create("Canvas", nullptr, true);
        root->AddComponent<eng::Canvas>();
        ui = root->AddComponent<UIController>();
        eng::GameObject* top = eng::GameObject::Create("TopbarPanel", root->transform(), true);
        static_cast<eng::RectTransform*>(top->transform())->Stretch();
        auto* bar = top->AddComponent<TopbarPanel>();
        eng::GameObject* gold = eng::GameObject::Create("goldTxt", top->transform(), true);
        bar->goldTxt = gold->AddComponent<eng::Text>();
        ui->topbarPanel = bar;
        ui->goldPrefab = eng::Resources::FindTemplate("Test/GoldIcon");
        ui->failPopup = fail = FailPopupLayout::Build(root->transform());
        ui->winPanel = win = WinPanelLayout::Build(root->transform());
        ui->toast = GameplayUi::BuildToast(root->transform());
        ads = eng::GameObject::Create("AdsController")->AddComponent<AdsController>();
        ads->dontDestroyOnLoad = adsSurviveLoads;
        eng::Engine::EndConstruction();
    }

    // Loads the stand-in scene and lets the advertisement load.
    void Load() {
        DataManager::Instance();
        eng::SceneManager::LoadNow(SCENE);
        Frames(6);
        eng::Trace::ClearCaptured();
        eng::Log::ClearHistory();
    }

    void Frame(bool down = false, eng::Vector2 at = {270, 480}) {
        eng::Input::BeginFrame(down, at);
        eng::Engine::Frame(1.0 / 60, 1.0 / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The message over everything says no advertisement could be had.
    bool SaysNoVideo() const {
        return ui->toast && ui->toast->IsShowing() && ui->toast->label->text == UIController::NO_VIDEO;
    }
    // Seconds of frames, to the nearest frame.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    // A press and a release on the button, as a finger would (two frames).
    void Click(eng::Button* b) {
        ASSERT_NE(b, nullptr);
        eng::Vector2 p = eng::Ui::ClickPoint(b);
        Frame(true, p);
        Frame(false, p);
    }

    static std::vector<std::string> Clips(const std::string& ev) {
        std::vector<std::string> r;
        for (auto& e : eng::Trace::Events(ev)) r.push_back(e["clip"].get<std::string>());
        return r;
    }
    static int SceneLoads() {
        int n = 0;
        for (auto& e : eng::Trace::Events("scene"))
            if (e["name"] == "Gameplay") ++n;
        return n;
    }
    static bool Active(eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(eng::GameObject* g) { return g && g->activeInHierarchy(); }
};
