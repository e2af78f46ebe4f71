/*
 * Tables of texts and the numbers they must read as, for the three readers of InvariantNumber,
 * which have to give the same result whatever the process locale is. The table tests run once
 * under the "C" locale and once under one with a decimal comma, and each row checks both the
 * success flag and the value. A last test, outside the locale pair, checks that a failed read
 * leaves the caller's variable untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "data/invariant_number.h"

namespace {

struct FloatCase {
    std::string text;
    std::optional<float> expected;  // none: must not read
};

struct IntCase {
    std::string text;
    std::optional<int> expected;
};

// Two bytes in UTF-8 but one sign to the reader. The currency styles accept it once, before or
// after the digits, while the plain float style refuses it.
const std::string CURRENCY = "\xC2\xA4";

class InvariantNumberTest : public LocaleTest {};

// Commas between digits are skipped without checking group sizes, so "12,5" is 125 even where the
// locale would make it 12.5. A comma before the first digit or after the point fails. Too small a
// number becomes 0 ("1e-60"), but one past the float range fails ("1e39").
TEST_P(InvariantNumberTest, FloatWithExponentAndGroups) {
    const std::vector<FloatCase> cases = {
        {"12.5", 12.5f},      {"  12.5\t", 12.5f},  {"-3", -3.0f},       {"+3", 3.0f},
        {"1,250.5", 1250.5f}, {"1,2,3", 123.0f},    {"1,,5", 15.0f},     {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},    {"1e+2", 100.0f},     {".5", 0.5f},        {"5.", 5.0f},
        {"007.50", 7.5f},     {"0.1", 0.1f},        {"-0", -0.0f},       {"1e-60", 0.0f},
        {std::string("5\0", 2), 5.0f},
        {"", std::nullopt},   {" ", std::nullopt},  {"abc", std::nullopt}, {"12.5.1", std::nullopt},
        {",5", std::nullopt}, {"1,5.2,0", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt},
        {"- 5", std::nullopt}, {"5-", std::nullopt}, {"(5)", std::nullopt}, {CURRENCY + "5", std::nullopt},
        {"1 000", std::nullopt}, {"0x10", std::nullopt}, {"1e39", std::nullopt}, {"Infinity", std::nullopt},
        {"NaN", std::nullopt}, {".", std::nullopt},  {"12,5", 125.0f},
    };
    for (const FloatCase& c : cases) {
        float value = 99.0f;
        bool ok = InvariantNumber::TryParseFloat(c.text, value);
        EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
        if (ok && c.expected) {
            EXPECT_EQ(value, *c.expected) << '"' << c.text << '"';
            // -0.0f equals 0.0f, so the comparison above would miss a lost minus sign on "-0".
            EXPECT_EQ(std::signbit(value), std::signbit(*c.expected)) << '"' << c.text << '"';
        }
    }
}

// A minus may lead, trail or be written as parentheses, but only one of these at a time: "(7)" is
// -7, while "-(7)" and "-7-" fail. Decimals pass only when they are all zero, so "7.000" is 7 and
// "7.5" fails instead of being rounded. Both ends of the int range read, and one past the top
// fails.
TEST_P(InvariantNumberTest, WholeNumberInCurrencyStyle) {
    const std::vector<IntCase> cases = {
        {"3", 3},
        {" +3 ", 3},
        {"7.0", 7},
        {"7.000", 7},
        {"70", 70},
        {"(7)", -7},
        {"7-", -7},
        {"-7", -7},
        {"1,000", 1000},
        {CURRENCY + "7", 7},
        {"7" + CURRENCY, 7},
        {"-" + CURRENCY + " 7", -7},
        {"0.0", 0},
        {"-0", 0},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"7.5", std::nullopt},
        {"0.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"1e3", std::nullopt},
        {"(7", std::nullopt},
        {"7)", std::nullopt},
        {"( 7)", std::nullopt},
        {"-(7)", std::nullopt},
        {"--7", std::nullopt},
        {"-7-", std::nullopt},
        {CURRENCY + CURRENCY + "7", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"4 2", std::nullopt},
    };
    for (const IntCase& c : cases) {
        int value = 99;
        bool ok = InvariantNumber::TryParseInt(c.text, value);
        EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
        if (ok && c.expected) {
            EXPECT_EQ(value, *c.expected) << '"' << c.text << '"';
        }
    }
}

// Signs, parentheses and the currency sign work as for whole numbers, and fractions are kept. An
// exponent is refused here, though the float reader takes "1e3" as 1000.
TEST_P(InvariantNumberTest, DecimalInCurrencyStyleWithoutExponent) {
    const std::vector<FloatCase> cases = {
        {"3.5", 3.5f},         {"(3)", -3.0f},      {"3-", -3.0f},      {"+3", 3.0f},
        {"1,000.5", 1000.5f},  {" 2 ", 2.0f},       {CURRENCY + "1.5", 1.5f}, {"(0.25)", -0.25f},
        {"1e3", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt},  {"1.2.3", std::nullopt},
        {"3.5)", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        float value = 99.0f;
        bool ok = InvariantNumber::TryParseDecimal(c.text, value);
        EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
        if (ok && c.expected) {
            EXPECT_EQ(value, *c.expected) << '"' << c.text << '"';
        }
    }
}

TEST(InvariantNumberContract, FailedReadLeavesValueAlone) {
    // Values other than 0, so that a reader clearing its output on failure would be noticed.
    float f = 4.0f;
    int i = 4;
    EXPECT_FALSE(InvariantNumber::TryParseFloat("oops", f));
    EXPECT_FALSE(InvariantNumber::TryParseInt("7.5", i));
    EXPECT_FALSE(InvariantNumber::TryParseDecimal("", f));
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(i, 4);
}

// Bool() supplies false and true, which LocaleName turns into the suffixes "CLocale" and
// "CommaLocale". Where no comma locale is installed, the second half is skipped and not failed.
INSTANTIATE_TEST_SUITE_P(Locales, InvariantNumberTest, ::testing::Bool(), LocaleName);

}  // namespace
