#pragma once
#include "platform/anim/region_attachment.h"
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Attachments by slot and attachment name. A skin can be put together from several others.
class Skin {
public:
    explicit Skin(std::string name = "");
    const std::string& name() const { return name_; }

    void SetAttachment(int slot, const std::string& attachmentName, RegionAttachment attachment);
    const RegionAttachment* GetAttachment(int slot, std::string_view attachmentName) const;
    // Copies every attachment of `other` in; on the same slot and name, `other` wins.
    void AddSkin(const Skin& other);
    int Count() const;

private:
    std::string name_;
    std::vector<std::map<std::string, RegionAttachment, std::less<>>> slots_;
};

}  // namespace eng
