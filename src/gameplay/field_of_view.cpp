#include "gameplay/field_of_view.h"
#include <cmath>
#include <numbers>
#include "gameplay/course_objects/real_bird_object.h"
#include "gameplay/layers.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

using namespace eng;

namespace {
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180;
constexpr float RESET_VIEW_DISTANCE = 0.5f;
}  // namespace

FieldOfView::FieldOfView() : layerMask(Layers::ViewMask()) {}

Vector3 FieldOfView::GetVectorFromAngle(float angle) {
    float rad = angle * DEG_TO_RAD;
    return {std::cos(rad), std::sin(rad), 0};
}

float FieldOfView::GetAngleFromVectorFloat(Vector3 dir) {
    float n = std::atan2(dir.y, dir.x) / DEG_TO_RAD;
    if (n < 0) n += 360;
    return n;
}

void FieldOfView::OnCreate() {
    // The engine keeps a mesh's arrays on the filter, so the filter is the mesh.
    mesh = GetComponent<MeshFilter>();
    if (!mesh) mesh = gameObject()->AddComponent<MeshFilter>();
    mesh->Clear();
}

void FieldOfView::LateUpdate() {
    if (!mesh) return;
    const float angleIncrease = fov / RAY_STEPS;
    // Written in place: the same sizes every frame, so the arrays never reallocate.
    std::vector<Vector3>& vertices = mesh->vertices;
    std::vector<Vector2>& uv = mesh->uv;
    std::vector<int>& triangles = mesh->triangles;
    vertices.assign(RAY_STEPS + 2, Vector3{});
    uv.assign(RAY_STEPS + 2, Vector2{});
    triangles.assign(RAY_STEPS * 3, 0);

    vertices[0] = origin;
    float angle = startingAngle;
    int triangleIndex = 0;
    for (int i = 0; i <= RAY_STEPS; ++i) {
        Vector3 dir = GetVectorFromAngle(angle);
        RayHit hit = Physics::CastRay({origin.x, origin.y}, {dir.x, dir.y}, viewDistance, layerMask);
        if (!hit) {
            vertices[i + 1] = origin + dir * viewDistance;
        } else {
            vertices[i + 1] = {hit.point.x, hit.point.y, 0};
            // Every ray on the cat reports; the controller acts on the first. A startled bird
            // drops its collider, so the rays after it pass where it sat.
            GameObject* struck = hit.collider->gameObject();
            if (run && struck->GetComponent<PlayerController>()) run->CatSeen();
            if (auto* bird = struck->GetComponent<RealBirdObject>()) bird->OnAction();
        }
        if (i > 0) {
            triangles[triangleIndex++] = 0;
            triangles[triangleIndex++] = i;
            triangles[triangleIndex++] = i + 1;
        }
        angle -= angleIncrease;
    }
}

void FieldOfView::SetMaterial(const Material& material) {
    if (MeshRenderer) MeshRenderer->material = material;
}

void FieldOfView::SetOrigin(Vector3 origin_, bool resetViewDistance) {
    origin = origin_;
    if (resetViewDistance) viewDistance = RESET_VIEW_DISTANCE;
}

void FieldOfView::SetAimDirection(Vector3 aimDirection) {
    startingAngle = GetAngleFromVectorFloat(aimDirection) + fov / 2;
}

void FieldOfView::SetFoV(float fov_) { fov = fov_; }
void FieldOfView::SetViewDistance(float viewDistance_) { viewDistance = viewDistance_; }
void FieldOfView::SetStartAngle(float amgle) { startingAngle = amgle; }
void FieldOfView::UpdateFov(float fov_) { fov += fov_; }
void FieldOfView::UpdateViewDistance(float viewChange) { viewDistance += viewChange; }
void FieldOfView::UpdateAngle(float angle) { startingAngle += angle; }
