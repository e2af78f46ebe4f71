#pragma once
#include <optional>
#include <string>

namespace eng {

// How the local advertisement behaves, for trying every path of the game offline.
enum class AdOutcome {
    Complete,     // plays to the end: reward, then closed
    Skip,         // closes itself early: closed without reward
    Unavailable,  // never ready: every load fails
    Fail,         // loads, but fails to show
};

inline std::optional<AdOutcome> ParseAdOutcome(const std::string& s) {
    if (s == "complete") return AdOutcome::Complete;
    if (s == "skip") return AdOutcome::Skip;
    if (s == "unavailable") return AdOutcome::Unavailable;
    if (s == "fail") return AdOutcome::Fail;
    return std::nullopt;
}

}  // namespace eng
