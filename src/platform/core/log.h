#pragma once
#include <string>

namespace eng {

// Engine log: every line goes to standard error and, when a trace is open, into it.
class Log {
public:
    static void Info(const std::string& msg);
    static void Warning(const std::string& msg);
    static void Error(const std::string& msg);

    // Tests silence standard error and can read the last lines back.
    static void SetQuiet(bool quiet);
    static int ErrorCount();
    static int WarningCount();
    static const std::string& LastLine();
    static bool Contains(const std::string& fragment);  // in lines since ClearHistory
    static int CountContaining(const std::string& fragment);
    static void ClearHistory();
};

}  // namespace eng
