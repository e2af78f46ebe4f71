#pragma once
#include "platform/core/object_handle.h"
#include "platform/core/vector3.h"
#include <cstdint>
#include <functional>

namespace eng {

class Camera;
class Component;
class RectTransform;
class Transform;
class Tween;

// Starting and killing tweens. Each tween holds a weak handle to its target's object: it keeps
// running while the object is inactive and is dropped, never completed, once it is destroyed.
// Tweens start from the target's value when they begin (after any delay). Default ease: OutQuad.
class Tweens {
public:
    // World position; for a RectTransform its canvas position.
    static Tween* Move(Transform* t, Vector3 to, float duration);
    static Tween* MoveX(Transform* t, float to, float duration);
    static Tween* MoveY(Transform* t, float to, float duration);
    // Uniform local scale.
    static Tween* Scale(Transform* t, float to, float duration);
    static Tween* AnchorPosX(RectTransform* t, float to, float duration);
    static Tween* CameraMove(Camera* c, Vector3 to, float duration);
    static Tween* CameraOrthoSize(Camera* c, float to, float duration);
    // Any float: `get` is read when the tween begins, `set` gets each new value. With a target,
    // the tween lives and dies with it and Kill(target) stops it.
    static Tween* To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                     Component* target = nullptr);
    static Tween* Value(float from, float to, float duration, std::function<void(float)> set,
                        Component* target = nullptr);

    // Runs `fn` once after `seconds`; dropped if `target` is given and gets destroyed.
    static Tween* DelayedCall(float seconds, std::function<void()> fn, bool realTime = false,
                              Component* target = nullptr);

    // Stop without completing. Kill(target) matches what the tween was started on (the transform,
    // camera or component given); Kill(handle) every tween whose target lives on that object.
    static int Kill(const void* target);
    static int Kill(ObjectHandle object);
    static bool KillTween(uint64_t id);
    static bool IsRunning(uint64_t id);
    static int RunningCount();
};

}  // namespace eng
