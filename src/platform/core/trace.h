#pragma once
#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// The run's trace: JSON lines {"t","frame","ev",...}. Closed when no sink is set.
class Trace {
public:
    using Json = nlohmann::ordered_json;

    static bool Enabled();
    // Writes one event; fields are appended after t, frame and ev in their own order.
    // Callers that build fields include <nlohmann/json.hpp> themselves.
    static void Emit(const std::string& ev);
    static void Emit(const std::string& ev, const Json& fields);

    static void OpenFile(const std::string& path);  // "-" is standard output
    static void OpenStream(std::ostream* out);       // not owned
    static void Close();

    // Keeps every event in memory as well (tests read them back).
    static void SetCapture(bool on);
    static const std::vector<Json>& Captured();
    static std::vector<Json> Events(const std::string& ev);
    static void ClearCaptured();
};

}  // namespace eng
