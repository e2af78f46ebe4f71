#pragma once
#include <gtest/gtest.h>
#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include "app/command_line.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#include "platform/backend/window_loop.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/render/render_context.h"
#include "scenes/game_setup.h"
#include "virtual_display.h"

// The real game in a window on a display of the test's own, stepped at exactly 1/60 s so a
// window run is as reproducible as a headless one.
class WindowTest : public ::testing::Test {
protected:
    VirtualDisplay display;
    std::filesystem::path dir;

    void SetUp() override {
        eng::Log::SetQuiet(true);
        dir = std::filesystem::temp_directory_path() /
              ("tiptoe-screens-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // A failed test leaves its pictures for a look.
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }

    std::string Script(const std::string& text) {
        std::string p = (dir / "script.jsonl").string();
        std::ofstream(p) << text;
        return p;
    }

    // The game's own options, as the command line gives them.
    CommandLine Options(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--now", "2026-12-23T12:30:00", "--seed", "1"});
        CommandLine cmd;
        std::string error;
        EXPECT_TRUE(CommandLine::Parse(args, cmd, error)) << error;
        return cmd;
    }

    static bool Accelerated(const eng::RenderContext& ctx) {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(ctx.renderer(), &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    }
};
