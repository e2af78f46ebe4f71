/*
 * Keeps one name-to-attachment map per slot in a vector indexed by slot number. SetAttachment
 * grows the vector to reach its slot, while GetAttachment and Count leave it alone, so looking up
 * an unused slot gives null.
 */
#include "platform/anim/skin.h"

namespace eng {

Skin::Skin(std::string name) : name_(std::move(name)) {}

void Skin::SetAttachment(int slot, const std::string& attachmentName, RegionAttachment attachment) {
    if (slot < 0) return;
    // Setting slot 5 on an empty skin makes six maps, the first five empty.
    if (static_cast<size_t>(slot) >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot][attachmentName] = std::move(attachment);
}

const RegionAttachment* Skin::GetAttachment(int slot, std::string_view attachmentName) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
    auto& m = slots_[slot];
    auto it = m.find(attachmentName);
    return it == m.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (size_t s = 0; s < other.slots_.size(); ++s)
        for (auto& [n, a] : other.slots_[s]) SetAttachment(static_cast<int>(s), n, a);
}

int Skin::Count() const {
    int n = 0;
    for (auto& m : slots_) n += static_cast<int>(m.size());
    return n;
}

}  // namespace eng
