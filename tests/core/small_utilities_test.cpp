/*
 * Pins down how typed values are read from string maps: text, booleans, integers, doubles and
 * decimals. Each lookup passes a default, which comes back when the key is missing or the text
 * does not parse. The tables therefore use a default that no valid row produces, so a rejected
 * text cannot be mistaken for a parsed one. The double cases also run under a global locale with a
 * decimal comma, to prove that parsing ignores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <map>
#include <string>
#include <unordered_map>

#include "core/ParsingUtility.h"

using namespace Korv;

namespace {

using TextMap = std::map<std::string, std::string>;

// A device language that writes "1,5" for one and a half.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Grouping is given as byte values, not digits: a single byte of value 3 means groups of
    // three.
    std::string do_grouping() const override { return "\3"; }
};

class ScopedGlobalLocale {
public:
    // Setting the global locale returns the one it replaces, so saving and installing are a single
    // step. The destructor puts it back even when a test returns early.
    explicit ScopedGlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
    ~ScopedGlobalLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

}  // namespace

TEST(ParsingUtility, TextAndBool) {
    const TextMap map{{"s", "hello"}, {"empty", ""}, {"t", "True"}, {"f", " fALSE\t"}, {"yes", "yes"}, {"one", "1"}};
    EXPECT_EQ(ParsingUtility::Get(map, "s", "x"), "hello");
    EXPECT_EQ(ParsingUtility::Get(map, "empty", "x"), "");
    EXPECT_EQ(ParsingUtility::Get(map, "missing", std::string("x")), "x");
    // Case and surrounding white space are ignored for booleans, while "1" further down does not
    // count as true.
    EXPECT_TRUE(ParsingUtility::Get(map, "t", false));
    EXPECT_FALSE(ParsingUtility::Get(map, "f", true));
    EXPECT_TRUE(ParsingUtility::Get(map, "yes", true));
    EXPECT_FALSE(ParsingUtility::Get(map, "one", false));
    EXPECT_TRUE(ParsingUtility::Get(map, "missing", true));
}

TEST(ParsingUtility, Integers) {
    struct Case {
        const char* text;
        int32_t asInt;  // with default -1
        int64_t asLong; // with default -1
    };
    const Case cases[] = {
        {"42", 42, 42},
        {" -7 ", -7, -7},
        {"+3", 3, 3},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", INT32_MIN, -2147483648LL},
        {"2147483648", -1, 2147483648LL},
        {"9223372036854775807", -1, INT64_MAX},
        {"-9223372036854775808", -1, INT64_MIN},
        {"9223372036854775808", -1, -1},
        {"1.5", -1, -1},
        {"1,000", -1, -1},
        {"1 2", -1, -1},
        {"", -1, -1},
        {"-", -1, -1},
        {"0x10", -1, -1},
    };
    // Both widths read the same text, which shows where they part: 2147483648 is one too large for
    // 32 bits and gives the default -1, but fits in 64 bits.
    for (const Case& c : cases) {
        const TextMap map{{"k", c.text}};
        EXPECT_EQ(ParsingUtility::Get(map, "k", int32_t{-1}), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(ParsingUtility::Get(map, "k", int64_t{-1}), c.asLong) << '"' << c.text << '"';
    }
    const std::unordered_map<std::string, std::string> other{{"k", "5"}};
    // A plain int default and an unordered map work as well, so the lookup is not tied to one map
    // type.
    EXPECT_EQ(ParsingUtility::Get(other, "k", 0), 5);
    EXPECT_EQ(ParsingUtility::Get(other, "missing", 9), 9);
}

TEST(ParsingUtility, DoublesAreInvariantWhateverTheDeviceLanguage) {
    // The locale object takes ownership of the facet made with new, so nothing deletes it here.
    ScopedGlobalLocale commaDevice(std::locale(std::locale::classic(), new CommaDecimal));
    struct Case {
        const char* text;
        double expected;  // with default -99
    };
    const Case cases[] = {
        {"1.5", 1.5},
        {" 2 ", 2.0},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"+1e3", 1000.0},
        {"2.5E-2", 0.025},
        {"1,234.5", 1234.5},
        {"1,5", 15.0},  // ',' groups digits; it is never a decimal point
        {"1e-400", 0.0},
        {"1e400", -99},
        {",5", -99},
        {"1.5,0", -99},
        {"1.2.3", -99},
        {"1e", -99},
        {"e5", -99},
        {"1.5x", -99},
        {"", -99},
        {"abc", -99},
        {"-Infinity", -INFINITY},
        {"Infinity", INFINITY},
    };
    for (const Case& c : cases) {
        const TextMap map{{"k", c.text}};
        // Compared exactly, without a tolerance. Underflow gives zero (1e-400), whereas overflow
        // gives the default (1e400).
        EXPECT_EQ(ParsingUtility::Get(map, "k", -99.0), c.expected) << '"' << c.text << '"';
    }
    // NaN is unequal to itself, so it cannot be a row in the table above.
    EXPECT_TRUE(std::isnan(ParsingUtility::Get(TextMap{{"k", "NaN"}}, "k", 0.0)));
}

TEST(ParsingUtility, Decimals) {
    struct Case {
        const char* text;
        const char* expected;  // Decimal text, default "-1"
    };
    const Case cases[] = {
        {"1.50", "1.50"},
        {" 1,000.25 ", "1000.25"},
        {"5-", "-5"},
        {"-0.001", "-0.001"},
        {"1e3", "-1"},
        {"abc", "-1"},
        {"", "-1"},
    };
    for (const Case& c : cases) {
        const TextMap map{{"k", c.text}};
        // Comparing the text instead of the value also checks the scale: "1.50" must keep its
        // final zero.
        EXPECT_EQ(ParsingUtility::Get(map, "k", Decimal::MinusOne).ToString(), c.expected) << '"' << c.text << '"';
    }
}
