/*
 * Reads typed values out of a JSON object under one contract: true means the field was read or had
 * nothing to read, false means it kept its old value and the error text was filled. Whole numbers
 * go through ReadWhole, and the ranged readers add a bounds check on top. Records call
 * ExpectObject first and chain the reads with &&, so the first error ends the record.
 */
#include "data/json_field.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

// Folds an absent key and a JSON null into one nullptr, so each reader needs a single test for
// "keep the default".
const nlohmann::json* Find(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

bool Fail(const char* key, const char* expected, std::string& error) {
    error = std::string("key \"") + key + "\": expected " + expected;
    return false;
}

template <class T>
bool ReadWhole(const nlohmann::json& obj, const char* key, T& field, std::string& error, const char* expected) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return true;
    double asDouble = 0;
    // Must come before the integer test, which also holds for unsigned values: read as int64, a
    // number above its maximum would turn negative. The limit is checked before the cast, since
    // 4294967297 cast to a 32-bit int would become 1.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return Fail(key, expected, error);
        field = static_cast<T>(u);
        return true;
    }
    if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return Fail(key, expected, error);
        field = static_cast<T>(i);
        return true;
    }
    if (v->is_number_float()) {
        // 5.0 is still a whole number.
        asDouble = v->get<double>();
        // The upper bound is minus the minimum (2^31 or 2^63), because the int64 maximum has no
        // exact double and would round up to 2^63. Hence the >=: for int, 2147483647.0 passes and
        // 2147483648.0 fails.
        if (std::trunc(asDouble) != asDouble || asDouble < static_cast<double>(std::numeric_limits<T>::min()) ||
            asDouble >= -static_cast<double>(std::numeric_limits<T>::min())) {
            return Fail(key, expected, error);
        }
        field = static_cast<T>(asDouble);
        return true;
    }
    return Fail(key, expected, error);
}

template <class T>
bool ReadRanged(const nlohmann::json& obj, const char* key, T& field, T lo, T hi, std::string& error,
                const char* expected) {
    // Starts from the current field, so with a missing key the default itself is checked: a
    // default of 0 with lo 1 is an error. The copy also keeps an out-of-range number from reaching
    // the field.
    T value = field;
    if (!ReadWhole(obj, key, value, error, expected)) return false;
    if (value < lo || value > hi) {
        error = std::string("key \"") + key + "\": " + std::to_string(value) + " is outside " + std::to_string(lo) +
                " to " + std::to_string(hi);
        return false;
    }
    field = value;
    return true;
}

}  // namespace

bool JsonField::Read(const nlohmann::json& obj, const char* key, int& field, std::string& error) {
    return ReadWhole(obj, key, field, error, "a 32-bit whole number");
}

bool JsonField::Read(const nlohmann::json& obj, const char* key, std::int64_t& field, std::string& error) {
    return ReadWhole(obj, key, field, error, "a 64-bit whole number");
}

bool JsonField::ReadInRange(const nlohmann::json& obj, const char* key, int& field, int lo, int hi,
                            std::string& error) {
    return ReadRanged(obj, key, field, lo, hi, error, "a 32-bit whole number");
}

bool JsonField::ReadInRange(const nlohmann::json& obj, const char* key, std::int64_t& field, std::int64_t lo,
                            std::int64_t hi, std::string& error) {
    return ReadRanged(obj, key, field, lo, hi, error, "a 64-bit whole number");
}

bool JsonField::Read(const nlohmann::json& obj, const char* key, float& field, std::string& error) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return true;
    if (!v->is_number()) return Fail(key, "a number", error);
    double d = v->get<double>();
    // Tested after narrowing: 1e39 is a finite double but becomes infinity as a float.
    if (!std::isfinite(static_cast<float>(d))) return Fail(key, "a number in the float range", error);
    field = static_cast<float>(d);
    return true;
}

bool JsonField::Read(const nlohmann::json& obj, const char* key, bool& field, std::string& error) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return true;
    if (!v->is_boolean()) return Fail(key, "true or false", error);
    field = v->get<bool>();
    return true;
}

bool JsonField::Read(const nlohmann::json& obj, const char* key, std::string& field, std::string& error) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return true;
    if (!v->is_string()) return Fail(key, "a string", error);
    field = v->get<std::string>();
    return true;
}

bool JsonField::Read(const nlohmann::json& obj, const char* key, std::vector<std::string>& field, std::string& error) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return true;
    if (!v->is_array()) return Fail(key, "an array of strings", error);
    // Collected aside, so a bad element leaves the field whole. An empty array does replace the
    // default, unlike a null.
    std::vector<std::string> strings;
    strings.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        const nlohmann::json& e = (*v)[i];
        if (e.is_null()) break;  // a missing string ends the list: what came before it stands
        // Elements after a null are not type-checked: ["a", null, 5] gives just "a".
        if (!e.is_string()) {
            error = std::string("key \"") + key + "\", element " + std::to_string(i) + ": expected a string";
            return false;
        }
        strings.push_back(e.get<std::string>());
    }
    field = std::move(strings);
    return true;
}

// Without this check a non-object would pass as a record with every key missing, as find gives end
// on it.
bool JsonField::ExpectObject(const nlohmann::json& j, std::string& error) {
    if (j.is_object()) return true;
    error = "expected an object";
    return false;
}
