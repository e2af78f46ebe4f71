#include "gameplay/scenery/ui_particle_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/particle_burst.h"

using namespace eng;

void UIParticleController::OnCreate() {
    if (auto* particles = GetComponent<ParticleBurst>()) particles->scale = static_cast<float>(Screen::height() / 8);
}
