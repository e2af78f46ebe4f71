/*
 * Builds triangle lists for interface graphics and measures them; both add methods append vertices
 * and count their indices from the current end, so shapes can be mixed in one mesh.
 */
#include "platform/ui/ui_mesh.h"
#include <cmath>

namespace eng {

void UiMesh::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color c) {
    int base = int(vertices.size());
    // uvMin/uvMax are at the bottom-left / top-right corners of the quad.
    vertices.push_back({{min.x, min.y}, c, {uvMin.x, uvMin.y}});
    vertices.push_back({{max.x, min.y}, c, {uvMax.x, uvMin.y}});
    vertices.push_back({{max.x, max.y}, c, {uvMax.x, uvMax.y}});
    vertices.push_back({{min.x, max.y}, c, {uvMin.x, uvMax.y}});
    // UiMeshDrawer's fast path looks for exactly this corner and index order, so the two must
    // change together.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void UiMesh::AddTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    int base = int(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (int i : {0, 1, 2}) indices.push_back(base + i);
}

float UiMesh::Area() const {
    double sum = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 a = vertices[size_t(indices[i])].position, b = vertices[size_t(indices[i + 1])].position,
                c = vertices[size_t(indices[i + 2])].position;
        // The absolute value makes winding irrelevant, and overlaps count twice; a 4 by 2 quad
        // gives 4 + 4 = 8.
        sum += std::fabs(double((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2;
    }
    return float(sum);
}

}  // namespace eng
