#pragma once
#include "platform/core/component.h"
#include <cstdint>

namespace eng {

class Collider2D;
class Sequence;

// Handle of a running sequence, for StopSequence.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A component the engine calls at its fixed moments, that can be enabled and can host sequences.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const { return registered_; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerBegin(Collider2D* /*other*/) {}
    virtual void OnTriggerStay(Collider2D* /*other*/) {}
    virtual void OnTriggerEnd(Collider2D* /*other*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    // The system is short of memory and may end the app without a word: keep what must not be lost.
    virtual void OnLowMemory() {}
    virtual void OnDestroy() {}

    // Runs the sequence at once up to its first wait; it then resumes as its waits say, until it
    // ends, is stopped, or this behaviour's object is deactivated or destroyed. A sequence that
    // acts on another behaviour can be bound to it as well: it then also ends as that one's
    // sequences are stopped (its StopAllSequences, its object's deactivation or destruction).
    SequenceHandle StartSequence(Sequence seq, Behaviour* boundTo = nullptr);
    void StopSequence(SequenceHandle c);
    void StopAllSequences();

private:
    friend class GameObject;
    friend class Engine;
    friend struct BehaviourAccess;
    // Brings OnCreate/OnEnable/OnDisable in line with the object's activation and the enabled flag.
    void SyncActivation(bool objectActive);

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;
    bool startQueued_ = false;
    int32_t updateIndex_ = -1;  // place in the engine's list of live behaviours
};

}  // namespace eng
