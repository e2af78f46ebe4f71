#include "platform/services/service_system.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/service_frame_client.h"
#include <algorithm>
#include <vector>

namespace eng {

namespace {
// Never destroyed: services held in other statics detach themselves during exit.
std::vector<ServiceFrameClient*>& Clients() {
    static auto* v = new std::vector<ServiceFrameClient*>();
    return *v;
}
}  // namespace

void ServiceSystem::EarlyUpdate() { Tick(Time::unscaledDeltaTime()); }

// An advertisement on screen counts down and hands over its callbacks while the game stands still.
void ServiceSystem::WhileFrozen(float realDt) { Tick(realDt); }

void ServiceSystem::Tick(float realDt) {
    auto clients = Clients();  // a tick may detach
    for (auto* c : clients)
        if (std::find(Clients().begin(), Clients().end(), c) != Clients().end()) c->ServiceTick(realDt);
    MainThreadQueue::Drain();
}

void ServiceSystem::Render() {
    for (auto* c : Clients()) c->ServiceRender();
}

void ServiceSystem::Ensure() {
    if (Engine::Booted()) Engine::System<ServiceSystem>();
}

void ServiceSystem::Attach(ServiceFrameClient* c) {
    auto& v = Clients();
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

void ServiceSystem::Detach(ServiceFrameClient* c) {
    auto& v = Clients();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}

}  // namespace eng
