#pragma once
#include "platform/core/component.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include <vector>

namespace eng {

// Triangles in the object's local space; uv (0..1 from the bottom-left of the texture) per vertex.
class MeshFilter : public Component {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;  // three vertex indices per triangle, any winding

    void Clear() {
        vertices.clear();
        uv.clear();
        triangles.clear();
    }
};

}  // namespace eng
