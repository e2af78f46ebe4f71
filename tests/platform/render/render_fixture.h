/*
 * Gives rendering tests a disposable asset folder, an offscreen renderer and pixel readback. Setup
 * prepares three SVG pictures, a test calls Open for a screen size, then adds objects, runs Frame
 * and compares Pixel with a colour. The camera and context come from Open, so camera is null and
 * ctx empty until it has run.
 */
#pragma once
#include "support/test_engine.h"
#include "platform/core/camera.h"
#include "platform/core/color.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/render/render_context.h"
#include <SDL2/SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A headless engine drawing into a software renderer, with SVG fixtures in a temporary asset root.
struct RenderFixture : EngineTest {
    std::filesystem::path root;
    std::unique_ptr<eng::RenderContext> ctx;
    eng::Camera* camera = nullptr;

    // The process id and test name in the path keep concurrent test processes out of one another's
    // folder. Leftovers under the same name are removed first.
    void SetUp() override {
        EngineTest::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("tiptoe_render_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sprites");
        eng::Resources::SetRoot(root.string());
        WriteRect("Sprites/red.svg", 100, 100, "#ff0000");
        WriteRect("Sprites/blue.svg", 100, 100, "#0000ff");
        WriteRect("Sprites/wide.svg", 200, 100, "#ffff00");
    }
    // The engine goes down while the renderer still exists. The error_code overload keeps a failed
    // delete from throwing.
    void TearDown() override {
        EngineTest::TearDown();
        ctx.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    void WriteRect(const std::string& rel, int w, int h, const std::string& fill) {
        Write(rel, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                       std::to_string(h) + "\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) +
                       "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>");
    }

    // The asset root is a setting of the run: a case that boots again gets it again here.
    void Open(int w, int h, eng::Color background = eng::Color(0, 1, 0)) {
        eng::Resources::SetRoot(root.string());
        ctx = eng::RenderContext::CreateOffscreen(w, h);
        // A failure here returns from Open, not from the calling test.
        ASSERT_TRUE(ctx);
        eng::Engine::BeginConstruction();
        auto* go = eng::GameObject::Create("Main Camera");
        camera = go->AddComponent<eng::Camera>();
        // Half the view's height in units: 960 pixels over 10 units gives 96 a unit.
        camera->orthographicSize = 5;
        camera->backgroundColor = background;
        eng::Engine::EndConstruction();
    }
    void Frame() { eng::Engine::Frame(1.0 / 60, 1.0 / 60); }

    // Logical-screen pixel as 0xRRGGBB.
    unsigned Pixel(int x, int y) const {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(ctx->renderer(), &r, SDL_PIXELFORMAT_RGB888, &p, 4);
        // The mask drops the format's unused top byte.
        return p & 0xffffff;
    }
};
