#pragma once
#include <cstdint>
#include "platform/core/behaviour.h"
#include "platform/core/vector3.h"
#include "platform/physics/ray_hit.h"

class CaughtView;
namespace eng {
class Collider2D;
class MeshFilter;
class MeshRenderer;
class Transform;
struct Material;
}  // namespace eng
class RunView;

// The dog's vision cone: a fan of rays from its origin, drawn as a mesh that ends where each ray
// is stopped; the one place where the cat is seen. The gameplay controller switches its object
// on and off. Vertices are world positions, so the cone's object stays at the world origin,
// unrotated and unscaled.
class FieldOfView : public eng::Behaviour {
public:
    static constexpr int RAY_STEPS = 100;  // 101 rays from edge to edge

    uint32_t layerMask;                        // what the rays strike: the cat and what hides it
    ::eng::MeshRenderer* MeshRenderer = nullptr;    // the renderer SetMaterial dresses
    eng::MeshFilter* mesh = nullptr;                // the object's mesh, rebuilt every frame
    float fov = 90;                            // degrees
    float viewDistance = 0.5f;                 // length of every ray
    eng::Vector3 origin;                            // apex, world space
    float startingAngle = 0;                   // first ray, degrees from +x; the fan runs clockwise
    eng::Transform* triangle = nullptr;             // turned by the dog's sweep, never by the cone
    RunView* run = nullptr;                         // told when a ray strikes the cat
    CaughtView* caught = nullptr;              // shows what saw the cat once a ray has caught it
    // A band along the fan's outline, so the cone reads on any street and plainly stops where
    // its rays are stopped; editor-set, on a child, laid along the fan whenever a frame is drawn.
    eng::MeshFilter* edge = nullptr;
    float edgeWidth = 0.06f;

    // One place of the fan: its apex, its first ray and how far its rays go.
    struct Pose {
        eng::Vector3 origin;
        float startingAngle = 0;
        float viewDistance = 0;
    };

    FieldOfView();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // After every update, so the rays see where the frame left the cat and the course.
    void LateUpdate() override;
    // The outline along the fan as it stands (ConeOutlines calls it before drawing).
    void BuildEdge();

    void SetMaterial(const eng::Material& material);
    void SetOrigin(eng::Vector3 origin, bool resetViewDistance);
    // Centres the fan on `aimDirection`.
    void SetAimDirection(eng::Vector3 aimDirection);
    void SetFoV(float fov);
    void SetViewDistance(float viewDistance);
    void SetStartAngle(float amgle);
    void UpdateFov(float fov);
    void UpdateViewDistance(float viewChange);
    void UpdateAngle(float angle);
    float GetFov() const { return fov; }
    eng::Vector3 GetOrigin() const { return origin; }
    float GetStartAngle() const { return startingAngle; }
    Pose CurrentPose() const { return {origin, startingAngle, viewDistance}; }

    // Whether a ray of this fan placed at `pose` would strike `target` before anything else, cast
    // as the rebuild casts them (a startled bird lets the ray through). Nothing is reported or
    // drawn, and the cone need not be on.
    bool Reaches(const Pose& pose, const eng::Collider2D& target) const;

    // Unit direction of an angle in degrees, and back to degrees in [0, 360).
    static eng::Vector3 GetVectorFromAngle(float angle);
    static float GetAngleFromVectorFloat(eng::Vector3 dir);

private:
    // The one ray cast of the cone: from `from` along `dir` for `length`, on the cone's mask.
    eng::RayHit Cast(eng::Vector3 from, eng::Vector3 dir, float length) const;
};
