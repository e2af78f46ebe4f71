/*
 * Shows a skeleton instance as textured quads in the interface. Load reads the data and hands it
 * to SetData, which replaces the instance; enabling and disabling register and unregister it. Draw
 * asks the skeleton for its current drawables, finds each one's sprite by name and submits them
 * one at a time.
 */
#include "platform/ui/skeleton_graphic.h"
#include "platform/core/game_object.h"
#include "platform/anim/drawable.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/rect_transform.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_mesh_drawer.h"

namespace eng {

SkeletonGraphic::SkeletonGraphic() { hitTarget = false; }

// Defined here because the header only forward-declares SkeletonInstance, and unique_ptr needs the
// complete type to delete it.
SkeletonGraphic::~SkeletonGraphic() = default;

bool SkeletonGraphic::Load(const std::string& path, const std::string& imagesFolder) {
    auto data = SkeletonData::Load(path);
    // Returning before SetData leaves a previously set skeleton in place.
    if (!data) return false;
    std::string folder = imagesFolder;
    if (folder.empty()) {
        folder = path;
        size_t slash = folder.find_last_of('/'), dot = folder.find_last_of('.');
        // Only a dot after the last slash starts an extension: "a/hero.json" becomes "a/hero",
        // while "a.b/hero" stays whole.
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) folder.erase(dot);
    }
    SetData(std::move(data), folder);
    return true;
}

void SkeletonGraphic::SetData(std::shared_ptr<const SkeletonData> data, const std::string& imagesFolder) {
    // The old instance is unregistered before the assignment below destroys it, which also ends
    // references obtained from state() or skeleton().
    if (instance_) instance_->Unregister();
    instance_ = data ? std::make_unique<SkeletonInstance>(std::move(data)) : nullptr;
    if (instance_) instance_->state().traceObject = gameObject()->name;
    imagesFolder_ = imagesFolder;
    // The cache is keyed by image name alone, so entries from the previous folder must not
    // survive.
    sprites_.clear();
    // On an inactive element, registration is left to OnEnable.
    if (instance_ && isActiveAndEnabled()) instance_->Register();
}

AnimationState& SkeletonGraphic::state() { return instance_->state(); }
Skeleton& SkeletonGraphic::skeleton() { return instance_->skeleton(); }

void SkeletonGraphic::OnEnable() {
    if (instance_) instance_->Register();
}

void SkeletonGraphic::OnDisable() {
    if (instance_) instance_->Unregister();
}

const Sprite* SkeletonGraphic::SpriteFor(const std::string& image) {
    for (auto& [name, sprite] : sprites_)
        if (name == image) return sprite.get();
    auto s = Sprite::Find(imagesFolder_, image);
    // A null result is stored too, so a missing picture is looked up once and then skipped by
    // Draw.
    sprites_.emplace_back(image, s);
    return s.get();
}

void SkeletonGraphic::Draw(const UiDrawState& state) {
    if (!instance_ || !Graphics::available()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 origin = rt->CanvasPosition();
    Vector2 scale = rt->CanvasScale();
    instance_->skeleton().Drawables(drawables_);
    UiMesh mesh;
    for (const Drawable& d : drawables_) {
        const Sprite* s = SpriteFor(d.image);
        if (!s) continue;
        mesh.Clear();
        Color c = d.color * color;
        // Corner 0 takes the image's bottom left and the rest follow counter-clockwise, as v runs
        // downwards. The order must match that of the drawable's corners.
        static constexpr Vector2 UV[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        Vertex2D v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {origin + Vector2{d.corners[size_t(i)].x * scale.x, d.corners[size_t(i)].y * scale.y}, c, UV[i]};
        mesh.AddTriangle(v[0], v[1], v[2]);
        mesh.AddTriangle(v[0], v[2], v[3]);
        // Edge lengths rather than a bounding box, so a rotated picture keeps its own width and
        // height.
        Vector2 size{Vector2::Distance(v[0].position, v[1].position), Vector2::Distance(v[0].position, v[3].position)};
        UiMeshDrawer::Draw(mesh, s, state, this, size);
    }
}

}  // namespace eng
