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

    static Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        Engine::BeginConstruction();
        auto* go = GameObject::Create(name, nullptr, true);
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        Engine::EndConstruction();
        return c;
    }
    // An element placed by its centre and size in canvas units, under `parent`.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
        auto* go = GameObject::Create(name, parent, true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->sizeDelta = size;
        rt->anchoredPosition = centre;
        return rt;
    }
    static Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size, int* clicks) {
        Engine::BeginConstruction();
        RectTransform* rt = MakeRect(name, parent, centre, size);
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        Engine::EndConstruction();
        return b;
    }

    static void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }
    // Pointer at a canvas point for one frame.
    static void Pointer(bool down, Vector2 canvasPoint) {
        Input::BeginFrame(down, Canvas::CanvasToScreen(canvasPoint));
        Frame();
    }
    static void Tap(Vector2 pressAt, Vector2 releaseAt) {
        Pointer(true, pressAt);
        Pointer(false, releaseAt);
    }
};
