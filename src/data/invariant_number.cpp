#include "data/invariant_number.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace {

constexpr std::string_view CURRENCY_SIGN = "\xC2\xA4";  // U+00A4, the neutral currency sign

enum Style : unsigned {
    LEADING_WHITE = 1u << 0,
    TRAILING_WHITE = 1u << 1,
    LEADING_SIGN = 1u << 2,
    TRAILING_SIGN = 1u << 3,
    PARENTHESES = 1u << 4,
    DECIMAL_POINT = 1u << 5,
    THOUSANDS = 1u << 6,
    EXPONENT = 1u << 7,
    CURRENCY = 1u << 8,
};

constexpr unsigned FLOAT_STYLE = LEADING_WHITE | TRAILING_WHITE | LEADING_SIGN | DECIMAL_POINT | EXPONENT | THOUSANDS;
constexpr unsigned CURRENCY_STYLE =
    LEADING_WHITE | TRAILING_WHITE | LEADING_SIGN | TRAILING_SIGN | PARENTHESES | DECIMAL_POINT | THOUSANDS | CURRENCY;

// A scanned number: value = 0.digits × 10^scale, digits without leading zeros.
struct Scanned {
    bool negative = false;
    bool sawDecimalPoint = false;
    std::string digits;
    long scale = 0;
};

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
public:
    explicit Scanner(std::string_view input) : text(input) {}

    bool Scan(unsigned style, Scanned& out) {
        constexpr unsigned SIGN = 1, PARENS = 2, DIGITS = 4, NON_ZERO = 8, DECIMAL = 16, CURRENCY_SEEN = 32;
        unsigned state = 0;
        bool currencyOpen = (style & CURRENCY) != 0;

        // Leading part: white space, one sign or "(", one currency sign. White space
        // after a sign is only allowed once a currency sign has been seen.
        while (pos < text.size()) {
            char c = text[pos];
            bool whiteOk = (style & LEADING_WHITE) && !((state & SIGN) && !(state & CURRENCY_SEEN));
            if (IsWhite(c) && whiteOk) {
                ++pos;
            } else if ((style & LEADING_SIGN) && !(state & SIGN) && (c == '+' || c == '-')) {
                state |= SIGN;
                out.negative = c == '-';
                ++pos;
            } else if (c == '(' && (style & PARENTHESES) && !(state & SIGN)) {
                state |= SIGN | PARENS;
                out.negative = true;
                ++pos;
            } else if (currencyOpen && Match(CURRENCY_SIGN)) {
                state |= CURRENCY_SEEN;
                currencyOpen = false;
            } else {
                break;
            }
        }

        // Digits, at most one decimal point, and group separators between integer digits.
        while (pos < text.size()) {
            char c = text[pos];
            if (IsDigit(c)) {
                state |= DIGITS;
                if (c != '0' || (state & NON_ZERO)) {
                    out.digits.push_back(c);
                    if (!(state & DECIMAL)) ++out.scale;
                    state |= NON_ZERO;
                } else if (state & DECIMAL) {
                    --out.scale;
                }
            } else if (c == '.' && (style & DECIMAL_POINT) && !(state & DECIMAL)) {
                state |= DECIMAL;
            } else if (c == ',' && (style & THOUSANDS) && (state & DIGITS) && !(state & DECIMAL)) {
                // Group sizes are not checked: "1,2,3" is 123.
            } else {
                break;
            }
            ++pos;
        }
        if (!(state & DIGITS)) return false;
        out.sawDecimalPoint = (state & DECIMAL) != 0;

        if ((style & EXPONENT) && pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
            size_t back = pos;
            ++pos;
            bool negativeExponent = false;
            if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                negativeExponent = text[pos] == '-';
                ++pos;
            }
            if (pos < text.size() && IsDigit(text[pos])) {
                long exponent = 0;
                while (pos < text.size() && IsDigit(text[pos])) {
                    // Far past any float's range; keep reading digits without overflowing.
                    if (exponent <= 1000) exponent = exponent * 10 + (text[pos] - '0');
                    else exponent = 9999;
                    ++pos;
                }
                out.scale += negativeExponent ? -exponent : exponent;
            } else {
                pos = back;  // "1e" is not an exponent; the "e" then fails below
            }
        }

        // Trailing part: white space, a sign if none came before, ")" closing "(",
        // the currency sign if not used yet.
        while (pos < text.size()) {
            char c = text[pos];
            if (IsWhite(c) && (style & TRAILING_WHITE)) {
                ++pos;
            } else if ((style & TRAILING_SIGN) && !(state & SIGN) && (c == '+' || c == '-')) {
                state |= SIGN;
                out.negative = c == '-';
                ++pos;
            } else if (c == ')' && (state & PARENS)) {
                state &= ~PARENS;
                ++pos;
            } else if (currencyOpen && Match(CURRENCY_SIGN)) {
                currencyOpen = false;
            } else {
                break;
            }
        }
        if (state & PARENS) return false;
        // Trailing NUL characters are tolerated, anything else is not.
        for (; pos < text.size(); ++pos) {
            if (text[pos] != '\0') return false;
        }
        if (!(state & NON_ZERO)) out.scale = 0;
        return true;
    }

