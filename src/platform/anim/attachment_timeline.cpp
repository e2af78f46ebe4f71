/*
 * Stores attachment keys in parallel arrays and finds the current one by binary search, so keys
 * must be added in time order.
 */
#include "platform/anim/attachment_timeline.h"
#include <algorithm>

namespace eng {

void AttachmentTimeline::AddKey(float time, const std::string* name) {
    times_.push_back(time);
    names_.push_back(name ? *name : std::string());
    hasName_.push_back(name != nullptr);
}

int AttachmentTimeline::KeyAt(float time) const {
    return static_cast<int>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin()) - 1;
}

}  // namespace eng
