/*
 * Reads an entry's animation name and end state; looping entries never report complete.
 */
#include "platform/anim/track_entry.h"
#include "platform/anim/animation.h"

namespace eng {

const std::string& TrackEntry::AnimationName() const { return animation_->name; }
bool TrackEntry::IsComplete() const { return !loop_ && completed_; }

}  // namespace eng