private:
    bool Match(std::string_view token) {
        if (text.substr(pos, token.size()) != token) return false;
        pos += token.size();
        return true;
    }

    std::string_view text;
    size_t pos = 0;
};

// from_chars for floating point where the library has it. The browser's libc++ has only the
// integer kinds: there the C library reads the canonical text, which has no locale in the browser
// and rounds correctly, and its range errors are mapped to from_chars's.
template <typename T>
std::from_chars_result FromChars(const std::string& text, T& out) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(text.data(), text.data() + text.size(), out);
#else
    char* end = nullptr;
    errno = 0;
    T v = std::is_same_v<T, float> ? T(std::strtof(text.c_str(), &end)) : T(std::strtod(text.c_str(), &end));
    std::from_chars_result r{end, std::errc()};
    if (end == text.c_str()) r.ec = std::errc::invalid_argument;
    else if (errno == ERANGE) r.ec = std::errc::result_out_of_range;
    else out = v;
    return r;
#endif
}

bool ToFloat(const Scanned& n, float& value) {
    if (n.digits.empty()) {
        value = n.negative ? -0.0f : 0.0f;
        return true;
    }
    // Far outside the float range either way; spare from_chars the huge exponents.
    if (n.scale > 60) return false;
    if (n.scale < -80) {
        value = n.negative ? -0.0f : 0.0f;
        return true;
    }
    std::string canonical = "0." + n.digits + "e" + std::to_string(n.scale);
    float parsed = 0.0f;
    auto [end, ec] = FromChars(canonical, parsed);
    if (ec == std::errc::result_out_of_range) {
        // Either past the largest float (unreadable) or below the smallest (rounds to 0).
        double wide = 0.0;
        auto [wideEnd, wideEc] = FromChars(canonical, wide);
        if (wideEc != std::errc() || std::fabs(wide) > 1.0) return false;
        parsed = static_cast<float>(wide);
    } else if (ec != std::errc() || end != canonical.data() + canonical.size()) {
        return false;
    }
    if (!std::isfinite(parsed)) return false;
    value = n.negative ? -parsed : parsed;
    return true;
}

}  // namespace

bool InvariantNumber::TryParseFloat(std::string_view text, float& value) {
    Scanned n;
    return Scanner(text).Scan(FLOAT_STYLE, n) && ToFloat(n, value);
}

bool InvariantNumber::TryParseDecimal(std::string_view text, float& value) {
    Scanned n;
    return Scanner(text).Scan(CURRENCY_STYLE, n) && ToFloat(n, value);
}

bool InvariantNumber::TryParseInt(std::string_view text, int& value) {
    Scanned n;
    if (!Scanner(text).Scan(CURRENCY_STYLE, n)) return false;
    // Trailing zeros of the digits carry no information once the scale is known.
    size_t significant = n.digits.find_last_not_of('0');
    significant = significant == std::string::npos ? 0 : significant + 1;
    if (n.scale < static_cast<long>(significant)) return false;  // a non-zero fraction
    if (n.scale > 10) return false;
    std::int64_t magnitude = 0;
    for (long i = 0; i < n.scale; ++i) {
        magnitude = magnitude * 10 + (i < static_cast<long>(significant) ? n.digits[i] - '0' : 0);
    }
    std::int64_t signedValue = n.negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(signedValue);
    return true;
}
