#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// One test's engine: booted with an in-memory store, a quiet log, a captured trace, the local
// services with their default outcomes, a 540x960 screen, a fixed clock and seed and a data
// folder of its own; on exit the engine is shut down and everything the engine and the game keep
// between runs (templates, asset root, services, clock, input, screen, trace, the notices of the
// run and of the data manager) is as a fresh process has it.
class TestEngine {
public:
    static constexpr const char* NOON = "2026-03-10T12:00:00";  // a Tuesday, day 69

    explicit TestEngine(uint64_t seed = 1, const char* now = NOON);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    // Empty at the start, removed at the end; unique to this process and test.
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// A fixture whose tests each get a fresh TestEngine; derived fixtures add their scene after
// calling SetUp and take it down before calling TearDown.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine.emplace(seed, now); }
    void TearDown() override { engine.reset(); }
    const std::filesystem::path& dir() const { return engine->dir(); }

    uint64_t seed = 1;
    const char* now = TestEngine::NOON;
    std::optional<TestEngine> engine;
};
