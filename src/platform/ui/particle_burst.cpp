/*
 * Spawns short-lived particles, moves them and draws them as one mesh of quads. Emit appends to
 * the particle list, Update ages it through Simulate, and Draw reads it. Motion stays in particle
 * units with y up; conversion to canvas units happens in Draw.
 */
#include "platform/ui/particle_burst.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_mesh_drawer.h"
#include <algorithm>
#include <cmath>

namespace eng {

// The fixed seed makes each new instance repeat the same random sequence.
ParticleBurst::ParticleBurst() : rng_(12345) { hitTarget = false; }

void ParticleBurst::Emit() { Emit(count); }

void ParticleBurst::Emit(int n) {
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < n; ++i) {
        float deg = direction + (unit(rng_) - 0.5f) * spread;
        float rad = deg * 3.14159265358979f / 180;
        float speed = speedMin + (speedMax - speedMin) * unit(rng_);
        Particle p;
        p.velocity = {std::cos(rad) * speed, std::sin(rad) * speed};
        // With lifetime 1.2 this gives 0.96 to 1.44 seconds. The floor keeps life above zero,
        // because Draw divides by it.
        p.life = std::max(0.01f, lifetime * (0.8f + 0.4f * unit(rng_)));
        particles_.push_back(p);
    }
}

void ParticleBurst::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        // Velocity changes before position, so a particle's first step already includes gravity.
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Emit();
}

void ParticleBurst::Update() { Simulate(Time::deltaTime()); }

void ParticleBurst::Draw(const UiDrawState& state) {
    if (!Graphics::available() || particles_.empty()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Dividing by the canvas factor cancels the later canvas-to-screen scaling, leaving `scale` in
    // screen pixels.
    float toCanvas = scale / Canvas::ScaleFactor();
    Vector2 origin = rt->CanvasPosition();
    UiMesh mesh;
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.f, 1.f);
        // Half the side, shrinking linearly: with endSizeFactor 0.5, a particle at mid-life has
        // 0.75 of its size.
        float half = size * (1 + (endSizeFactor - 1) * t) * toCanvas / 2;
        Color c = color;
        if (fade) c.a *= 1 - t;
        Vector2 at = origin + p.position * toCanvas;
        mesh.AddQuad(at - Vector2{half, half}, at + Vector2{half, half}, {0, 1}, {1, 0}, c);
    }
    const Sprite* s = sprite ? sprite.get() : Sprite::White().get();
    UiMeshDrawer::Draw(mesh, s, state, this, Vector2{size, size} * toCanvas);
}

}  // namespace eng
