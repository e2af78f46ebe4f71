/*
 * Sends each message through Write, which remembers it, prints it if allowed and emits it to the
 * trace if one is open. Silencing affects only the printing, so LastLine and the searches still
 * see lines that never reached standard error.
 */
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <cstdio>
#include <deque>

namespace eng {

namespace {
bool quiet = false;
bool verbose = false;
int errors = 0, warnings = 0;
std::deque<std::string> history;
std::string last;

void Write(const char* level, const std::string& msg, bool info = false) {
    last = msg;
    history.push_back(msg);
    if (history.size() > 4096) history.pop_front();
    if (!quiet && (!info || verbose)) std::fprintf(stderr, "[%s] %s\n", level, msg.c_str());
    if (Trace::Enabled()) Trace::Emit("log", {{"level", level}, {"msg", msg}});
}
}  // namespace

void Log::Info(const std::string& msg) { Write("info", msg, true); }
void Log::Warning(const std::string& msg) { ++warnings; Write("warning", msg); }
void Log::Error(const std::string& msg) { ++errors; Write("error", msg); }
void Log::SetQuiet(bool q) { quiet = q; }
void Log::SetVerbose(bool v) { verbose = v; }
int Log::ErrorCount() { return errors; }
int Log::WarningCount() { return warnings; }
const std::string& Log::LastLine() { return last; }
bool Log::Contains(const std::string& f) { return CountContaining(f) > 0; }
int Log::CountContaining(const std::string& f) {
    int n = 0;
    for (auto& l : history) n += l.find(f) != std::string::npos;
    return n;
}
// The error and warning counts are left running.
void Log::ClearHistory() { history.clear(); last.clear(); }

}  // namespace eng
