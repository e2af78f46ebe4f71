#pragma once
#include <vector>

#include "platform/core/behaviour.h"

class MeshFilter;

// Shows several meshes as one, rebuilt every frame so it follows its moving parts.
class MeshCombiner : public Behaviour {
public:
    std::vector<MeshFilter*> meshFilters;  // merged in this order
    MeshFilter* meshFilter = nullptr;      // shows the merged mesh, in world coordinates

    void CombineMeshes();
    void Update() override { CombineMeshes(); }
};
