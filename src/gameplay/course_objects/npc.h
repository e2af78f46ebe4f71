#pragma once
#include <cstdint>
#include "gameplay/course_objects/npc_type.h"
#include "platform/core/behaviour.h"

namespace eng { class Collider2D; }
class Milestone;
class RunView;

// Base of every course object and of the dog: identity, place along the course and kind.
// It also puts itself back in the pool once the cat has left it far behind.
class NPC : public eng::Behaviour {
public:
    // Further behind the cat than this, an object is taken off the street.
    static constexpr float DESPAWN_DISTANCE = 15;

    int32_t id = 0;       // the template's; level milestones name templates by it
    float distance = 0;   // place along the course = local x inside the course container
    NpcType type = NpcType::obstacle;
    RunView* run = nullptr;  // the run it was spawned into

    // The reaction of a subclass.
    virtual void OnAction() {}
    // The set-up of a subclass.
    virtual void OnInit() {}
    // Both place the object at its distance: local x inside the course container; y and z stay.
    virtual void InitData(const Milestone& milestone);
    virtual void InitData(float distance);
    // The level was won: a subclass stops its sounds and sequences.
    virtual void OnDisableObject() {}

    // A subclass that overrides Update calls this one first.
    void Update() override;

protected:
    // Hands the object back to its pool (or only deactivates one that came from none).
    void Despawn();
    // Whether the collider belongs to the cat; every trigger reaction tests this first.
    static bool IsPlayer(const eng::Collider2D* other);
};
