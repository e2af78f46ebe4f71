/*
 * Declares static access to one replaceable key-value store.
 */
#pragma once
#include <memory>
#include <string>

namespace eng {

class KeyValueStore;

// The game's key-value store.
class Prefs {
public:
    static void Use(std::unique_ptr<KeyValueStore> store);
    // The reference ends with the next Use, which destroys that store.
    static KeyValueStore& Store();
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    // Passes on the store's result: false when it couldn't write.
    static bool Save();
};

}  // namespace eng
