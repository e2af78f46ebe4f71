/*
 * Builds live bones and slots from shared skeleton data and turns them into a list of pictures.
 * After a change to the bones, UpdateWorldTransform must run before Drawables, which places each
 * slot's attachment with its bone's world transform. Slots and a skin chosen by name point
 * straight into the data, which data_ keeps alive.
 */
#include "platform/anim/skeleton.h"
#include "platform/anim/drawable.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skin.h"
#include "platform/core/log.h"

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (auto& b : data_->bones) bones_.emplace_back(b, b.parent);
    slots_.resize(data_->slots.size());
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Skeleton::~Skeleton() = default;
// A moved skeleton keeps a valid skin_: the worn copy stays at the same heap address when
// ownedSkin_ changes hands.
Skeleton::Skeleton(Skeleton&&) noexcept = default;
Skeleton& Skeleton::operator=(Skeleton&&) noexcept = default;

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(const std::string& name) {
    const Skin* s = data_->FindSkin(name);
    if (!s) {
        Log::Warning("skeleton \"" + data_->name + "\" has no skin \"" + name + "\"");
        return false;
    }
    skin_ = s;
    // The worn skin now belongs to the data, so an earlier private copy can go.
    ownedSkin_.reset();
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    // Copied before the old copy is released, so `skin` may be the very one being worn.
    auto copy = std::make_unique<Skin>(skin);
    skin_ = copy.get();
    ownedSkin_ = std::move(copy);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& d = data_->slots[i];
        slots_[i].bone = d.bone;
        slots_[i].color = d.color;
        slots_[i].attachment = d.attachment.empty() ? nullptr : &d.attachment;
    }
}

void Skeleton::UpdateWorldTransform() {
    // Parents come first in the data, so one pass suffices.
    for (auto& b : bones_) b.UpdateWorldTransform(b.parent() < 0 ? nullptr : &bones_[b.parent()]);
}

const RegionAttachment* Skeleton::AttachmentOf(int slot) const {
    const std::string* name = slots_[slot].attachment;
    if (!name) return nullptr;
    // A worn skin that lacks this name falls through to the default skin, so a skin need only hold
    // the pictures it replaces.
    if (skin_)
        if (auto* a = skin_->GetAttachment(slot, *name)) return a;
    if (auto* d = data_->DefaultSkin()) return d->GetAttachment(slot, *name);
    return nullptr;
}

void Skeleton::Drawables(std::vector<Drawable>& out) const {
    size_t n = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const RegionAttachment* a = AttachmentOf(static_cast<int>(i));
        if (!a) continue;
        // Entries from the last call are overwritten before new ones are added, which reuses their
        // storage. If five were listed and three are drawn now, the final resize drops the last
        // two.
        if (n == out.size()) out.emplace_back();
        Drawable& d = out[n++];
        const Bone& bone = bones_[slots_[i].bone];
        d.image = a->image;
        for (int k = 0; k < 4; ++k) d.corners[k] = bone.LocalToWorld(a->corners[k]);
        d.color = color * slots_[i].color;
    }
    out.resize(n);
}

std::vector<Drawable> Skeleton::Drawables() const {
    std::vector<Drawable> out;
    Drawables(out);
    return out;
}

}  // namespace eng
