#pragma once
#include <string>
#include <vector>

namespace eng {

// Which attachment a slot shows from each key on (or none). Before the first key the slot is left
// as it is.
class AttachmentTimeline {
public:
    void AddKey(float time, const std::string* name);  // nullptr: show nothing
    // The key in force at `time`, or -1 before the first.
    int KeyAt(float time) const;
    // The attachment name of a key; nullptr for none.
    const std::string* NameOf(int key) const { return hasName_[key] ? &names_[key] : nullptr; }
    int KeyCount() const { return static_cast<int>(times_.size()); }
    float LastTime() const { return times_.empty() ? 0.f : times_.back(); }

private:
    std::vector<float> times_;
    std::vector<std::string> names_;
    std::vector<bool> hasName_;
};

}  // namespace eng
