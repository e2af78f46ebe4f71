#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

// Reads a JSON object kept in a file of the data folder.
class JsonFile {
public:
    // False when there is no file, or when it is not a JSON object: then it is set aside (never
    // overwritten by the next save) and one error line names `what`, the file and where it went.
    static bool ReadObject(const std::string& path, const std::string& what, nlohmann::json& out);
};
