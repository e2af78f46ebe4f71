// The level strings' number reader against the standard library's: wherever the text is in
// the plain form both read ("-12.5e3", "42"), they agree to the bit.
#include "data/invariant_number.h"
#include "fuzz_support.h"
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
bool Plain(const std::string& t, bool allowFraction) {
    if (t.empty() || t[0] == '+') return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '-' || (allowFraction && (c == '.' || c == 'e' || c == 'E' || c == '+'))))
            return false;
    return true;
}

void CheckFloat(const std::string& t, bool ours, float value, bool exponent) {
    if (ours && !std::isfinite(value)) FuzzSupport::Fail("a number that is not finite: " + t);
    if (!Plain(t, true) || (!exponent && t.find_first_of("eE") != std::string::npos)) return;
    float ref = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), ref);
    if (end != t.data() + t.size()) return;  // not all of it is a number to the reference
    if (ec == std::errc()) {
        if (!ours) FuzzSupport::Fail("refused what the reference reads: " + t);
        if (std::memcmp(&ref, &value, sizeof ref) != 0) FuzzSupport::Fail("a different value than the reference: " + t);
    } else if (ec == std::errc::result_out_of_range && ours && std::fabs(value) > std::numeric_limits<float>::min()) {
        FuzzSupport::Fail("read a number past the float range: " + t);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string t = FuzzSupport::Text(data, size);
    float f = 0;
    bool okFloat = InvariantNumber::TryParseFloat(t, f);
    CheckFloat(t, okFloat, f, true);
    float d = 0;
    bool okDecimal = InvariantNumber::TryParseDecimal(t, d);
    CheckFloat(t, okDecimal, d, false);

    int i = 0;
    bool okInt = InvariantNumber::TryParseInt(t, i);
    if (Plain(t, false)) {
        int ref = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), ref);
        if (end == t.data() + t.size()) {
            if (ec == std::errc() && (!okInt || i != ref)) FuzzSupport::Fail("a whole number read differently: " + t);
            if (ec == std::errc::result_out_of_range && okInt) FuzzSupport::Fail("read a whole number past int: " + t);
        }
    }
    // A whole number read is also a decimal of the same value.
    if (okInt && (!okDecimal || d != float(i))) FuzzSupport::Fail("a whole number that is not its own decimal: " + t);
    return 0;
}
