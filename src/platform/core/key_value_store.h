#pragma once
#include <string>

namespace eng {

// Strings by key. Save() makes what was set durable.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual bool Save() = 0;  // false when it could not be written
};

}  // namespace eng
