#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "foundation/smart_pool.h"
#include "foundation/sound_controller.h"
#include "gameplay/course_objects/npc.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/layers.h"
#include "gameplay/player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "scenes/course_templates.h"
#include "support/test_engine.h"

// A street in miniature: the controller, the course container at world x 0 and the cat standing
// at the origin, with the shipped course templates loaded by the data manager.
class CourseTest : public EngineTest {
protected:
    static constexpr double STEP = 0.02;  // one physics step per frame

    void SetUp() override {
        now = nullptr;  // the device's own clock
        EngineTest::SetUp();
        eng::SceneManager::RegisterScene("Street", [] {});
        eng::SceneManager::LoadNow("Street");
        SoundController::RegisterTemplate();
        DataManager::RegisterTemplate();
        CourseTemplates::Register();
        Layers::RegisterNames();
        data = DataManager::Instance();

        gc = eng::GameObject::Create("GameplayController")->AddComponent<GameplayController>();
        gc->obstacleTrf = eng::GameObject::Create("obstacleTrf")->transform();
        eng::GameObject* catObj = eng::GameObject::Create("Cat");
        catObj->layer = Layers::PLAYER;
        auto* box = catObj->AddComponent<eng::BoxCollider2D>();
        box->size = {0.9f, 0.6f};
        box->offset = {0, 0.3f};
        cat = catObj->AddComponent<PlayerController>();
        gc->SetCat(cat);
        Step();  // Start: the controller takes the container's place as startPosRoad
        eng::Trace::ClearCaptured();
        eng::Log::ClearHistory();
    }

    eng::Template* TemplateOf(int id) const {
        for (eng::Template* t : data->objects)
            if (NPC* npc = t->Prototype()->GetComponent<NPC>(); npc && npc->id == id) return t;
        return nullptr;
    }
    // As the course does it: through the pool, under the container, then placed.
    eng::GameObject* Spawn(int id, float distance) {
        eng::Template* t = TemplateOf(id);
        if (!t) {
            ADD_FAILURE() << "no template with id " << id;
            return nullptr;
        }
        eng::GameObject* go = SmartPool::Instance()->Spawn(t, gc->obstacleTrf);
        NPC* npc = go->GetComponent<NPC>();
        npc->run = gc;
        npc->InitData(distance);
        return go;
    }
    void Step(int frames = 1, bool held = false) {
        for (int i = 0; i < frames; ++i) {
            eng::Input::BeginFrame(held, {});
            eng::Engine::Frame(STEP, STEP);
        }
    }
    // Slides the street so the cat stands at course distance d (the run is not playing).
    void PutCatAt(float d) { gc->obstacleTrf->SetPosition({-d, 0, 0}); }
    static int Count(const std::string& ev, const std::string& key, const std::string& value) {
        int n = 0;
        for (const auto& e : eng::Trace::Events(ev))
            if (e.value(key, "") == value) ++n;
        return n;
    }

    DataManager* data = nullptr;
    GameplayController* gc = nullptr;
    PlayerController* cat = nullptr;
};
