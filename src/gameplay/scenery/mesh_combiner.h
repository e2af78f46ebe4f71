#pragma once
#include <vector>

#include "platform/core/behaviour.h"

namespace eng { class MeshFilter; }

// Shows several meshes as one, rebuilt every frame so it follows its moving parts.
class MeshCombiner : public eng::Behaviour {
public:
    std::vector<eng::MeshFilter*> meshFilters;  // merged in this order
    eng::MeshFilter* meshFilter = nullptr;      // shows the merged mesh, in world coordinates

    void CombineMeshes();
    void Update() override { CombineMeshes(); }
};
