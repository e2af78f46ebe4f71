#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Reads a JSON text asset holding an array of records. T provides
// bool ReadJson(const nlohmann::json&, std::string& error).
class JsonList {
public:
    // On failure `out` is left untouched and `error` tells where the text went wrong.
    template <class T>
    static bool Parse(const std::string& text, std::vector<T>& out, std::string& error) {
        nlohmann::json root;
        if (!ParseText(text, root, error)) return false;
        if (!root.is_array()) {
            error = "expected an array of records";
            return false;
        }
        std::vector<T> records;
        records.reserve(root.size());
        for (size_t i = 0; i < root.size(); ++i) {
            T record;
            std::string why;
            if (!record.ReadJson(root[i], why)) {
                error = "entry " + std::to_string(i) + ": " + why;
                return false;
            }
            records.push_back(std::move(record));
        }
        out = std::move(records);
        return true;
    }

    // The parser's message names the byte, line and column of a syntax error. A number past
    // the double range is an error too, not an abort.
    static bool ParseText(const std::string& text, nlohmann::json& root, std::string& error) {
        try {
            root = nlohmann::json::parse(text);
            return true;
        } catch (const nlohmann::json::exception& e) {
            error = e.what();
            return false;
        }
    }
};
