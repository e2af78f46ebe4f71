#pragma once
#include <functional>
#include <string>
#include "gameplay/course_objects/npc_type.h"
#include "platform/core/game_object.h"

namespace eng {
class BoxCollider2D;
class Transform;
}  // namespace eng

// The pieces every course object template is built from, and its registration under "Objects".
class CourseTemplateKit {
public:
    static constexpr const char* FOLDER = "Objects";
    using Builder = std::function<eng::GameObject*(eng::Transform*)>;

    static eng::GameObject* Root(const std::string& name, eng::Transform* parent, int layer);
    // A trigger standing on the street line (local y 0), `w` by `h`, centred `x` along it.
    static eng::BoxCollider2D* Trigger(eng::GameObject* go, float w, float h, float x = 0);
    // Registers "Objects/<name>" unless a template of that name is there already.
    static void Add(const std::string& name, Builder builder);

    template <class T>
    static T* Npc(eng::GameObject* root, int id, NpcType type) {
        T* npc = root->AddComponent<T>();
        npc->id = id;
        npc->type = type;
        return npc;
    }
};
