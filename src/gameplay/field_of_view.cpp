#include "gameplay/field_of_view.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include "gameplay/caught_view.h"
#include "gameplay/cone_outlines.h"
#include "gameplay/course_objects/real_bird_object.h"
#include "gameplay/layers.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/core/transform.h"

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

namespace {
// Degrees folded into (-180, 180].
float Folded(float a) {
    a = std::remainder(a, 360.f);
    return a <= -180 ? a + 360 : a;
}

// The corners of a collider's shape in the world (a circle by its square).
std::array<Vector2, 4> WorldCorners(const Collider2D& c) {
    const Transform* t = c.transform();
    Collider2D::Shape shape = c.LocalShape();
    Vector2 half = shape.kind == Collider2D::Shape::Kind::Box ? shape.size * 0.5f : Vector2{shape.radius, shape.radius};
    std::array<Vector2, 4> out;
    int i = 0;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            Vector3 w = t->TransformPoint({c.offset.x + sx * half.x, c.offset.y + sy * half.y, 0});
            out[i++] = {w.x, w.y};
        }
    return out;
}
}  // namespace

RayHit FieldOfView::Cast(Vector3 from, Vector3 dir, float length) const {
    return Physics::CastRay({from.x, from.y}, {dir.x, dir.y}, length, layerMask);
}

bool FieldOfView::Reaches(const Pose& pose, const Collider2D& target) const {
    if (!target.isActiveAndEnabled()) return false;
    const std::array<Vector2, 4> corners = WorldCorners(target);
    // Out of the rays' reach: the nearest point of the corners' box is further than they go.
    Vector2 low = corners[0], high = corners[0];
    for (Vector2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    const float gapX = std::max({low.x - pose.origin.x, pose.origin.x - high.x, 0.f});
    const float gapY = std::max({low.y - pose.origin.y, pose.origin.y - high.y, 0.f});
    if (gapX * gapX + gapY * gapY > pose.viewDistance * pose.viewDistance) return false;
    // Only the rays between the target's corners can meet it (a hair to spare for rounding).
    Vector2 mid = (corners[0] + corners[3]) * 0.5f;
    const float centre = GetAngleFromVectorFloat({mid.x - pose.origin.x, mid.y - pose.origin.y, 0});
    float lo = 0, hi = 0;
    for (Vector2 c : corners) {
        float d = Folded(GetAngleFromVectorFloat({c.x - pose.origin.x, c.y - pose.origin.y, 0}) - centre);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    const float angleIncrease = fov / RAY_STEPS;
    if (!(angleIncrease > 0)) return false;
    // The rays whose angle from the centre falls in lo..hi, by index (a ray to spare on each side
    // for rounding: a ray that misses the target's corners cannot strike it anyway).
    const float first = Folded(pose.startingAngle - centre);
    int lowest[2] = {1, 1}, highest[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const float rel = first + 360.f * static_cast<float>(k);  // ray i sits at rel - i * angleIncrease
        lowest[k] = std::max(0, static_cast<int>(std::floor((rel - hi) / angleIncrease)) - 1);
        highest[k] = std::min(RAY_STEPS, static_cast<int>(std::ceil((rel - lo) / angleIncrease)) + 1);
    }
    // The angles are stepped as the rebuild steps them, so each ray is the one the cone casts.
    float angle = pose.startingAngle;
    for (int i = 0; i <= RAY_STEPS; ++i, angle -= angleIncrease) {
        if ((i < lowest[0] || i > highest[0]) && (i < lowest[1] || i > highest[1])) continue;
        Vector3 dir = GetVectorFromAngle(angle);
        Vector3 from = pose.origin;
        float left = pose.viewDistance;
        RayHit hit = Cast(from, dir, left);
        // A bird flies off when a ray strikes it: the rays go on through where it sat.
        for (int birds = 0; hit && birds < 8 && hit.collider->gameObject()->GetComponent<RealBirdObject>(); ++birds) {
            constexpr float PAST = 1e-3f;
            left -= hit.distance + PAST;
            from = Vector3{hit.point.x, hit.point.y, from.z} + dir * PAST;
            hit = left > 0 ? Cast(from, dir, left) : RayHit{};
        }
        if (hit && hit.collider == &target) return true;
    }
    return false;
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
    const bool caughtBefore = run && run->Detected();
    int firstOnCat = -1, lastOnCat = -1;
    for (int i = 0; i <= RAY_STEPS; ++i) {
        Vector3 dir = GetVectorFromAngle(angle);
        RayHit hit = Cast(origin, dir, viewDistance);
        if (!hit) {
            vertices[i + 1] = origin + dir * viewDistance;
        } else {
            vertices[i + 1] = {hit.point.x, hit.point.y, 0};
            // Every ray on the cat reports; the controller acts on the first. A startled bird
            // drops its collider, so the rays after it pass where it sat.
            GameObject* struck = hit.collider->gameObject();
            if (struck->GetComponent<PlayerController>()) {
                if (firstOnCat < 0) firstOnCat = i;
                lastOnCat = i;
                if (run) run->CatSeen();
            }
            if (auto* bird = struck->GetComponent<RealBirdObject>()) bird->OnAction();
        }
        if (i > 0) {
            triangles[triangleIndex++] = 0;
            triangles[triangleIndex++] = i;
            triangles[triangleIndex++] = i + 1;
        }
        angle -= angleIncrease;
    }
    // The catch switched the cones off; the picture of this frame stays, with the middle ray
    // of those on the cat.
    if (caught && run && !caughtBefore && run->Detected() && firstOnCat >= 0) {
        Vector3 strike = vertices[static_cast<size_t>((firstOnCat + lastOnCat) / 2 + 1)];
        caught->Show(*mesh, origin, {strike.x, strike.y}, run);
    }
}

void FieldOfView::OnEnable() { Engine::System<ConeOutlines>().Add(this); }
void FieldOfView::OnDisable() { Engine::System<ConeOutlines>().Remove(this); }

void FieldOfView::BuildEdge() {
    if (!edge || !mesh) return;
    const std::vector<Vector3>& fan = mesh->vertices;
    const size_t n = fan.size();  // the apex and the rays' ends, closed back to the apex
    std::vector<Vector3>& v = edge->vertices;
    // One quad per side of the fan: only the corners move from frame to frame, so the quads'
    // indices and uvs are written when the fan's size changes, not every frame.
    if (v.size() != n * 4 || edge->uv.size() != n * 4 || edge->triangles.size() != n * 6) {
        v.resize(n * 4);
        edge->uv.assign(n * 4, Vector2{});
        std::vector<int>& t = edge->triangles;
        t.resize(n * 6);
        for (size_t i = 0; i < n; ++i) {
            const int k = static_cast<int>(i * 4);
            const int quad[6] = {k, k + 1, k + 2, k, k + 2, k + 3};
            std::copy(quad, quad + 6, t.begin() + static_cast<long>(i * 6));
        }
    }
    const float half = edgeWidth * 0.5f;
    Vector3* out = v.data();
    for (size_t i = 0; i < n; ++i, out += 4) {
        Vector3 a = fan[i], b = fan[i + 1 < n ? i + 1 : 0];
        Vector2 d{b.x - a.x, b.y - a.y};
        float len = d.Magnitude();
        Vector2 side = len > 1e-6f ? Vector2{-d.y, d.x} * (half / len) : Vector2{};
        out[0] = {a.x - side.x, a.y - side.y, 0};
        out[1] = {a.x + side.x, a.y + side.y, 0};
        out[2] = {b.x + side.x, b.y + side.y, 0};
        out[3] = {b.x - side.x, b.y - side.y, 0};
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
