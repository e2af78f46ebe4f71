#pragma once

namespace eng {

// A service that needs the frame loop (timers, an overlay), attached to the service system.
class ServiceFrameClient {
public:
    virtual ~ServiceFrameClient() = default;
    virtual void ServiceTick(float realDt) = 0;  // before the game's Update
    virtual void ServiceRender() {}
};

}  // namespace eng
