/*
 * Each frame clears the target, gathers the enabled renderers from both root lists into order_,
 * sorts them and draws them through the main camera.
 */
#include "platform/render/world_render_system.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include <algorithm>

namespace eng {

namespace {
void Collect(const GameObject& obj, std::vector<Renderer*>& out) {
    if (!obj.activeInHierarchy() || obj.destroyed()) return;
    for (auto& c : obj.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->isActiveAndEnabled()) out.push_back(r);
    for (auto& ch : obj.children()) Collect(*ch, out);
}
}  // namespace

void WorldRenderSystem::Render() {
    order_.clear();
    // Taken and reset before the early returns, so a request lasts one frame even when nothing can
    // be drawn.
    hiddenLast_ = hidden_;
    hidden_ = false;
    // Needs hiddenLast_ already updated: painting without hiding still gets the full clear, as the
    // world will be drawn.
    paintedLast_ = painted_ && hiddenLast_;
    painted_ = false;
    if (!Graphics::available()) return;
    Camera* cam = Camera::main();
    if (paintedLast_)
        Graphics::ClearBars();  // a full screen's fill less, every frame of a menu
    else
        Graphics::Clear(cam ? cam->backgroundColor : Color::black());
    if (!cam) return;
    for (auto& root : SceneManager::Roots()) Collect(*root, order_);
    for (auto& root : SceneManager::PersistentRoots()) Collect(*root, order_);
    // Stable, so equal orders keep the walk's sequence: A 1, B 0, C 1 draws B, A, C.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    if (hiddenLast_) return;
    for (Renderer* r : order_) r->Draw(*cam);
}

}  // namespace eng
