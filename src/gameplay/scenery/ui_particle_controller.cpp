#include "gameplay/scenery/ui_particle_controller.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/particle_burst.h"

#include <cmath>

using namespace eng;

void UIParticleController::OnCreate() {
    // In step with the interface, which keeps its size on a taller screen.
    if (auto* particles = GetComponent<ParticleBurst>())
        particles->scale = std::round(Canvas::ScaleFactor() * Canvas::REFERENCE_HEIGHT / 8);
}
