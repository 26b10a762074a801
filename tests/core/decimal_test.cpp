/*
 * Checks the decimal type against tables of expected text: arithmetic, overflow, rounding,
 * conversion to and from binary floating point and integers, parsing, ordering, hashing and the
 * 16-byte stored form. Operands mostly enter as strings through Decimal::Parse, and results are
 * mostly compared through ToString, because equality ignores scale and would let 1.5 pass for
 * 1.50. Parsing and formatting therefore sit underneath most other checks, and a change in either
 * can fail tests that seem unrelated. The tests share no mutable state, so their order does not
 * matter.
 */
#include "core/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

using Korv::Decimal;
using Korv::MidpointRounding;

namespace {

// Parse throws on malformed or too large text, so a mistyped literal fails the test instead of
// becoming another value.
Decimal D(const char* text) { return Decimal::Parse(text); }

// Operands are text because a binary literal could not carry 28 digits or tell 1.0 from 1.00.
struct BinaryCase {
    const char* a;
    char op;
    const char* b;
    const char* expected;  // text keeps the scale the runtime gives
};

// Remainder is the default branch, so a mistyped operator in a table row would be computed as %
// rather than rejected.
Decimal Apply(const Decimal& a, char op, const Decimal& b) {
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        default: return a % b;
    }
}

}  // namespace

