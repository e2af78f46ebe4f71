#pragma once
#include "platform/anim/animation_event.h"
#include "platform/anim/attachment_timeline.h"
#include "platform/anim/curve_timeline.h"
#include <string>
#include <vector>

namespace eng {

class Skeleton;

// One named animation of a skeleton. Bone keys hold the bone's local values themselves (not
// offsets from the set-up pose). Bones and slots without a timeline are left as they are.
class Animation {
public:
    enum class BoneProperty { Rotate, Translate, Scale };
    struct BoneTimeline {
        int bone;
        BoneProperty property;
        CurveTimeline curve;
    };
    struct SlotAttachmentTimeline {
        int slot;
        AttachmentTimeline timeline;
    };
    struct SlotColorTimeline {
        int slot;
        CurveTimeline curve;  // r, g, b, a
    };

    std::string name;
    float duration = 0;  // the last key's or event's time
    std::vector<BoneTimeline> bones;
    std::vector<SlotAttachmentTimeline> attachments;
    std::vector<SlotColorTimeline> colors;
    std::vector<AnimationEvent> events;  // in time order

    // Poses the skeleton's local values at `time` seconds into the animation.
    void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace eng
