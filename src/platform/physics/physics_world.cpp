#include "platform/physics/physics_world.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_handle.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include <box2d/box2d.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace eng {

namespace {
constexpr float DEG = 3.14159265358979f / 180.f;
constexpr float MIN_EXTENT = 1e-4f;  // Box2D cannot hold an empty shape
constexpr float MAX_RAY = 1e5f;      // an endless ray still needs an end point
// Up to this many colliders a ray tests each on the mask in turn, which beats walking the broad
// phase's tree when most of them sit across the ray anyway.
constexpr size_t CAST_EACH_LIMIT = 128;

enum class Contact { Enter, Stay, Exit };

// One transform of a collider's chain as it was last pushed, to see whether anything moved.
struct Link {
    const Transform* t;
    const GameObject* parent;
    float x, y, rot, sx, sy;
};

bool OnMask(int layer, uint32_t mask) { return layer >= 0 && layer <= 31 && (mask & (1u << layer)); }

// Colliders are filed in trees by layer: group 0 holds every layer that touches itself, group
// 1 + L a layer L kept apart from itself, so a crowd on one layer never meets its own members.
// Each group has a tree of solid colliders and one of triggers: two solids never make a contact,
// so a solid looks among triggers only.
constexpr int GROUPS = 33;
constexpr int TREES = 2 * GROUPS;
int TreeOf(int group, bool trigger) { return 2 * group + (trigger ? 1 : 0); }

}  // namespace