TEST(Decimal, ArithmeticKeepsTheRuntimeScaleAndRounding) {
    // A result holds a 96-bit coefficient and at most 28 decimals, and what does not fit is
    // rounded half-even. For example 0.0000000000000000000000000003 * 0.5 is 1.5 units of the last
    // place and goes to 2, while 0.0000000000000000000000000001 * 0.5 is half a unit and goes to
    // 0. In the wide rows the size of the whole part decides how many decimals survive:
    // 6873147335879078927586890377 less 651195904097569.85416383957260 keeps just one, giving
    // 6873147335878427731682792807.1.
    const BinaryCase cases[] = {
        // division: as many digits as fit, rounded half-even; exact results
        // lose the zeros the scaling added but keep the natural scale
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"10", '/', "3", "3.3333333333333333333333333333"},
        {"100", '/', "3", "33.333333333333333333333333333"},
        {"1", '/', "7", "0.1428571428571428571428571429"},
        {"1", '/', "4", "0.25"},
        {"1", '/', "8", "0.125"},
        {"1.00", '/', "1", "1.00"},
        {"2.00", '/', "4", "0.50"},
        {"4", '/', "0.20", "20"},
        {"5", '/', "2.0", "2.5"},
        {"-7", '/', "2", "-3.5"},
        {"0.00", '/', "5", "0.00"},
        {"79228162514264337593543950335", '/', "10", "7922816251426433759354395033.5"},
        {"79228162514264337593543950335", '/', "79228162514264337593543950335", "1"},
        {"1", '/', "79228162514264337593543950335", "0.0000000000000000000000000000"},
        // multiplication: scales add, no trailing zeros removed
        {"1.0", '*', "1.00", "1.000"},
        {"0.1", '*', "0.1", "0.01"},
        {"1.1", '*', "1.1", "1.21"},
        {"0.5", '*', "-0.5", "-0.25"},
        {"0.3333333333333333333333333333", '*', "3", "0.9999999999999999999999999999"},
        {"0.0000000000000000000000000001", '*', "0.1", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
        {"79228162514264337593543950335", '*', "1.0", "79228162514264337593543950335"},
        {"1.5", '*', "2", "3.0"},
        // addition and subtraction: the finer scale
        {"1.5", '+', "1.50", "3.00"},
        {"0.1", '+', "0.2", "0.3"},
        {"1", '-', "0.001", "0.999"},
        {"-1", '+', "1", "0"},
        {"0.5", '-', "0.75", "-0.25"},
        {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
        {"10000000000000000000000000000", '+', "0.0000000000000000000000000001", "10000000000000000000000000000"},
        // remainder: sign of the dividend, the finer scale; a smaller dividend unchanged
        {"5.5", '%', "2", "1.5"},
        {"-5.5", '%', "2", "-1.5"},
        {"5", '%', "2.00", "1.00"},
        {"1.5", '%', "2.00", "1.5"},
        {"10", '%', "3", "1"},
        {"4", '%', "2", "0"},
        {"2.00", '%', "2", "0.00"},
        {"79228162514264337593543950335", '%', "0.0000000000000000000000000011", "0.0000000000000000000000000008"},
        {"79228162514264337593543950335", '%', "0.0000000000000000000000000007", "0.0000000000000000000000000000"},
        // wide operands through the 192-bit paths (exact references)
        {"-0.58122908374835613157", '*', "4617322335053989699487799093.0", "-2683722030174250669397502175.1"},
        {"0.0094650323161", '*', "-0.0605979998170", "-0.00057356202655892688615370"},
        {"176868130.73790787375139486756", '*', "0.000000000000075643", "0.0000133788360134075652941768"},
        {"248893030842043.99250933985407", '*', "-492.0595440023126109718620505", "-122470191261489695.73603049500"},
        {"631.711757120", '*', "4.5173017664999451937", "2853.6326363569603306959257541"},
        {"-0.0000000067101", '*', "-7255602.8918881613142", "0.04868582096485875123441342"},
        {"0.000000000000073149", '+', "4.9719423842462614083", "4.9719423842463345573"},
        {"18538596654824803733.22117842", '+', "0.00000000000000000007953", "18538596654824803733.221178420"},
        {"-651195904097569.85416383957260", '+', "6873147335879078927586890377", "6873147335878427731682792807.1"},
        {"8897073044240089.653025241576", '+', "0.000000000000000475965182682", "8897073044240089.653025241576"},
        {"1852225.7816256552125", '+', "7551219726731070133450753.5634", "7551219726731070135302979.3450"},
        {"0.00000000000000063115", '/', "-4819329.68203", "-0.0000000000000000000001309622"},
        {"-18482311.284853901431773278", '/', "-0.0000000000000047660", "3877950332533340627732.5383970"},
        {"41495426.6653", '/', "-62057861962888312.848", "-0.0000000006686570460663790046"},
        {"9229872189441.911650051160795", '/', "18.890", "488611550526.30553997094551588"},
        {"9524690733828.934255", '/', "546727866141.81557281857720118", "17.421264441930471601284210924"},
        {"0.000567794324274", '/', "-0.0000000000000000000003662", "-1550503343184052430.3659202622"},
    };
    for (const auto& c : cases) {
        // Starting from std::string makes + join text; the raw pointers and the char alone would
        // not concatenate.
        SCOPED_TRACE(std::string(c.a) + " " + c.op + " " + c.b);
        Decimal r = Apply(D(c.a), c.op, D(c.b));
        // The text comparison is the strict one, as it also pins the scale; the value comparison
        // after it would accept 3 for 3.0.
        EXPECT_EQ(r.ToString(), c.expected);
        EXPECT_EQ(r, D(c.expected));
    }
}

TEST(Decimal, OverflowAndDivisionByZeroRaise) {
    const Decimal max = Decimal::MaxValue;
    EXPECT_THROW(max + 1, Korv::OverflowError);
    // The sum ends in 335.5, a tie with an odd last digit, so half-even goes up to 336, one past
    // the maximum. Adding 0.4 rounds down and fits, as the arithmetic table shows.
    EXPECT_THROW(max + D("0.5"), Korv::OverflowError);  // rounds up past the maximum
    EXPECT_THROW(Decimal::MinValue - 1, Korv::OverflowError);
    EXPECT_THROW(max * 2, Korv::OverflowError);
    EXPECT_THROW(max / D("0.1"), Korv::OverflowError);
    // The division runs first and fits, giving 10 to the power 28, so the overflow comes from the
    // multiplication by max.
    EXPECT_THROW(D("1") / D("0.0000000000000000000000000001") * max, Korv::OverflowError);
    EXPECT_THROW(D("1") / Decimal::Zero, Korv::DivideByZeroError);
    // A zero written with decimals still counts as a zero divisor.
    EXPECT_THROW(D("1") % D("0.00"), Korv::DivideByZeroError);
    EXPECT_NO_THROW(max - 1);
    // Code that catches std::overflow_error also catches this type. The extra parentheses keep the
    // comma between the template arguments from splitting the macro argument.
    EXPECT_TRUE((std::is_base_of_v<std::overflow_error, Korv::OverflowError>));
}

TEST(Decimal, RoundingModes) {
    struct Case {
        const char* value;
        int decimals;
        MidpointRounding mode;
        const char* expected;
    };
    // Modes differ only on exact ties: 2.345 to two decimals gives 2.34 with ToEven and 2.35 with
    // AwayFromZero, but 2.3451 is past the midpoint and gives 2.35 even with ToEven. Asking for
    // more decimals than the value has leaves it alone, so 1.2 to three decimals stays 1.2 and is
    // not padded.
    const Case cases[] = {
        {"2.5", 0, MidpointRounding::ToEven, "2"},
        {"3.5", 0, MidpointRounding::ToEven, "4"},
        {"-2.5", 0, MidpointRounding::ToEven, "-2"},
        {"-2.5", 0, MidpointRounding::AwayFromZero, "-3"},
        {"2.5", 0, MidpointRounding::AwayFromZero, "3"},
        {"2.345", 2, MidpointRounding::ToEven, "2.34"},
        {"2.355", 2, MidpointRounding::ToEven, "2.36"},
        {"2.345", 2, MidpointRounding::AwayFromZero, "2.35"},
        {"2.3451", 2, MidpointRounding::ToEven, "2.35"},
        {"1.2", 3, MidpointRounding::ToEven, "1.2"},
        {"1.000", 1, MidpointRounding::ToEven, "1.0"},
        {"0.4", 0, MidpointRounding::AwayFromZero, "0"},
        {"7.9228162514264337593543950335", 27, MidpointRounding::ToEven, "7.922816251426433759354395034"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, c.mode).ToString(), c.expected);
    }
    // Valid decimals run from 0 to 28, and one step outside either end is refused.
    EXPECT_THROW(Decimal::Round(D("1"), 29), std::out_of_range);
    EXPECT_THROW(Decimal::Round(D("1"), -1), std::out_of_range);

    struct IntCase {
        const char* value;
        const char* floor;
        const char* ceiling;
        const char* truncate;
    };
    // Negative values separate the three functions: -1.2 has floor -2, but ceiling and truncation
    // -1. The results drop the scale, so 2.000 becomes 2, and the ceiling of -0.5 prints as 0
    // without a sign.
    const IntCase ints[] = {
        {"1.50", "1", "2", "1"},
        {"-0.5", "-1", "0", "0"},
        {"-1.2", "-2", "-1", "-1"},
        {"3", "3", "3", "3"},
        {"2.000", "2", "2", "2"},
        {"79228162514264337593543950335", "79228162514264337593543950335", "79228162514264337593543950335",
         "79228162514264337593543950335"},
        {"-7.9228162514264337593543950335", "-8", "-7", "-7"},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Decimal::Floor(D(c.value)).ToString(), c.floor);
        EXPECT_EQ(Decimal::Ceiling(D(c.value)).ToString(), c.ceiling);
        EXPECT_EQ(Decimal::Truncate(D(c.value)).ToString(), c.truncate);
    }
}

