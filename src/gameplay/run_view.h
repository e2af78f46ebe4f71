#pragma once
#include <vector>

class FieldOfView;
class PlayerController;
namespace eng { class Transform; }

// What the pieces of a run see of the run they are in. The controller answers; a course object
// gets it when it is spawned, the cat, the dog and its cone when the street is built. Unset, a
// piece acts as outside any run: nothing is playing and there is no cat.
class RunView {
public:
    virtual PlayerController* Cat() const = 0;
    virtual bool Playing() const = 0;
    virtual bool Detected() const = 0;
    virtual bool Continued() const = 0;  // a continued run waits for the first press
    virtual eng::Transform* Course() const = 0;  // the course container
    // Pulls the street left by speed x the physics step.
    virtual void MoveWorld(float speed) = 0;
    virtual void TakeGift() = 0;

    // For the dog and its cones.
    virtual const std::vector<FieldOfView*>& Cones() const = 0;
    virtual void SetConesActive(bool active) = 0;
    virtual bool ScanGoesOn() const = 0;
    virtual void CatSeen() = 0;

protected:
    ~RunView() = default;
};
