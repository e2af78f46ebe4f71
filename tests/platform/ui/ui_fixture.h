/*
 * Builds small canvas scenes and plays pointer input over them in fixed steps of 1/60 second.
 * MakeCanvas and MakeButton open and close their own construction bracket, while MakeRect leaves
 * that to its caller. Pointer input is given in canvas units and turned into screen pixels before
 * the frame that consumes it.
 */
#pragma once
#include "support/test_engine.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include <gtest/gtest.h>
#include <string>

// A booted engine with a 540x960 screen (half the reference size: 1 canvas unit = 0.5 px).
struct UiFixture : EngineTest {

    static eng::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        eng::Engine::BeginConstruction();
        auto* go = eng::GameObject::Create(name, nullptr, true);
        auto* c = go->AddComponent<eng::Canvas>();
        c->sortingOrder = sortingOrder;
        eng::Engine::EndConstruction();
        return c;
    }
    // An element placed by its centre and size in canvas units, under `parent`.
    static eng::RectTransform* MakeRect(const std::string& name, eng::Transform* parent, eng::Vector2 centre, eng::Vector2 size) {
        auto* go = eng::GameObject::Create(name, parent, true);
        auto* rt = static_cast<eng::RectTransform*>(go->transform());
        // With both anchors on the parent's bottom-left corner, sizeDelta is the whole size:
        // centre (200, 150) and size (200, 100) cover (100, 100) to (300, 200).
        rt->SetAnchors({0, 0}, {0, 0});
        rt->sizeDelta = size;
        rt->anchoredPosition = centre;
        return rt;
    }
    static eng::Button* MakeButton(const std::string& name, eng::Transform* parent, eng::Vector2 centre, eng::Vector2 size, int* clicks) {
        eng::Engine::BeginConstruction();
        eng::RectTransform* rt = MakeRect(name, parent, centre, size);
        rt->gameObject()->AddComponent<eng::Image>();
        auto* b = rt->gameObject()->AddComponent<eng::Button>();
        // The listener keeps the raw pointer, so the counter must outlive any click on the button;
        // null adds no listener.
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        eng::Engine::EndConstruction();
        return b;
    }

    static void Frame() { eng::Engine::Frame(1.0 / 60, 1.0 / 60); }
    // Pointer at a canvas point for one frame.
    static void Pointer(bool down, eng::Vector2 canvasPoint) {
        // Input must be set before the frame runs. At 540x960, canvas (300, 300) becomes pixel
        // (150, 810).
        eng::Input::BeginFrame(down, eng::Canvas::CanvasToScreen(canvasPoint));
        Frame();
    }
    static void Tap(eng::Vector2 pressAt, eng::Vector2 releaseAt) {
        Pointer(true, pressAt);
        Pointer(false, releaseAt);
    }
};
