/*
 * Gives service tests a booted engine, simulated frames and a short way to read actions from the
 * captured trace.
 */
#pragma once
#include "support/test_engine.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/services/services.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

// A booted engine, a captured trace and an empty data folder of its own.
struct ServicesTest : EngineTest {
    std::filesystem::path dir;
    ServicesTest() { eng::Services::Reset(); }  // before a derived fixture takes its references
    void SetUp() override {
        now = nullptr;
        EngineTest::SetUp();
        // Set only once the base set-up has run, so a derived SetUp must call this one before
        // using dir.
        dir = engine->dir();
    }
    // Input goes in before the engine steps, so that the same frame sees it.
    void Frame(bool down = false, eng::Vector2 pos = {}) {
        eng::Input::BeginFrame(down, pos);
        eng::Engine::Frame(1.0 / 60, 1.0 / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static std::vector<std::string> Actions(const std::string& ev) {
        std::vector<std::string> r;
        // An event without an action gives an empty string, which keeps the positions aligned with
        // the events.
        for (auto& e : eng::Trace::Events(ev)) r.push_back(e.value("action", ""));
        return r;
    }
};
