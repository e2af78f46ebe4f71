#pragma once
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/object_handle.h"

class FieldOfView;

// Lays each live cone's outline along its fan just before a frame is drawn: the outline is only
// ever seen, so a frame that is not drawn (a headless run, the planner's) does not build it, and
// a frame drawn while the game stands still shows the outline of the fan it shows.
class ConeOutlines : public eng::EngineSystem {
public:
    eng::SystemOrder Order() const override { return eng::SystemOrder::WorldRender; }
    void BeforeRender() override;

    void Add(FieldOfView* cone);
    void Remove(FieldOfView* cone);

private:
    std::vector<eng::Weak<FieldOfView>> cones_;  // enabled cones, in the order they were enabled
};