struct PhysicsWorld::Impl {
    struct Entry {
        Collider2D* c = nullptr;
        std::unique_ptr<b2Shape> shape;
        std::vector<Link> chain;
        Vector2 offset;
        float dims[2] = {0, 0};
        bool trigger = false;
        int layer = 0;
        int tree = 0;  // which of the trees holds it
        int32 proxy = b2_nullNode;
        bool queued = false;  // in the move buffer: looks for new neighbours at the next step
        bool moved = false;   // its fat box was set anew since the last step
    };
    // What a ray needs of an entry, packed apart from the rest so a cast walks little memory.
    struct RayBox {
        b2AABB box;  // the shape's bounds as last pushed, as loose as the broad phase's own
        const int* layer = nullptr;  // the object's, read live
        const b2Shape* shape = nullptr;
        b2Transform xf;
        Collider2D* c = nullptr;
    };
    struct Event {
        bool begin;
        uint64_t a, b;
    };
    // A trigger contact; A is the collider with the smaller id.
    struct Pair {
        Weak<Collider2D> a, b;
        Collider2D* liveA;  // the same, while neither has been switched off
        Collider2D* liveB;
        bool enteredA = false, enteredB = false;
    };
    using Key = std::pair<uint64_t, uint64_t>;
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second); }
    };
    // Two colliders whose fat boxes overlap and that may touch; touching once their shapes overlap.
    struct Near {
        Collider2D* a;
        Collider2D* b;
        Key key;
        bool touching = false;
    };

    Impl() { std::fill(std::begin(touches), std::end(touches), 0xFFFFFFFFu); }

    bool LayersTouch(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return touches[a] & (1u << b);
    }
    int GroupOf(int layer) const { return layer >= 0 && layer <= 31 && !(touches[layer] & (1u << layer)) ? 1 + layer : 0; }
    int TreeFor(const Entry& e) const { return TreeOf(GroupOf(e.layer), e.trigger); }

    std::vector<Entry> entries;
    std::vector<RayBox> rayBoxes;  // one per entry, same order
    b2DynamicTree trees[TREES];
    int treeSize[TREES] = {};
    std::vector<uint64_t> moveBuffer;  // collider ids, in the order they moved
    // Newest first, and walked in that order each step, so contacts that end together end in the
    // order of their meeting, latest first.
    std::list<Near> nears;
    std::unordered_map<Key, std::list<Near>::iterator, KeyHash> nearOf;
    std::unordered_map<uint64_t, std::unordered_set<uint64_t>> nearPartners;
    std::unordered_map<uint64_t, Collider2D*> live;
    std::map<Key, Pair> pairs;
    // Each collider's partners in `pairs`, so that removing one costs its own contacts only.
    std::unordered_map<uint64_t, std::unordered_set<uint64_t>> partners;
    // Behaviours of each object told in this dispatch, looked up once rather than once a pair.
    std::unordered_map<const GameObject*, std::vector<Behaviour*>> listeners;
    std::vector<Event> events;
    uint64_t nextId = 1;
    bool stale = true;     // transforms may have moved since the last sync
    bool locked = false;   // contacts being found
    int looked = 0;        // pairs the last step examined
    uint64_t removals = 0;  // colliders switched off so far
    // Bit b of touches[a]: colliders on layers a and b make contacts. Kept symmetric.
    uint32_t touches[32];

    Entry& EntryOf(const Collider2D* c) { return entries[size_t(c->slot_)]; }
    const RayBox& BoxOf(const Collider2D* c) const { return rayBoxes[size_t(c->slot_)]; }

    bool ShouldCollide(const Collider2D* a, const Collider2D* b) const {
        if (a->gameObject() == b->gameObject()) return false;
        if (!LayersTouch(a->gameObject()->layer, b->gameObject()->layer)) return false;
        return a->isTrigger || b->isTrigger;
    }

    Collider2D* Live(uint64_t id) const {
        auto it = live.find(id);
        return it == live.end() ? nullptr : it->second;
    }

    void Queue(Entry& e) {
        if (e.queued) return;
        e.queued = true;
        moveBuffer.push_back(e.c->id_);
    }

    void File(Entry& e, int tree, const b2AABB& aabb) {
        e.tree = tree;
        e.proxy = trees[tree].CreateProxy(aabb, e.c);
        ++treeSize[tree];
        e.moved = true;
        Queue(e);
    }
    void Unfile(Entry& e) {
        trees[e.tree].DestroyProxy(e.proxy);
        --treeSize[e.tree];
        e.proxy = b2_nullNode;
    }
    // Into the tree its layer and trigger flag belong in now.
    void Refile(Entry& e) {
        int g = TreeFor(e);
        if (g == e.tree) return;
        b2AABB box;
        e.shape->ComputeAABB(&box, BoxOf(e.c).xf, 0);
        Unfile(e);
        File(e, g, box);
    }

    // Walks the cached chain rather than the live one, stopping at the first difference, so every
    // pointer it follows is still the object's own ancestor.
    static bool Moved(const Entry& e) {
        const Collider2D* c = e.c;
        if (c->isTrigger != e.trigger || c->gameObject()->layer != e.layer || c->offset.x != e.offset.x || c->offset.y != e.offset.y) return true;
        for (int i = 0; i < c->dimCount_; ++i)
            if (c->dims_[i] != e.dims[i]) return true;
        for (const Link& l : e.chain) {
            const Transform* t = l.t;
            if (l.x != t->localPosition.x || l.y != t->localPosition.y || l.rot != t->localRotation ||
                l.sx != t->localScale.x || l.sy != t->localScale.y || t->gameObject()->parentObject() != l.parent)
                return true;
        }
        return false;
    }

    void Sync(Entry& e) {
        Collider2D* c = e.c;
        e.chain.clear();
        // The same composition as Transform's world position, with rotation and scale on the way.
        float a = 1, b = 0, cc = 0, d = 1, tx = 0, ty = 0, rot = 0, sx = 1, sy = 1;
        for (const Transform* t = c->transform(); t; t = t->parent()) {
            Vector3 lp = t->localPosition, ls = t->localScale;
            float lr = t->localRotation;
            e.chain.push_back({t, t->gameObject()->parentObject(), lp.x, lp.y, lr, ls.x, ls.y});
            float r = lr * DEG, cs = std::cos(r), sn = std::sin(r);
            float la = cs * ls.x, lb = sn * ls.x, lc = -sn * ls.y, ld = cs * ls.y;
            float na = la * a + lc * b, nb = lb * a + ld * b;
            float nc = la * cc + lc * d, nd = lb * cc + ld * d;
            float ntx = la * tx + lc * ty + lp.x, nty = lb * tx + ld * ty + lp.y;
            a = na, b = nb, cc = nc, d = nd, tx = ntx, ty = nty;
            rot += lr;
            sx *= ls.x;
            sy *= ls.y;
        }
        Collider2D::Shape s = c->LocalShape();
        b2Vec2 center(c->offset.x * sx, c->offset.y * sy);
        if (s.kind == Collider2D::Shape::Kind::Box) {
            float hx = std::max(std::fabs(s.size.x * sx) * 0.5f, MIN_EXTENT);
            float hy = std::max(std::fabs(s.size.y * sy) * 0.5f, MIN_EXTENT);
            static_cast<b2PolygonShape*>(e.shape.get())->SetAsBox(hx, hy, center, 0);
        } else {
            auto* circle = static_cast<b2CircleShape*>(e.shape.get());
            circle->m_p = center;
            circle->m_radius = std::max(std::fabs(s.radius) * std::max(std::fabs(sx), std::fabs(sy)), MIN_EXTENT);
        }
        RayBox& rb = rayBoxes[size_t(c->slot_)];
        rb.xf.Set(b2Vec2(tx, ty), rot * DEG);
        if (e.trigger != c->isTrigger || e.layer != c->gameObject()->layer) {
            e.trigger = c->isTrigger;
            e.layer = c->gameObject()->layer;
            // Its pairs are judged again at the next step, and it looks for new ones.
            Queue(e);
            Refile(e);
        }
        e.offset = c->offset;
        for (int i = 0; i < c->dimCount_ && i < 2; ++i) e.dims[i] = c->dims_[i];
        b2AABB tight;
        e.shape->ComputeAABB(&tight, rb.xf, 0);
        if (trees[e.tree].MoveProxy(e.proxy, tight, b2Vec2(0, 0))) {
            e.moved = true;
            Queue(e);
        }
        b2Vec2 pad(b2_aabbExtension, b2_aabbExtension);
        rb.box.lowerBound = tight.lowerBound - pad;
        rb.box.upperBound = tight.upperBound + pad;
    }

    // Walks one tree so colliders off the mask are skipped before their shape is tested.
    struct ClosestOnMask {
        const Impl* im;
        uint32_t mask;
        const b2DynamicTree* tree = nullptr;
        Collider2D* best = nullptr;
        float bestFraction = 1;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* c = static_cast<Collider2D*>(tree->GetUserData(proxyId));
            if (!OnMask(c->gameObject()->layer, mask)) return input.maxFraction;  // pass through
            const RayBox& rb = im->BoxOf(c);
            b2RayCastOutput out;
            if (!rb.shape->RayCast(&out, input, rb.xf, 0)) return input.maxFraction;
            best = c;
            bestFraction = out.fraction;
            return out.fraction;  // clips the ray to this hit
        }
    };

    // The same tests as the broad phase's tree walk, on each collider in turn: the clipped ray's
    // bounds, then the ray's line against the box, then the shape itself.
    void CastEach(const b2RayCastInput& input, ClosestOnMask& cb) const {
        b2Vec2 p1 = input.p1, p2 = input.p2;
        b2Vec2 r = p2 - p1;
        r.Normalize();
        b2Vec2 v = b2Cross(1.0f, r), absV = b2Abs(v);
        float maxFraction = input.maxFraction;
        b2Vec2 t = p1 + maxFraction * (p2 - p1);
        b2AABB seg{b2Min(p1, t), b2Max(p1, t)};
        b2RayCastInput sub = input;
        for (const RayBox& e : rayBoxes) {
            // The layer first: the same colliders fail it on every ray of a cast, so it predicts well.
            if (!OnMask(*e.layer, cb.mask) || !b2TestOverlap(e.box, seg)) continue;
            b2Vec2 c = e.box.GetCenter(), h = e.box.GetExtents();
            if (b2Abs(b2Dot(v, p1 - c)) - b2Dot(absV, h) > 0.0f) continue;
            sub.maxFraction = maxFraction;
            b2RayCastOutput out;
            if (!e.shape->RayCast(&out, sub, e.xf, 0)) continue;
            cb.best = e.c;
            cb.bestFraction = out.fraction;
            if (out.fraction == 0.0f) return;  // the tree walk stops there too
            maxFraction = out.fraction;
            t = p1 + maxFraction * (p2 - p1);
            seg = {b2Min(p1, t), b2Max(p1, t)};
        }
    }

    // Every tree in turn, each ray clipped to the closest hit so far.
    void CastTrees(b2RayCastInput input, ClosestOnMask& cb) const {
        for (int g = 0; g < TREES; ++g) {
            if (!treeSize[g]) continue;
            cb.tree = &trees[g];
            if (cb.best) input.maxFraction = cb.bestFraction;
            trees[g].RayCast(&cb, input);
            if (cb.best && cb.bestFraction == 0.0f) return;
        }
    }

    void SyncMoved() {
        for (auto& e : entries)
            if (Moved(e)) Sync(e);
        stale = false;
    }

    // New neighbours of everything that moved, as the broad phase pairs them: each moved collider
    // looks through the trees its layer may touch, never its own crowd's.
    struct Finder {
        Impl* im;
        Entry* q;
        const b2DynamicTree* tree;
        bool QueryCallback(int32 proxyId);
    };
    void FindNew() {
        std::vector<uint64_t> buffer;
        buffer.swap(moveBuffer);
        uint32_t apart = 0;
        for (int l = 0; l < 32; ++l)
            if (!(touches[l] & (1u << l))) apart |= 1u << l;
        Finder f{this, nullptr, nullptr};
        for (uint64_t id : buffer) {
            Collider2D* c = Live(id);
            if (!c) continue;
            Entry& e = EntryOf(c);
            if (!e.queued) continue;
            f.q = &e;
            const b2AABB& fat = trees[e.tree].GetFatAABB(e.proxy);
            auto look = [&](int group) {
                for (bool trigger : {false, true}) {
                    int t = TreeOf(group, trigger);
                    if (!treeSize[t] || (!trigger && !e.trigger)) continue;
                    f.tree = &trees[t];
                    trees[t].Query(&f, fat);
                }
            };
            look(0);
            uint32_t others = apart;
            if (e.layer >= 0 && e.layer <= 31) others &= touches[e.layer] & ~(1u << e.layer);
            for (; others; others &= others - 1) look(1 + __builtin_ctz(others));
        }
        for (uint64_t id : buffer)
            if (Collider2D* c = Live(id)) {
                Entry& e = EntryOf(c);
                e.queued = e.moved = false;
            }
    }

    void AddNear(Collider2D* x, Collider2D* y) {
        Key key = std::minmax(x->id_, y->id_);
        if (nearOf.count(key) || !ShouldCollide(x, y)) return;
        Collider2D* a = x->id_ < y->id_ ? x : y;
        Collider2D* b = a == x ? y : x;
        // A polygon takes side A against a circle, as the contact's own overlap test is written.
        if (a->LocalShape().kind == Collider2D::Shape::Kind::Circle && b->LocalShape().kind == Collider2D::Shape::Kind::Box)
            std::swap(a, b);
        nears.push_front({a, b, key, false});
        nearOf.emplace(key, nears.begin());
        nearPartners[key.first].insert(key.second);
        nearPartners[key.second].insert(key.first);
    }

    std::list<Near>::iterator DropNear(std::list<Near>::iterator it) {
        const Key k = it->key;
        nearOf.erase(k);
        for (auto [a, b] : {std::pair(k.first, k.second), std::pair(k.second, k.first)}) {
            auto p = nearPartners.find(a);
            if (p == nearPartners.end()) continue;
            p->second.erase(b);
            if (p->second.empty()) nearPartners.erase(p);
        }
        return nears.erase(it);
    }

    // Each neighbour pair: gone apart or no longer allowed, it is dropped; otherwise its shapes are
    // tested, and a change of touching is noted.
    void Collide() {
        looked += int(nears.size());
        for (auto it = nears.begin(); it != nears.end();) {
            Near& n = *it;
            bool keep = ShouldCollide(n.a, n.b);
            if (keep) {
                const Entry& ea = EntryOf(n.a);
                const Entry& eb = EntryOf(n.b);
                keep = b2TestOverlap(trees[ea.tree].GetFatAABB(ea.proxy), trees[eb.tree].GetFatAABB(eb.proxy));
                if (keep) {
                    bool touching = b2TestOverlap(ea.shape.get(), 0, eb.shape.get(), 0, BoxOf(n.a).xf, BoxOf(n.b).xf);
                    if (touching != n.touching) events.push_back({touching, n.a->id_, n.b->id_});
                    n.touching = touching;
                }
            }
            if (keep) {
                ++it;
                continue;
            }
            if (n.touching) events.push_back({false, n.a->id_, n.b->id_});
            it = DropNear(it);
        }
    }

    static std::vector<Behaviour*> BehavioursOf(const GameObject* go) {
        std::vector<Behaviour*> targets;
        for (auto& comp : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) targets.push_back(b);
        return targets;
    }
    // Tells every behaviour of `self`'s object that the contact with `other` ended. Callbacks may
    // switch colliders off or destroy objects, so each call checks again that both sides still stand.
    static void Deliver(const Weak<Collider2D>& self, const Weak<Collider2D>& other, Contact kind) {
        Collider2D* s = self.Get();
        if (!s) return;
        GameObject* go = s->gameObject();
        for (Behaviour* b : BehavioursOf(go)) {
            Collider2D* me = self.Get();
            Collider2D* o = other.Get();
            if (!me || !o || go->destroyed()) return;
            switch (kind) {
                case Contact::Enter: b->OnTriggerBegin(o); break;
                case Contact::Stay: b->OnTriggerStay(o); break;
                case Contact::Exit: b->OnTriggerEnd(o); break;
            }
        }
    }

    void Exit(const Pair& p) {
        if (p.enteredA) Deliver(p.a, p.b, Contact::Exit);
        if (p.enteredB) Deliver(p.b, p.a, Contact::Exit);
    }

    // Enter on the first step of a contact, Stay on every later one, for one side of a pair. While
    // no collider has been switched off since `mark`, `hint` is still the pair and both sides stand.
    void Touch(const Key& key, Pair* hint, uint64_t mark, bool sideA) {
        Pair* p = hint;
        Collider2D* self;
        if (removals == mark) {
            self = sideA ? p->liveA : p->liveB;
        } else {
            auto it = pairs.find(key);
            if (it == pairs.end()) return;
            p = &it->second;
            self = Live(sideA ? key.first : key.second);
            if (!self || !Live(sideA ? key.second : key.first)) return;
        }
        if (self->gameObject()->destroyed()) return;
        bool& entered = sideA ? p->enteredA : p->enteredB;
        Contact kind = entered ? Contact::Stay : Contact::Enter;
        entered = true;
        Weak<Collider2D> me = sideA ? p->a : p->b, other = sideA ? p->b : p->a;
        Collider2D* o = sideA ? p->liveB : p->liveA;
        DeliverLive(self, o, me, other, kind);
    }

    // Deliver for the step's dispatch, where both sides are known to stand: they are looked up
    // again only after a callback has switched some collider off (a freed one is switched off too).
    void DeliverLive(Collider2D* s, Collider2D* o, const Weak<Collider2D>& self, const Weak<Collider2D>& other, Contact kind) {
        GameObject* go = s->gameObject();
        auto [it, added] = listeners.try_emplace(go);
        if (added) it->second = BehavioursOf(go);
        // The cached list stays put while the cache grows (its nodes never move) and is cleared only
        // after the dispatch.
        const std::vector<Behaviour*>& targets = it->second;
        uint64_t mark = removals;
        for (Behaviour* b : targets) {
            if (removals != mark) {
                s = self.Get();
                o = other.Get();
                if (!s || !o || !Live(s->id_) || !Live(o->id_)) return;
                mark = removals;
            }
            if (go->destroyed()) return;
            switch (kind) {
                case Contact::Enter: b->OnTriggerBegin(o); break;
                case Contact::Stay: b->OnTriggerStay(o); break;
                case Contact::Exit: b->OnTriggerEnd(o); break;
            }
        }
    }

    void AddPartners(const Key& k) {
        partners[k.first].insert(k.second);
        partners[k.second].insert(k.first);
    }
    void DropPartners(const Key& k) {
        for (auto [a, b] : {std::pair(k.first, k.second), std::pair(k.second, k.first)}) {
            auto it = partners.find(a);
            if (it == partners.end()) continue;
            it->second.erase(b);
            if (it->second.empty()) partners.erase(it);
        }
    }

    void Dispatch() {
        std::vector<Event> evs;
        evs.swap(events);
        std::vector<Pair> ended;
        for (const Event& ev : evs) {
            Key key = std::minmax(ev.a, ev.b);
            auto it = pairs.find(key);
            if (ev.begin) {
                Collider2D* a = Live(key.first);
                Collider2D* b = Live(key.second);
                if (it == pairs.end() && a && b) {
                    pairs.emplace(key, Pair{Weak<Collider2D>(a), Weak<Collider2D>(b), a, b});
                    AddPartners(key);
                }
            } else if (it != pairs.end()) {
                ended.push_back(it->second);
                pairs.erase(it);
                DropPartners(key);
            }
        }
        for (const Pair& p : ended) Exit(p);
        std::vector<std::pair<Key, Pair*>> keys;
        keys.reserve(pairs.size());
        for (auto& [k, p] : pairs) keys.push_back({k, &p});
        listeners.clear();
        const uint64_t mark = removals;
        for (auto& [k, p] : keys) {
            Touch(k, p, mark, true);
            Touch(k, p, mark, false);
        }
        listeners.clear();
    }
};

