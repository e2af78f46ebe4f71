#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/player_data.h"
#include "foundation/sound_controller.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"
#include "scenes/gameplay_ui.h"
#include "support/test_engine.h"
#include "ui/ui_controller.h"

// A booted engine with an in-memory store, a fixed clock (10 March, noon: day 69) and seed, and
// the gameplay scene's interface on its own.
class UiTest : public EngineTest {
protected:
    static constexpr int TODAY = 69;

    void SetUp() override {
        seed = 7;
        EngineTest::SetUp();
        SoundController::RegisterTemplate();
        DataManager::RegisterTemplate();
    }

    static void StoreRecord(const PlayerData& record) { eng::Prefs::SetString("PlayerData", record.Dump()); }
    static DataManager* Data() { return DataManager::Instance(); }

    // Loads a scene holding the interface (and whatever `extra` adds) and runs its first frame.
    static UIController* LoadUi(std::function<void()> extra = {}) {
        eng::SceneManager::RegisterScene("UiTest", [extra] {
            GameplayUi::Build();
            if (extra) extra();
        });
        eng::SceneManager::LoadNow("UiTest");
        Frame();
        return UIController::Instance();
    }

    static void Frame() { eng::Engine::Frame(1.0 / 60, 1.0 / 60); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Click(const eng::Button* b) {
        eng::Vector2 at = eng::Ui::ClickPoint(b);
        eng::Input::BeginFrame(true, at);
        Frame();
        eng::Input::BeginFrame(false, at);
        Frame();
    }
    static int CountClip(const std::string& clip) {
        int n = 0;
        for (auto& e : eng::Trace::Events("sfx")) n += e["clip"] == clip;
        return n;
    }
};

// The same, with fresh services whose advertisements complete after a second.
class AdsUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::Services::Reset();
        eng::Services::LocalAds().SetMode("complete", 1);
    }
    void TearDown() override {
        UiTest::TearDown();
        eng::Services::Reset();
    }
};
