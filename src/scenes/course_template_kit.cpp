/*
 * Creates layered roots and standing trigger boxes for course objects, and registers their
 * builders under one folder name.
 */
#include "scenes/course_template_kit.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"

using namespace eng;

GameObject* CourseTemplateKit::Root(const std::string& name, Transform* parent, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = layer;
    return go;
}

BoxCollider2D* CourseTemplateKit::Trigger(GameObject* go, float w, float h, float x) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {w, h};
    // Half the height lifts the box so that its bottom edge rests at local y 0: an h of 1.5 puts
    // the centre at 0.75.
    box->offset = {x, h * 0.5f};
    box->isTrigger = true;
    return box;
}

void CourseTemplateKit::Add(const std::string& name, Builder builder) {
    std::string full = std::string(FOLDER) + "/" + name;
    if (!Resources::FindTemplate(full)) Resources::RegisterTemplate(full, std::move(builder));
}
