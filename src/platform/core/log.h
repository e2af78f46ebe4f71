#pragma once
#include <string>

namespace eng {

// Engine log: every line goes into the trace when one is open; warnings and errors also go to
// standard error, info lines only when asked (--verbose), so a start is quiet.
class Log {
public:
    static void Info(const std::string& msg);
    static void Warning(const std::string& msg);
    static void Error(const std::string& msg);

    // Tests silence standard error and can read the last lines back.
    static void SetQuiet(bool quiet);
    static void SetVerbose(bool verbose);  // info lines on standard error too
    static int ErrorCount();
    static int WarningCount();
    static const std::string& LastLine();
    static bool Contains(const std::string& fragment);  // in lines since ClearHistory
    static int CountContaining(const std::string& fragment);
    static void ClearHistory();
};

}  // namespace eng
