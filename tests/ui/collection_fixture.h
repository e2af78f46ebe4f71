#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/command_line.h"
#include "data/data_manager.h"
#include "data/player_data.h"
#include "data/save_data_item.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/scene_manager.h"
#include "platform/core/prefs.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/services/services.h"
#include "scenes/game_setup.h"
#include "ui/ui_controller.h"

// The real game, headless, through the same session a script drives: shipped data, a fixed
// clock (2026-12-23 noon) and seed, and an in-memory store that may hold a record to start from.
class CollectionGame : public ::testing::Test {
protected:
    using Status = SaveDataItem::ItemStatus;
    static constexpr double FRAME = 1.0 / 60;

    std::unique_ptr<eng::Session> session;
    std::string adsMode = "complete";

    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Trace::SetCapture(true);
        eng::Trace::ClearCaptured();
        eng::Services::Reset();
    }
    void TearDown() override {
        if (session) session->Finish();
        session.reset();
        eng::Services::Reset();
        eng::Trace::SetCapture(false);
    }

    // Starts the game; `record` is stored first unless empty. Runs the first second.
    void Boot(const std::string& record = "", int level = -1) {
        auto store = std::make_unique<eng::MemoryStore>();
        if (!record.empty()) store->SetString(DataManager::PLAYER_DATA_KEY, record);
        eng::RunConfig cfg;
        cfg.headless = true;
        cfg.now = 1798027200;
        cfg.adsMode = adsMode;
        cfg.adsSeconds = 1;
        cfg.dataDir = ::testing::TempDir() + "tiptoe-collection";
        CommandLine cmd;
        cmd.level = level;
        session = std::make_unique<eng::Session>(cfg, GameSetup::Hooks(cmd), std::move(store));
        std::string err;
        ASSERT_TRUE(session->Start(err)) << err;
        // Past the loading bar, then the home screen's first second.
        for (int i = 0; i < 5 * 60 && eng::SceneManager::ActiveSceneName() != "Gameplay"; ++i) Frames(1);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "Gameplay");
        Seconds(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(FRAME, FRAME);
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    // Presses and releases the button, as a script line would; false when it is not there.
    bool Click(const std::string& target) {
        if (!session->Click(target)) return false;
        Frames(2);
        return true;
    }

    static UIController* Ui() { return UIController::Instance(); }
    static DataManager* Data() { return DataManager::Instance(); }
    static Status StatusOf(int id) {
        SaveDataItem* e = Data()->FindCollectionItem(id);
        return e ? e->status : Status::Locked;
    }
};
