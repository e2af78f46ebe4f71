#include "gameplay/scenery/mesh_combiner.h"

#include <utility>

#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"

using namespace eng;

void MeshCombiner::CombineMeshes() {
    if (!meshFilter) return;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (MeshFilter* part : meshFilters) {
        if (!part) continue;
        const int base = static_cast<int>(vertices.size());
        Transform* t = part->transform();
        for (const Vector3& v : part->vertices) vertices.push_back(t->TransformPoint(v));
        // A part without texture coordinates still keeps the merged lists in step.
        for (size_t i = 0; i < part->vertices.size(); ++i) uv.push_back(i < part->uv.size() ? part->uv[i] : Vector2{});
        for (int index : part->triangles) triangles.push_back(base + index);
    }
    // The previous frame's mesh goes as the new one replaces it.
    meshFilter->vertices = std::move(vertices);
    meshFilter->uv = std::move(uv);
    meshFilter->triangles = std::move(triangles);
}
