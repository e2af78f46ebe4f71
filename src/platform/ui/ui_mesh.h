#pragma once
#include "platform/render/graphics.h"
#include <vector>

namespace eng {

// Triangles in canvas space (y up), uv 0..1 within the sprite (v down, as textures are).
struct UiMesh {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;

    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color c);
    void AddTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c);
    void Clear() { vertices.clear(); indices.clear(); }
    // Covered area in canvas units squared (for checks).
    float Area() const;
};

}  // namespace eng
