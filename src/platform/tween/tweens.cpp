/*
 * Builds each kind of tween from two closures: one reads the start value when the tween begins,
 * the other writes the interpolated value on each step. Both share a heap slot for that start
 * value, since it is unknown when the tween is created. Start wraps them in a Tween with a fresh
 * id and gives it to the TweenSystem, which drives it from then on. The kill and query calls at
 * the end go straight to the same system.
 */
#include "platform/tween/tweens.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"
#include <memory>

namespace eng {

namespace {
TweenSystem& Sys() { return Engine::System<TweenSystem>(); }

// Exact at both ends, so a finished tween lands on its value and a yoyo back on its start.
float Lerp(float a, float b, float t) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

ObjectHandle HandleOf(const Component* c) { return c ? c->handle() : ObjectHandle{}; }

// The two identities serve different ends: target gives the handle that drops the tween with its
// object, while key is the bare address that Kill(const void*) compares.
Tween* Start(const Component* target, const void* key, float duration, Tween::Capture capture, Tween::Apply apply) {
    auto& sys = Sys();
    return sys.Add(std::make_unique<Tween>(sys.NextId(), HandleOf(target), key, duration, std::move(capture),
                                           std::move(apply)));
}

// Start value of a tween, filled in when it begins.
template <class T> std::shared_ptr<T> Slot() { return std::make_shared<T>(); }
}  // namespace

// t must not be null, since the closures dereference it. Holding it raw works because Advance
// checks the target's object before calling either closure. An earlier Move on the same transform
// is not stopped: both write, and the one added later wins each frame.
Tween* Tweens::Move(Transform* t, Vector3 to, float duration) {
    auto from = Slot<Vector3>();
    return Start(t, t, duration, [t, from] { *from = t->position(); },
                 [t, from, to](float p) { t->SetPosition(Lerp(*from, to, p)); });
}

namespace {
// One coordinate of the world position; the other two stay where they are each frame.
Tween* MoveAlong(Transform* t, float Vector3::*axis, float to, float duration) {
    auto from = Slot<float>();
    return Start(t, t, duration, [t, from, axis] { *from = t->position().*axis; },
                 [t, from, to, axis](float p) {
                     // Reading the position afresh lets MoveX and MoveY run on one transform
                     // together; a stored vector would undo the other's change.
                     Vector3 pos = t->position();
                     pos.*axis = Lerp(*from, to, p);
                     t->SetPosition(pos);
                 });
}
}  // namespace

Tween* Tweens::MoveX(Transform* t, float to, float duration) { return MoveAlong(t, &Vector3::x, to, duration); }

Tween* Tweens::MoveY(Transform* t, float to, float duration) { return MoveAlong(t, &Vector3::y, to, duration); }

// Each axis starts from its own value: a scale of (1, 2, 1) going to 3 passes (2, 2.5, 2) at half
// progress and ends at (3, 3, 3).
Tween* Tweens::Scale(Transform* t, float to, float duration) {
    auto from = Slot<Vector3>();
    return Start(t, t, duration, [t, from] { *from = t->localScale; },
                 [t, from, to](float p) { t->localScale = Lerp(*from, Vector3{to, to, to}, p); });
}

Tween* Tweens::AnchorPosX(RectTransform* t, float to, float duration) {
    auto from = Slot<float>();
    return Start(t, t, duration, [t, from] { *from = t->anchoredPosition.x; },
                 [t, from, to](float p) { t->anchoredPosition.x = Lerp(*from, to, p); });
}

// Keyed on the camera's transform, so Kill(camera) does not match it, whereas it does match
// CameraOrthoSize, which is keyed on the camera itself.
Tween* Tweens::CameraMove(Camera* c, Vector3 to, float duration) { return Move(c->transform(), to, duration); }

Tween* Tweens::CameraOrthoSize(Camera* c, float to, float duration) {
    auto from = Slot<float>();
    return Start(c, c, duration, [c, from] { *from = c->orthographicSize; },
                 [c, from, to](float p) { c->orthographicSize = Lerp(*from, to, p); });
}

Tween* Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                  Component* target) {
    auto from = Slot<float>();
    // The getter runs once, when any delay is over, and a missing one means starting from 0.
    // Without a target nothing ends the tween early except its id, so whatever the closures refer
    // to must outlive it.
    return Start(target, target, duration, [get = std::move(get), from] { *from = get ? get() : 0; },
                 [set = std::move(set), from, to](float p) {
                     if (set) set(Lerp(*from, to, p));
                 });
}

Tween* Tweens::Value(float from, float to, float duration, std::function<void(float)> set, Component* target) {
    // A constant getter fixes the start value now, unlike the other tweens, which read it when
    // they begin.
    return To([from] { return from; }, std::move(set), to, duration, target);
}

Tween* Tweens::DelayedCall(float seconds, std::function<void()> fn, bool realTime, Component* target) {
    // The wait is the duration of a tween with nothing to capture or apply, so fn runs as its
    // completion. Zero or negative seconds still wait for the system's next step. Looping does not
    // repeat fn: 2 seconds with SetLoops(3) runs it once, after 6.
    Tween* t = Start(target, target, seconds, nullptr, nullptr);
    t->SetEase(Ease::Linear)->SetUpdate(realTime)->OnComplete(std::move(fn));
    return t;
}

int Tweens::Kill(const void* target) { return Sys().KillByKey(target); }
int Tweens::Kill(ObjectHandle object) { return Sys().KillByObject(object); }
bool Tweens::KillTween(uint64_t id) { return Sys().KillById(id); }
bool Tweens::IsRunning(uint64_t id) { return Sys().IsRunning(id); }
int Tweens::RunningCount() { return Sys().Count(); }

}  // namespace eng