bool PhysicsWorld::Impl::Finder::QueryCallback(int32 proxyId) {
    auto* other = static_cast<Collider2D*>(tree->GetUserData(proxyId));
    if (other == q->c) return true;
    ++im->looked;
    // Both moved: the pair is made once, when the later one looks.
    if (im->EntryOf(other).moved && other->id_ > q->c->id_) return true;
    im->AddNear(q->c, other);
    return true;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->entries) {
        e.c->world_ = nullptr;
        e.c->slot_ = -1;
    }
}

void PhysicsWorld::FixedStep() {
    auto& im = *impl_;
    im.SyncMoved();
    im.locked = true;
    im.looked = 0;
    im.FindNew();
    im.Collide();
    im.locked = false;
    im.Dispatch();
    im.stale = true;  // trigger callbacks may have moved things
}

void PhysicsWorld::SyncTransforms() { impl_->SyncMoved(); }
void PhysicsWorld::MarkStale() { impl_->stale = true; }

void PhysicsWorld::SetLayersTouch(int a, int b, bool touch) {
    auto& im = *impl_;
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("layers " + std::to_string(a) + " and " + std::to_string(b) +
                     ": a layer is out of range 0..31; contacts between them left as they were");
        return;
    }
    if (im.LayersTouch(a, b) == touch) return;
    if (touch) {
        im.touches[a] |= 1u << b;
        im.touches[b] |= 1u << a;
    } else {
        im.touches[a] &= ~(1u << b);
        im.touches[b] &= ~(1u << a);
    }
    // Contacts standing between the two layers are judged again (and ended) at the next step, and
    // every collider looks for the pairs now allowed.
    for (auto& e : im.entries) {
        im.Queue(e);
        im.Refile(e);
    }
}

