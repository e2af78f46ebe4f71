#pragma once
#include <vector>
#include "platform/core/behaviour.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

class RunView;
namespace eng { class MeshFilter; }

// What saw the cat: the cone as it stood at the catch, frozen and tinted, and the ray that struck,
// kept on the street from the catch until the fail popup opens (or a continue lets the cat go).
class CaughtView : public eng::Behaviour {
public:
    static constexpr float RAY_WIDTH = 0.09f;  // world units

    eng::MeshFilter* cone = nullptr;  // on this object; both set by the scene
    eng::MeshFilter* ray = nullptr;   // on a child, drawn over the street's objects

    void Start() override;
    void Update() override;

    // Freezes `fan` (the cone's mesh of this frame) and draws the ray from `origin` to `strike`.
    void Show(const eng::MeshFilter& fan, eng::Vector3 origin, eng::Vector2 strike, const RunView* run);
    void Hide();

private:
    const RunView* run_ = nullptr;
};
