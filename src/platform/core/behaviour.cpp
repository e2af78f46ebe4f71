/*
 * Brings a behaviour's callbacks and engine registration in line with its object's activation and
 * its own enabled flag, and lets sequences start only while it is registered.
 */
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/sequence.h"
#include "platform/core/sequence_scheduler.h"

namespace eng {

Behaviour::~Behaviour() {
    if (registered_) Engine::Unregister(this);
    SequenceScheduler::Get().StopAll(this);
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (gameObject()) SyncActivation(gameObject()->activeInHierarchy());
}

// OnCreate runs once, on the first activation, even when the behaviour is disabled. awoken_ is set
// before the call so that a nested SyncActivation cannot run it again.
void Behaviour::SyncActivation(bool objectActive) {
    if (objectActive && !awoken_) {
        awoken_ = true;
        OnCreate();
        // OnCreate may have deactivated the object or disabled this behaviour.
        objectActive = gameObject()->activeInHierarchy();
    }
    bool want = objectActive && enabled_;
    // OnCreate may already have registered this behaviour through SetEnabled; OnEnable must not
    // then run twice.
    if (want == registered_) return;
    if (want) {
        Engine::Register(this);
        OnEnable();
    } else {
        // Unregistering comes first, so a sequence that OnDisable tries to start is refused.
        Engine::Unregister(this);
        StopAllSequences();
        OnDisable();
    }
}

SequenceHandle Behaviour::StartSequence(Sequence seq, Behaviour* boundTo) {
    for (Behaviour* b : {this, boundTo}) {
        if (b && (!b->registered_ || (b->gameObject() && b->gameObject()->destroyed()))) {
            Log::Warning("a sequence cannot start on inactive object " +
                         (b->gameObject() ? b->gameObject()->name : std::string("?")));
            return {};
        }
    }
    return {SequenceScheduler::Get().Start(this, std::move(seq), boundTo == this ? nullptr : boundTo)};
}
void Behaviour::StopSequence(SequenceHandle c) {
    if (c) SequenceScheduler::Get().Stop(c.id);
}
void Behaviour::StopAllSequences() { SequenceScheduler::Get().StopAll(this); }

}  // namespace eng