bool PhysicsWorld::LayersTouch(int a, int b) const { return impl_->LayersTouch(a, b); }

int PhysicsWorld::ColliderCount() const { return int(impl_->entries.size()); }
int PhysicsWorld::ContactCount() const { return int(impl_->pairs.size()); }
int PhysicsWorld::PairsLookedAt() const { return impl_->looked; }

void PhysicsWorld::Add(Collider2D* c) {
    if (c->world_) return;
    auto& im = *impl_;
    Impl::Entry e;
    e.c = c;
    // Born as a unit shape at the origin, then set where it stands, as a new body would be.
    if (c->LocalShape().kind == Collider2D::Shape::Kind::Box) {
        auto box = std::make_unique<b2PolygonShape>();
        box->SetAsBox(0.5f, 0.5f);
        e.shape = std::move(box);
    } else {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = 0.5f;
        e.shape = std::move(circle);
    }
    e.trigger = c->isTrigger;
    e.layer = c->gameObject()->layer;
    c->world_ = this;
    c->id_ = im.nextId++;
    c->slot_ = int32_t(im.entries.size());
    im.live[c->id_] = c;
    Impl::RayBox rb;
    rb.layer = &c->gameObject()->layer;
    rb.shape = e.shape.get();
    rb.xf.SetIdentity();
    rb.c = c;
    im.rayBoxes.push_back(rb);
    im.entries.push_back(std::move(e));
    Impl::Entry& added = im.entries.back();
    b2AABB box;
    added.shape->ComputeAABB(&box, rb.xf, 0);
    im.File(added, im.TreeFor(added), box);
    im.Sync(added);
}