TEST(Decimal, FloatingPointConversionsKeepTheRealPrecision) {
    struct FloatCase {
        float value;
        const char* expected;
    };
    // A float is rounded to seven significant digits before it becomes a decimal, which hides its
    // binary noise: 16777216 becomes 16777220 and one third becomes 0.3333333. Values too small
    // for 28 decimals turn into 0 without an error.
    const FloatCase floats[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {123456789.0f, "123456800"},
        {16777216.0f, "16777220"},
        {-2.5f, "-2.5"},
        {1e-10f, "0.0000000001"},
        {0.0f, "0"},
        {1e-30f, "0"},
        {100.0f, "100"},
        {1.1f, "1.1"},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.expected);
    }
    struct DoubleCase {
        double value;
        const char* expected;
    };
    // Doubles keep fifteen significant digits, so 0.1 + 0.2, which is slightly above 0.3 in
    // binary, comes out as 0.3, and 123456789012345678 becomes 123456789012346000. Trailing zeros
    // from that rounding are not kept as scale: 1.0 gives 1.
    const DoubleCase doubles[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345678.0, "123456789012346000"},
        {1e20, "100000000000000000000"},
        {1e28, "10000000000000000000000000000"},
        {1e-20, "0.00000000000000000001"},
        {1e-28, "0.0000000000000000000000000001"},
        {5e-29, "0"},
        {-1234.5678, "-1234.5678"},
        {1.0, "1"},
        {0.0, "0"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.expected);
    }
    // The maximum is about 7.92e28, so 8e28 is just out of range. NaN and infinity have no decimal
    // form and raise the same error type.
    EXPECT_THROW(Decimal::FromDouble(8e28), Korv::OverflowError);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), Korv::OverflowError);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), Korv::OverflowError);
    EXPECT_THROW(Decimal::FromFloat(3.4e38f), Korv::OverflowError);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), Korv::OverflowError);

    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-1234.5678").ToDouble(), -1234.5678);
    // The quotient was already rounded to 28 digits, so this check allows a few units in the last
    // place where the others demand the exact double.
    EXPECT_DOUBLE_EQ((D("1") / D("3")).ToDouble(), 1.0 / 3.0);
    EXPECT_EQ(D("0.1").ToFloat(), 0.1f);
    // MaxValue is 2^96 - 1, which needs more bits than a double's significand has; the expected
    // number is the nearest double, 2^96.
    EXPECT_EQ(Decimal::MaxValue.ToDouble(), 7.922816251426434e28);
}

