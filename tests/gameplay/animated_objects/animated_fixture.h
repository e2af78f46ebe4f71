#pragma once
#include "gameplay/course_objects/course_fixture.h"

#include <string>
#include <vector>

#include "platform/anim/animation_state.h"
#include "platform/physics/physics.h"
#include "platform/render/skeleton_animation.h"
#include "scenes/animated_templates.h"

// The course street with the animated templates as well.
class AnimatedTest : public CourseTest {
protected:
    // Where the dog's eye is in the gameplay scene, above and ahead of the cat.
    static constexpr eng::Vector2 DOG_EYE{2.6f, 4.2f};

    void SetUp() override {
        CourseTest::SetUp();
        AnimatedTemplates::Register();
    }

    eng::GameObject* SpawnNamed(const std::string& name, float distance) {
        eng::Template* t = eng::Resources::FindTemplate("Objects/" + name);
        if (!t) {
            ADD_FAILURE() << "no template " << name;
            return nullptr;
        }
        eng::GameObject* go = SmartPool::Instance()->Spawn(t, gc->obstacleTrf);
        NPC* npc = go->GetComponent<NPC>();
        npc->run = gc;
        npc->InitData(distance);
        return go;
    }

    static std::string Playing(eng::GameObject* go) {
        auto* anim = go->GetComponentInChildren<eng::SkeletonAnimation>(true);
        return anim && anim->state() ? anim->state()->CurrentAnimationName() : "<no skeleton>";
    }

    // Game times at which the object's own source started `clip`.
    static std::vector<double> Plays(const std::string& clip) {
        std::vector<double> r;
        for (const auto& e : eng::Trace::Events("source"))
            if (e.value("action", "") == "play" && e["clip"].is_string() && e["clip"] == clip) r.push_back(e["t"]);
        return r;
    }
    // Game times at which an animation of that name was set.
    static std::vector<double> AnimStarts(const std::string& name) {
        std::vector<double> r;
        for (const auto& e : eng::Trace::Events("anim"))
            if (e.value("name", "") == name) r.push_back(e["t"]);
        return r;
    }
    static int Pauses(const std::string& clip) {
        int n = 0;
        for (const auto& e : eng::Trace::Events("source"))
            if (e.value("action", "") == "pause" && e["clip"].is_string() && e["clip"] == clip) ++n;
        return n;
    }

    // What the dog's ray towards the cat's middle strikes first.
    static eng::GameObject* RayToCat() {
        eng::Physics::SyncTransforms();
        eng::Vector2 catMiddle{0, 0.3f};
        auto hit = eng::Physics::CastRay(DOG_EYE, catMiddle - DOG_EYE, 20, Layers::ViewMask());
        return hit.collider ? hit.collider->gameObject() : nullptr;
    }
    eng::GameObject* CatObject() const { return cat->gameObject(); }
};
