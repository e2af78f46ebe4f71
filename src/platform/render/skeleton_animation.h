#pragma once
#include "platform/render/renderer.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationState;
class Skeleton;
class SkeletonInstance;
class Sprite;
struct Drawable;
struct Rect;

// A skeleton in the world: its pictures are the sprites of `spriteFolder` named by the
// attachments' images, placed by the transform, `scale` world units per skeleton unit.
// Animates while enabled (registered with the AnimationSystem).
class SkeletonAnimation : public Renderer {
public:
    std::string skeletonFile;  // asset path, loaded at OnCreate when no instance was given
    std::string spriteFolder;  // e.g. "Skeletons/cat"
    float scale = 0.01f;

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // False (with an error line) when the file cannot be used; the old skeleton stays.
    bool Load(const std::string& file);
    void SetInstance(std::unique_ptr<SkeletonInstance> instance);
    SkeletonInstance* instance() const { return instance_.get(); }
    AnimationState* state() const;
    Skeleton* skeleton() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const Camera& camera) override;
    // The world area the pictures it draws now cover; false when it draws nothing.
    bool WorldBounds(Rect& out);

private:
    const Sprite* SpriteFor(const std::string& image);

    std::unique_ptr<SkeletonInstance> instance_;
    std::vector<Drawable> drawables_;
    std::string spritesOf_;  // folder the sprite cache was filled from
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;  // null: not in the folder
};

}  // namespace eng