TEST(Decimal, IntegerConversionsTruncateAndCheckRange) {
    EXPECT_EQ(D("1.9").ToInt64(), 1);
    EXPECT_EQ(D("-1.9").ToInt64(), -1);
    // The fraction is cut off before the range check, so values up to a whole unit beyond the
    // limit still convert, on the negative side too.
    EXPECT_EQ(D("9223372036854775807.5").ToInt64(), INT64_MAX);
    EXPECT_EQ(D("-9223372036854775808.9").ToInt64(), INT64_MIN);
    EXPECT_THROW(D("9223372036854775808").ToInt64(), Korv::OverflowError);
    EXPECT_THROW(Decimal::MaxValue.ToInt64(), Korv::OverflowError);
    EXPECT_EQ(D("-2147483648").ToInt32(), INT32_MIN);
    EXPECT_THROW(D("2147483648").ToInt32(), Korv::OverflowError);
    // Truncation gives zero, which an unsigned result can hold, so the minus sign alone is no
    // reason to throw.
    EXPECT_EQ(D("-0.5").ToUInt64(), 0u);
    EXPECT_THROW(D("-1").ToUInt64(), Korv::OverflowError);

    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so a plain negation in
    // the constructor would overflow.
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(-5).ToString(), "-5");
    EXPECT_EQ((Decimal(2) * 3 + 1).ToString(), "7");
    EXPECT_EQ((1 + Decimal(2)).ToString(), "3");
}

