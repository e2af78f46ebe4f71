#include "platform/render/renderer.h"
#include "platform/core/engine.h"
#include "platform/render/world_render_system.h"

namespace eng {

// Something to draw means the world must be drawn.
void Renderer::OnEnable() { Engine::System<WorldRenderSystem>(); }

}  // namespace eng
