#pragma once
#include "platform/ui/graphic.h"
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationState;
class Skeleton;
class SkeletonData;
class SkeletonInstance;
class Sprite;
struct Drawable;

// A skeletal animation drawn in the interface: one skeleton unit is one canvas unit (times the
// element's scale), with the skeleton's origin on the element's pivot. It advances with the
// animation system while enabled.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic();
    ~SkeletonGraphic() override;

    // Loads a skeleton file; its pictures are the sprites of `imagesFolder` (by default the
    // file's path without its extension). False, drawing nothing, when it cannot be loaded.
    bool Load(const std::string& path, const std::string& imagesFolder = "");
    void SetData(std::shared_ptr<const SkeletonData> data, const std::string& imagesFolder);
    bool valid() const { return instance_ != nullptr; }

    // Only while valid().
    SkeletonInstance& instance() { return *instance_; }
    AnimationState& state();
    Skeleton& skeleton();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(const UiDrawState& state) override;

private:
    const Sprite* SpriteFor(const std::string& image);

    std::unique_ptr<SkeletonInstance> instance_;
    std::string imagesFolder_;
    std::vector<Drawable> drawables_;
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> sprites_;  // looked-up pictures
};

}  // namespace eng
