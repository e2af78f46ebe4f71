/*
 * Keeps the table behind ObjectHandle. Register takes a freed slot or adds one, and Release raises
 * the slot's generation, so old handles stop resolving: after {3, 1} is released, the next object
 * there gets {3, 2}.
 */
#include "platform/core/object_handle.h"
#include <vector>

namespace eng {

namespace {
struct Slot {
    GameObject* obj = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 unused
    return slots;
}
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

GameObject* ObjectHandle::Resolve() const {
    auto& s = Slots();
    if (slot == 0 || slot >= s.size()) return nullptr;
    return s[slot].generation == generation ? s[slot].obj : nullptr;
}

ObjectHandle ObjectHandle::Register(GameObject* obj) {
    auto& s = Slots();
    auto& f = FreeList();
    uint32_t i;
    if (!f.empty()) {
        i = f.back();
        f.pop_back();
    } else {
        i = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[i].obj = obj;
    return {i, s[i].generation};
}

void ObjectHandle::Release(ObjectHandle h) {
    auto& s = Slots();
    // Ignores a stale or repeated release, which would otherwise put a slot on the free list
    // twice.
    if (h.slot == 0 || h.slot >= s.size() || s[h.slot].generation != h.generation) return;
    s[h.slot].obj = nullptr;
    // Skips 0 when the counter wraps, as that marks an empty handle.
    if (++s[h.slot].generation == 0) s[h.slot].generation = 1;
    FreeList().push_back(h.slot);
}

}  // namespace eng
