/*
 * Holds weak handles to cones and has each cone still alive build its edge before rendering.
 */
#include "gameplay/cone_outlines.h"

#include <vector>

#include "gameplay/field_of_view.h"

using namespace eng;

void ConeOutlines::BeforeRender() {
    for (const Weak<FieldOfView>& cone : cones_)
        if (FieldOfView* c = cone.Get()) c->BuildEdge();
}

void ConeOutlines::Add(FieldOfView* cone) {
    // Removing first keeps a cone from being listed twice and clears out dead handles.
    Remove(cone);
    cones_.emplace_back(cone);
}

void ConeOutlines::Remove(FieldOfView* cone) {
    std::erase_if(cones_, [cone](const Weak<FieldOfView>& c) { return !c.Get() || c.Get() == cone; });
}
