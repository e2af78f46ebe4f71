/*
 * Derives world position, rotation and scale from local values by walking up the parents on each
 * call, with nothing cached. It also moves objects in the tree by passing their owning pointer
 * between lists: a parent's children, the scene's roots or the persistent roots. OwnerList finds
 * the current list from the parent link, so that link and the lists must change together.
 */
#include "platform/core/transform.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float DEG = 3.14159265358979f / 180.f;

// 2D affine map with z carried through.
struct Affine {
    // The x axis maps to (a, b) and the y axis to (c, d); the defaults leave a point unchanged.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Affine Then(const Affine& inner) const {  // this ∘ inner
        Affine r;
        r.a = a * inner.a + c * inner.b;
        r.b = b * inner.a + d * inner.b;
        r.c = a * inner.c + c * inner.d;
        r.d = b * inner.c + d * inner.d;
        // The inner offset is a point in this map's space, so it goes through the whole map.
        Vector3 t = Apply({inner.tx, inner.ty, inner.tz});
        r.tx = t.x; r.ty = t.y; r.tz = t.z;
        return r;
    }
    Vector3 Invert(Vector3 p) const {
        float det = a * d - b * c;
        // A zero scale on either axis flattens the map and leaves no inverse; x and y then become
        // 0 instead of dividing by zero.
        if (std::fabs(det) < 1e-20f) return {0, 0, p.z - tz};
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det, p.z - tz};
    }
};

// Scales first, then rotates, then moves. With rotation 90 and scale (2, 1), the point (1, 0)
// lands at (0, 2) plus the local position.
Affine Local(const Transform& t) {
    float r = t.localRotation * DEG, cs = std::cos(r), sn = std::sin(r);
    Affine m;
    m.a = cs * t.localScale.x;
    m.b = sn * t.localScale.x;
    m.c = -sn * t.localScale.y;
    m.d = cs * t.localScale.y;
    m.tx = t.localPosition.x;
    m.ty = t.localPosition.y;
    m.tz = t.localPosition.z;
    return m;
}

Affine World(const Transform& t) {
    Affine m = Local(t);
    // Each ancestor is wrapped around the result so far, the root last.
    for (Transform* p = t.parent(); p; p = p->parent()) m = Local(*p).Then(m);
    return m;
}

std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject* o) {
    if (o->parentObject()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(o->parentObject()->children());
    auto& roots = SceneManager::Roots();
    for (auto& r : roots)
        if (r.get() == o) return roots;
    // Also the answer for an object found nowhere, so callers still have to search the list they
    // get.
    return SceneManager::PersistentRoots();
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parentObject();
    return p ? p->transform() : nullptr;
}

Vector3 Transform::position() const { return World(*this).Apply({0, 0, 0}); }

void Transform::SetPosition(Vector3 w) {
    Transform* p = parent();
    localPosition = p ? World(*p).Invert(w) : w;
}

float Transform::rotation() const {
    // A plain sum that is not wrapped: 200 under 200 gives 400.
    float r = localRotation;
    for (Transform* p = parent(); p; p = p->parent()) r += p->localRotation;
    return r;
}

void Transform::SetRotation(float deg) {
    Transform* p = parent();
    localRotation = deg - (p ? p->rotation() : 0.f);
}

// Multiplies axis by axis and ignores rotation, so it is not exact for a turned child under an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
        s.z *= p->localScale.z;
    }
    return s;
}

Vector3 Transform::TransformPoint(Vector3 l) const { return World(*this).Apply(l); }
Vector3 Transform::InverseTransformPoint(Vector3 w) const { return World(*this).Invert(w); }

void Transform::SetParent(Transform* np, bool keepWorld) {
    GameObject* self = gameObject();
    GameObject* newParent = np ? np->gameObject() : nullptr;
    if (newParent == self->parent_) return;
    for (GameObject* a = newParent; a; a = a->parent_)
        if (a == self) return;  // never under our own subtree
    // World values come from the parent chain, so they are read before the link changes.
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    // Must run while parent_ still names the old parent.
    auto& from = OwnerList(self);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == self; });
    if (it == from.end()) return;
    // Ownership is held here across the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    self->parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(owned));
    else if (self->persistent_)
        SceneManager::PersistentRoots().push_back(std::move(owned));
    else
        SceneManager::Roots().push_back(std::move(owned));
    if (keepWorld) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = np ? np->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives a local 3. Where the parent's scale is 0,
        // the world value is taken as it is.
        localScale = {ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z};
    }
    self->RefreshActivation();
}

void Transform::SetSiblingIndex(int index) {
    auto& list = OwnerList(gameObject());
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == gameObject(); });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    // Clamped against the list without this object: among 4 siblings, an index of 5 becomes 3, the
    // end. SetAsLastSibling relies on this with its huge index.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

int Transform::GetSiblingIndex() const {
    auto& list = OwnerList(gameObject());
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject()) return int(i);
    return 0;
}

int Transform::childCount() const { return int(gameObject()->children().size()); }
Transform* Transform::GetChild(int i) const {
    auto& ch = gameObject()->children();
    return i >= 0 && i < int(ch.size()) ? ch[i]->transform() : nullptr;
}

// Takes one path part per round and moves to the first direct child of that name: "Arm/Hand" looks
// for Arm here, then Hand under Arm. A missing part ends the walk with null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    // The comparison includes the end of the path, so an empty path or a trailing slash looks for
    // a child with an empty name.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& ch : cur->gameObject()->children())
            if (ch->name == part) { next = ch->transform(); break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

}  // namespace eng
