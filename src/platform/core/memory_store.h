/*
 * Implements KeyValueStore with an ordered map in memory, so the values last as long as the
 * object.
 */
#pragma once
#include "platform/core/key_value_store.h"
#include <map>

namespace eng {

class MemoryStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // Reports success although nothing outlives the object.
    bool Save() override { return true; }
    const std::map<std::string, std::string>& values() const { return values_; }

protected:
    // Protected, so a derived store can reach it directly.
    std::map<std::string, std::string> values_;
};

}  // namespace eng
