#include "platform/core/json_file.h"
#include "platform/core/atomic_file.h"
#include "platform/core/log.h"
#include <nlohmann/json.hpp>
#include <fstream>
#include <sstream>

bool JsonFile::ReadObject(const std::string& path, const std::string& what, nlohmann::json& out) {
    std::stringstream ss;
    {
        std::ifstream in(path);
        if (!in) return false;
        ss << in.rdbuf();
    }  // closed before any rename
    out = nlohmann::json::parse(ss.str(), nullptr, false);
    if (out.is_object()) return true;
    std::string aside = AtomicFile::SetAside(path);
    Log::Error(what + " " + path + " is not a JSON object; " +
               (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside));
    return false;
}
