#pragma once
#include "platform/anim/animation.h"
#include "platform/anim/bone_data.h"
#include "platform/anim/skin.h"
#include "platform/anim/slot_data.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A parsed skeleton file, shared read-only by every skeleton made from it.
class SkeletonData {
public:
    // Loads and caches by path; a relative path is taken under the asset root. A missing or
    // malformed file is one error line naming the file and the place, and nullptr.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Not cached; `source` names the text in error lines.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& source);
    static void ClearCache();

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    // What a fresh instance plays on track 0, if anything.
    std::string startAnimation;
    bool startLoop = true;

    int FindBoneIndex(std::string_view boneName) const;
    int FindSlotIndex(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view animationName) const;
};

}  // namespace eng
