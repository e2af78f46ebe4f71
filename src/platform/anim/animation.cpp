/*
 * Writes an animation's values at one moment straight into the skeleton's bones and slots. Nothing
 * is blended: a later timeline for the same property overwrites an earlier one.
 */
#include "platform/anim/animation.h"
#include "platform/anim/bone.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/slot.h"

namespace eng {

void Animation::Apply(Skeleton& skeleton, float time) const {
    auto& bs = skeleton.bones();
    for (auto& tl : bones) {
        Bone& b = bs[tl.bone];
        // Room for two values, so a bone's curve must not yield more; rotation uses just the
        // first.
        float v[2];
        tl.curve.Evaluate(time, v);
        switch (tl.property) {
        case BoneProperty::Rotate: b.rotation = v[0]; break;
        case BoneProperty::Translate: b.x = v[0]; b.y = v[1]; break;
        case BoneProperty::Scale: b.scaleX = v[0]; b.scaleY = v[1]; break;
        }
    }
    auto& ss = skeleton.slots();
    for (auto& tl : attachments) {
        int key = tl.timeline.KeyAt(time);
        // A negative key changes nothing, so the slot keeps the attachment it had.
        if (key >= 0) ss[tl.slot].attachment = tl.timeline.NameOf(key);
    }
    for (auto& tl : colors) {
        float c[4];
        tl.curve.Evaluate(time, c);
        ss[tl.slot].color = {c[0], c[1], c[2], c[3]};
    }
}

}  // namespace eng
