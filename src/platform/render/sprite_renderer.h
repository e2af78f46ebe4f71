#pragma once
#include "platform/core/color.h"
#include "platform/render/renderer.h"
#include <memory>

namespace eng {

class Sprite;

// A sprite at the transform: its pivot on the world position, its world size times the
// lossy scale, turned with the world rotation. Flips mirror it about the pivot.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void Draw(const Camera& camera) override;
};

}  // namespace eng
