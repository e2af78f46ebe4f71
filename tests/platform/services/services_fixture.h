#pragma once
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/trace.h"
#include "platform/services/services.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

// A booted engine, a captured trace and an empty data folder of its own.
struct ServicesTest : ::testing::Test {
    std::filesystem::path dir;
    ServicesTest() { Services::Reset(); }  // before a derived fixture takes its references
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearHistory();
        Engine::Boot();
        Screen::SetSize(540, 960);
        Trace::SetCapture(true);
        Trace::ClearCaptured();
        dir = std::filesystem::temp_directory_path() /
              ("tiptoe-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::persistentDataPath = dir.string();
    }
    void TearDown() override {
        Engine::Shutdown();
        Services::Reset();
        Trace::SetCapture(false);
        std::filesystem::remove_all(dir);
    }
    void Frame(bool down = false, Vector2 pos = {}) {
        Input::BeginFrame(down, pos);
        Engine::Frame(1.0 / 60, 1.0 / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static std::vector<std::string> Actions(const std::string& ev) {
        std::vector<std::string> r;
        for (auto& e : Trace::Events(ev)) r.push_back(e.value("action", ""));
        return r;
    }
};
