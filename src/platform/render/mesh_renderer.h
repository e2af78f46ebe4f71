#pragma once
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace eng {

// Draws the MeshFilter of its object with SDL's geometry call.
class MeshRenderer : public Renderer {
public:
    Material material;

    void Draw(const Camera& camera) override;
};

}  // namespace eng
