/*
 * Answers the store's calls from a map in memory.
 */
#include "platform/core/memory_store.h"

namespace eng {

bool MemoryStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }
std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
    // Uses find because operator[] would insert a missing key and make HasKey true for it.
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}
void MemoryStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

}  // namespace eng