void PhysicsWorld::Remove(Collider2D* c, bool notify) {
    if (c->world_ != this) return;
    auto& im = *impl_;
    if (im.locked) {
        Log::Error("a collider was switched off during the physics step; it stays until the step ends");
        return;
    }
    ++im.removals;
    int32_t slot = c->slot_;
    uint64_t id = c->id_;
    im.Unfile(im.entries[slot]);
    // Its neighbour pairs go without a word: the contacts they made are ended below.
    if (auto mine = im.nearPartners.find(id); mine != im.nearPartners.end()) {
        std::vector<uint64_t> others(mine->second.begin(), mine->second.end());
        for (uint64_t other : others)
            if (auto it = im.nearOf.find(std::minmax(id, other)); it != im.nearOf.end()) im.DropNear(it->second);
    }
    if (size_t(slot) + 1 != im.entries.size()) {
        im.entries[slot] = std::move(im.entries.back());
        im.rayBoxes[slot] = im.rayBoxes.back();
        im.entries[slot].c->slot_ = slot;
    }
    im.entries.pop_back();
    im.rayBoxes.pop_back();
    im.live.erase(id);
    c->world_ = nullptr;
    c->slot_ = -1;

    std::vector<std::pair<Impl::Pair, bool>> ended;  // pair, and whether c is its side A
    if (auto mine = im.partners.find(id); mine != im.partners.end()) {
        // In key order, as the pairs themselves are kept, so the exits come in a fixed order.
        std::vector<Impl::Key> keys;
        for (uint64_t other : mine->second) keys.push_back(std::minmax(id, other));
        std::sort(keys.begin(), keys.end());
        im.partners.erase(mine);
        for (const Impl::Key& k : keys) {
            uint64_t other = k.first == id ? k.second : k.first;
            if (auto theirs = im.partners.find(other); theirs != im.partners.end()) {
                theirs->second.erase(id);
                if (theirs->second.empty()) im.partners.erase(theirs);
            }
            auto it = im.pairs.find(k);
            if (it == im.pairs.end()) continue;
            ended.push_back({it->second, k.first == id});
            im.pairs.erase(it);
        }
    }
    if (!notify) return;
    // The one that stays hears first; a destroyed side is skipped inside Deliver.
    for (auto& [p, cIsA] : ended) {
        const Weak<Collider2D>& mine = cIsA ? p.a : p.b;
        const Weak<Collider2D>& theirs = cIsA ? p.b : p.a;
        if (cIsA ? p.enteredB : p.enteredA) Impl::Deliver(theirs, mine, Contact::Exit);
        if (cIsA ? p.enteredA : p.enteredB) Impl::Deliver(mine, theirs, Contact::Exit);
    }
}

RayHit PhysicsWorld::CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(direction.x) ||
        !std::isfinite(direction.y) || std::isnan(distance)) {
        Log::Warning("ray cast with a non-finite origin, direction or distance: no hit");
        return {};
    }
    Vector2 dir = direction.Normalized();
    if (!(distance > 0) || dir.SqrMagnitude() == 0) return {};
    float len = std::min(distance, MAX_RAY);
    if (impl_->stale) impl_->SyncMoved();
    Vector2 end = origin + dir * len;
    Impl::ClosestOnMask cb{impl_.get(), layerMask};
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(end.x, end.y);
    input.maxFraction = 1;
    if (impl_->rayBoxes.size() <= CAST_EACH_LIMIT)
        impl_->CastEach(input, cb);
    else
        impl_->CastTrees(input, cb);
    if (!cb.best) return {};
    RayHit hit;
    hit.collider = cb.best;
    hit.point = origin + (end - origin) * cb.bestFraction;
    hit.fraction = cb.bestFraction;
    hit.distance = cb.bestFraction * len;
    return hit;
}

}  // namespace eng
