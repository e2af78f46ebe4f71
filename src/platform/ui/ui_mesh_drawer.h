#pragma once

#include "platform/core/vector2.h"

namespace eng {

class Graphic;
class Sprite;
struct UiDrawState;
struct UiMesh;

// Draws a canvas-space mesh on screen: the inherited state, the element's own rotation about
// its pivot, then canvas to screen pixels. `spriteSize` is the canvas size one whole sprite
// covers, to pick its raster.
class UiMeshDrawer {
public:
    static void Draw(const UiMesh& mesh, const Sprite* sprite, const UiDrawState& state, const Graphic* owner,
                     Vector2 spriteSize);
    // Starts the rasters Draw would draw with on other threads (a start's first frame).
    static void Prepare(const UiMesh& mesh, const Sprite* sprite, const UiDrawState& state, const Graphic* owner,
                        Vector2 spriteSize);

private:
    static void Run(const UiMesh& mesh, const Sprite* sprite, const UiDrawState& state, const Graphic* owner,
                    Vector2 spriteSize, bool prepare);
};

}  // namespace eng
