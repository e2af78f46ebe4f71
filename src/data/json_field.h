#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Reads one field of a record. A missing key or a null leaves the field at its
// default; a value of the wrong type fails with a message naming the key.
class JsonField {
public:
    static bool Read(const nlohmann::json& obj, const char* key, int& field, std::string& error);
    static bool Read(const nlohmann::json& obj, const char* key, std::int64_t& field, std::string& error);
    static bool Read(const nlohmann::json& obj, const char* key, float& field, std::string& error);
    static bool Read(const nlohmann::json& obj, const char* key, bool& field, std::string& error);
    static bool Read(const nlohmann::json& obj, const char* key, std::string& field, std::string& error);
    // A null element ends the list there; the strings before it are kept.
    static bool Read(const nlohmann::json& obj, const char* key, std::vector<std::string>& field, std::string& error);

    // As Read, and outside lo..hi is an error too: numbers the game adds to stay far from overflow.
    static bool ReadInRange(const nlohmann::json& obj, const char* key, int& field, int lo, int hi, std::string& error);
    static bool ReadInRange(const nlohmann::json& obj, const char* key, std::int64_t& field, std::int64_t lo,
                            std::int64_t hi, std::string& error);

    template <class E>
    static bool ReadEnum(const nlohmann::json& obj, const char* key, E& field, std::string& error) {
        int number = static_cast<int>(field);
        if (!Read(obj, key, number, error)) return false;
        field = static_cast<E>(number);
        return true;
    }
    // Only the enumeration's values lo..hi.
    template <class E>
    static bool ReadEnum(const nlohmann::json& obj, const char* key, E& field, int lo, int hi, std::string& error) {
        int number = static_cast<int>(field);
        if (!ReadInRange(obj, key, number, lo, hi, error)) return false;
        field = static_cast<E>(number);
        return true;
    }

    // Fails unless j is a JSON object.
    static bool ExpectObject(const nlohmann::json& j, std::string& error);
};
