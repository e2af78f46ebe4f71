#pragma once
#include "platform/anim/bone.h"
#include "platform/anim/slot.h"
#include "platform/core/color.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SkeletonData;
class Skin;
struct Drawable;
struct RegionAttachment;

// The live pose of one skeleton: bones, slots and the skin worn. Attachments are looked up by
// name in the worn skin, then in the "default" skin, so a skin change swaps every picture that
// has a counterpart in the new skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton();
    Skeleton(Skeleton&&) noexcept;
    Skeleton& operator=(Skeleton&&) noexcept;

    const SkeletonData& data() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // An unknown name is one warning line and keeps the skin worn; returns whether it changed.
    bool SetSkin(const std::string& name);
    // Wears a copy of `skin`, typically one combined from several with Skin::AddSkin.
    void SetSkin(const Skin& skin);
    const Skin* skin() const { return skin_; }  // nullptr: only the default skin

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    const RegionAttachment* AttachmentOf(int slot) const;
    // Pictures in slot draw order, from the last UpdateWorldTransform. The list is refilled in place.
    void Drawables(std::vector<Drawable>& out) const;
    std::vector<Drawable> Drawables() const;

    Color color = Color::white();  // tints every picture

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
    std::unique_ptr<Skin> ownedSkin_;
};

}  // namespace eng