TEST(Decimal, TextFormsRoundTripInTheInvariantCulture) {
    struct Case {
        const char* text;
        const char* expected;  // nullptr: rejected
    };
    // Grouping commas, outer spaces and one sign on either side are accepted; exponents, inner
    // spaces and two signs are not. Digits past the 28th decimal are rounded half-even. In
    // 7.92281625142643375935439503355 rounding to 28 decimals would give a coefficient one past
    // the 96-bit limit, so another decimal is dropped and the text ends in 034.
    const Case cases[] = {
        {"-12.340", "-12.340"},
        {"1.50", "1.50"},
        {"0", "0"},
        {"-0", "0"},
        {"-0.00", "0.00"},
        {"007.5", "7.5"},
        {" 1,000.5 ", "1000.5"},
        {"5-", "-5"},
        {"+5", "5"},
        {"1.", "1"},
        {".5", "0.5"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"0.00000000000000000000000000001", "0.0000000000000000000000000000"},
        {"0.33333333333333333333333333335", "0.3333333333333333333333333334"},
        {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
        {"7.92281625142643375935439503355", "7.922816251426433759354395034"},
        {"", nullptr},
        {"   ", nullptr},
        {"abc", nullptr},
        {"1e5", nullptr},
        {"1.2.3", nullptr},
        {"--1", nullptr},
        {"-1-", nullptr},
        {",5", nullptr},
        {".", nullptr},
        {"1 2", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Decimal::TryParse(c.text);
        if (c.expected == nullptr) {
            EXPECT_FALSE(parsed.has_value());
            EXPECT_THROW(Decimal::Parse(c.text), std::invalid_argument);
        } else {
            // ASSERT leaves the test here on failure, so the empty optional is not dereferenced
            // below.
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->ToString(), c.expected);
        }
    }
    // Well-formed text that is too large raises OverflowError, not the invalid_argument used for
    // malformed text. TryParse reports it by returning false.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), Korv::OverflowError);
    EXPECT_THROW(Decimal::Parse("100000000000000000000000000000"), Korv::OverflowError);
    Decimal out = 7;
    EXPECT_FALSE(Decimal::TryParse("79228162514264337593543950336", out));
    EXPECT_EQ(out, 7);  // untouched on failure
}

TEST(Decimal, EqualityOrderAndHashIgnoreScaleAndZeroSign) {
    EXPECT_EQ(D("1.0"), D("1.00"));
    // Equal values must hash alike whatever their scale, or hashed containers would store
    // duplicates.
    EXPECT_EQ(D("1.0").Hash(), D("1").Hash());
    EXPECT_EQ(D("-0.00"), Decimal::Zero);
    EXPECT_EQ(D("-0.00").Hash(), Decimal::Zero.Hash());
    EXPECT_EQ(D("79228162514264337593543950335").Hash(), D("79228162514264337593543950335.0").Hash());
    EXPECT_LT(D("-1"), Decimal::Zero);
    EXPECT_LT(D("-0"), D("0.0000000000000000000000000001"));
    EXPECT_LT(D("0.1"), D("0.1000000000000000000000000001"));
    // Both sides have the same digits and differ only in scale, so comparing coefficients alone
    // would call them equal. With negative signs the order turns round.
    EXPECT_GT(D("79228162514264337593543950335"), D("7.9228162514264337593543950335"));
    EXPECT_LT(D("-79228162514264337593543950335"), D("-7.9228162514264337593543950335"));
    EXPECT_LT(Decimal::MinValue, Decimal::MaxValue);
    EXPECT_EQ(Decimal::Compare(D("2.50"), D("2.5")), 0);

    // Duplicates collapse across scale and zero sign, leaving 1, 2 and 0.
    std::unordered_set<Decimal> set{D("1"), D("1.0"), D("1.000"), D("2"), D("-0"), D("0.0")};
    EXPECT_EQ(set.size(), 3u);
}

TEST(Decimal, StoredFormIsFourBigEndianWords) {
    // low, middle, high, flags (scale in bits 16-23, sign in bit 31)
    auto bytes = D("-1.5").ToBytes();
    // Coefficient 15 ends the first word; the flags word starts with 0x80 for the sign, followed
    // by scale 1.
    const std::array<std::uint8_t, 16> expected{0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0, 0};
    EXPECT_EQ(bytes, expected);
    auto max = Decimal::MaxValue.ToBytes();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(max[i], 0xFF);

    const char* values[] = {"0", "-0.00", "1.50", "-79228162514264337593543950335", "0.0000000000000000000000000001",
                            "123456789.987654321"};
    for (const char* v : values) {
        Decimal d = D(v);
        Decimal back = Decimal::FromBytes(d.ToBytes());
        // Equality would accept 1.5 for 1.50, so the stricter comparison is needed to show that
        // the scale survives storage.
        EXPECT_TRUE(back.IdenticalTo(d)) << v;
    }

    auto badScale = D("1").ToBytes();
    // Byte 13 holds the scale, whose largest legal value is 28.
    badScale[13] = 29;
    EXPECT_THROW(Decimal::FromBytes(badScale), std::invalid_argument);
    auto otherBits = D("1").ToBytes();
    // This bit of the flags word belongs to neither scale nor sign, and such bits must be zero.
    otherBits[15] = 1;
    EXPECT_THROW(Decimal::FromBytes(otherBits), std::invalid_argument);

    Decimal parts = Decimal::FromParts(15, 0, 0, true, 1);
    EXPECT_EQ(parts.ToString(), "-1.5");
    EXPECT_EQ(parts.Lo(), 15u);
    EXPECT_EQ(parts.Scale(), 1);
    EXPECT_TRUE(parts.IsNegative());
    // The same bad scale raises out_of_range here but invalid_argument when it arrives as bytes.
    EXPECT_THROW(Decimal::FromParts(1, 0, 0, false, 29), std::out_of_range);
}
