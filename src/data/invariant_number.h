#pragma once
#include <string_view>

// Number reading for level strings. Always "." for decimals and "," for groups,
// whatever the device's regional settings; no locale function is involved.
class InvariantNumber {
public:
    // Decimal with optional exponent: white space around, a leading sign,
    // groups and a fraction ("  -1,250.5e-1 ").
    static bool TryParseFloat(std::string_view text, float& value);

    // Whole number in the currency style: white space around, a leading or
    // trailing sign, parentheses for negatives, groups, the currency sign and a
    // decimal point followed only by zeros ("(7)", "7-", "1,000", "7.00").
    static bool TryParseInt(std::string_view text, int& value);

    // The currency style of TryParseInt keeping the fraction; no exponent.
    static bool TryParseDecimal(std::string_view text, float& value);
};
