/*
 * Draws an animated skeleton in the world as sprite quads. The instance holds the pose; Draw and
 * WorldBounds each refill the same scratch list of drawables from it and resolve pictures through
 * one per-folder sprite cache. Registration of the instance follows the component's enabled state
 * and is dropped before the instance is replaced or destroyed.
 */
#include "platform/render/skeleton_animation.h"
#include "platform/anim/drawable.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/rect.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include <algorithm>
#include <filesystem>

namespace eng {

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
    if (instance_) instance_->Unregister();
}

bool SkeletonAnimation::Load(const std::string& file) {
    std::error_code ec;
    // A path that is a regular file as given wins; otherwise it is taken as an asset path. The
    // error_code form reports a failed check as false instead of throwing.
    std::string path = std::filesystem::is_regular_file(file, ec) ? file : Resources::PathOf(file);
    auto inst = SkeletonInstance::Load(path);
    if (!inst) {
        Log::Error("cannot use skeleton " + file + " on " + gameObject()->name);
        return false;
    }
    skeletonFile = file;
    SetInstance(std::move(inst));
    return true;
}

void SkeletonAnimation::SetInstance(std::unique_ptr<SkeletonInstance> inst) {
    // Runs even when the component is disabled, so Unregister has to accept an instance that is
    // not registered.
    if (instance_) instance_->Unregister();
    instance_ = std::move(inst);
    if (instance_) instance_->state().traceObject = gameObject()->name;
    if (instance_ && isActiveAndEnabled()) instance_->Register();
}

AnimationState* SkeletonAnimation::state() const { return instance_ ? &instance_->state() : nullptr; }
Skeleton* SkeletonAnimation::skeleton() const { return instance_ ? &instance_->skeleton() : nullptr; }

void SkeletonAnimation::OnCreate() {
    if (!instance_ && !skeletonFile.empty()) Load(skeletonFile);
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    if (instance_) instance_->Register();
}

void SkeletonAnimation::OnDisable() {
    if (instance_) instance_->Unregister();
}

const Sprite* SkeletonAnimation::SpriteFor(const std::string& image) {
    // A changed spriteFolder is noticed here, at the next lookup, so the field can be assigned
    // directly.
    if (spritesOf_ != spriteFolder) {
        sprites_.clear();
        spritesOf_ = spriteFolder;
    }
    auto it = sprites_.find(image);
    // A miss is stored as null too, so an absent picture is searched for once per folder, not
    // every frame.
    if (it == sprites_.end()) it = sprites_.emplace(image, Sprite::Find(spriteFolder, image)).first;
    return it->second.get();
}

void SkeletonAnimation::Draw(const Camera& camera) {
    if (!instance_) return;
    instance_->skeleton().Drawables(drawables_);
    Transform* t = transform();
    for (const Drawable& d : drawables_) {
        if (d.color.a <= 0) continue;
        const Sprite* s = SpriteFor(d.image);
        if (!s) continue;
        Vector2 q[4];
        // Scale applies before the transform: at 0.01 a corner at (100, 50) becomes (1, 0.5) in
        // local space.
        for (int k = 0; k < 4; ++k) q[k] = camera.WorldToScreenPoint(t->TransformPoint(Vector3(d.corners[k] * scale)));
        Graphics::DrawSpriteQuad(s, q, d.color);
    }
}

bool SkeletonAnimation::WorldBounds(Rect& out) {
    if (!instance_) return false;
    instance_->skeleton().Drawables(drawables_);
    Transform* t = transform();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Drawable& d : drawables_) {
        // Skips what Draw skips, so invisible or missing pictures don't widen the bounds.
        if (d.color.a <= 0 || !SpriteFor(d.image)) continue;
        for (const Vector2& c : d.corners) {
            Vector3 p = t->TransformPoint(Vector3(c * scale));
            // The first corner seeds the box; starting from zero would stretch corners at x 3 to 5
            // into 0 to 5.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    // When nothing is drawn, `out` keeps the caller's value.
    if (any) out = Rect(x0, y0, x1 - x0, y1 - y0);
    return any;
}

}  // namespace eng
