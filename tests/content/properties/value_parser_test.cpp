// The balancing value grammar: numbers in the invariant culture, switches,
// enumerations, date-times, currencies and (nested) lists.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/properties/PropertiesParser.h"
#include "core/DeviceClock.h"
#include "economy/money/Currency.h"

namespace Korv {
namespace {

// The values jump from 1 to 7, so a test can tell a number that has a name (7 is Plum) from one
// that has none (12).
enum class Fruit { Apple = 0, Pear = 1, Plum = 7 };
KORV_ENUM_NAMES(Fruit, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"})

enum class Sides { None = 0, North = 1, East = 2, South = 4 };
// One bit for each name, so names can be joined: North and South give 1 | 4 = 5, a value without a
// name of its own.
KORV_ENUM_NAMES(Sides, {Sides::None, "None"}, {Sides::North, "North"}, {Sides::East, "East"}, {Sides::South, "South"})

template <typename T>
std::string FailureOf(std::string_view text) {
    // Only PropertyParseError is caught; any other exception passes through and fails the calling
    // test. An empty answer means that the parse went through, so comparing it with a message
    // fails.
    try {
        PropertiesParser::Parse<T>(text);
    } catch (const PropertyParseError& e) {
        return e.what();
    }
    return "";
}

TEST(ValueParser, WholeNumbers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // One sign is allowed, before or after the digits. A blank may stand before a trailing sign
    // ("42 -") but not after a leading one ("- 1"). Once a digit has come, commas are skipped
    // without counting groups, so "1,,000" is 1000; none may lead or follow the point. A fraction
    // passes only if it is all zeros: "12.5" is refused, not rounded.
    const std::vector<Case> cases = {
        {"42", 42},
        {"0", 0},
        {"007", 7},
        {"  42  ", 42},
        {"+42", 42},
        {"-42", -42},
        {"42-", -42},
        {"42 -", -42},
        {"1,000", 1000},
        {"1,,000", 1000},
        {"12.00", 12},
        {"12.", 12},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", {}},
        {"999999999999999999", {}},
        {"12.5", {}},
        {"1.5e3", {}},
        {"", {}},
        {" ", {}},
        {"-", {}},
        {",1", {}},
        {"--1", {}},
        {"-1-", {}},
        {"- 1", {}},
        {"0x10", {}},
        {"(1)", {}},
        {"1.0,0", {}},
        {"$1", {}},
        {"1 2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(PropertiesParser::Parse<std::int32_t>(c.text), *c.value);
        } else {
            EXPECT_THROW(PropertiesParser::Parse<std::int32_t>(c.text), PropertyParseError);
        }
    }
    // The digits alone are one above the int64 maximum, so this text cannot be read as a positive
    // number first and negated afterwards.
    EXPECT_EQ(PropertiesParser::Parse<std::int64_t>("-9,223,372,036,854,775,808"),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(PropertiesParser::Parse<std::int64_t>("5000000000"), 5000000000LL);
    // Above 2^53, so a detour through double would round it to 1000000000000000000.
    EXPECT_EQ(PropertiesParser::Parse<std::int64_t>("999999999999999999"), 999999999999999999LL);
    EXPECT_EQ(PropertiesParser::Parse<std::int64_t>("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(PropertiesParser::Parse<std::int64_t>("9223372036854775808"), PropertyParseError);
}

TEST(ValueParser, FractionalNumbers) {
    EXPECT_DOUBLE_EQ(PropertiesParser::Parse<double>(" 1,234.5 "), 1234.5);
    EXPECT_DOUBLE_EQ(PropertiesParser::Parse<double>(".25"), 0.25);
    EXPECT_DOUBLE_EQ(PropertiesParser::Parse<double>("2.5-"), -2.5);
    EXPECT_FLOAT_EQ(PropertiesParser::Parse<float>("15"), 15.0f);
    EXPECT_FLOAT_EQ(PropertiesParser::Parse<float>("0.1"), 0.1f);
    // 1e-401 lies far below the smallest double. Underflow gives zero, while the overflow cases
    // below throw.
    EXPECT_EQ(PropertiesParser::Parse<double>("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_THROW(PropertiesParser::Parse<double>("1.5e3"), PropertyParseError);
    EXPECT_THROW(PropertiesParser::Parse<double>("1" + std::string(400, '0')), PropertyParseError);
    // 1e60 would fit a double but not a float (about 3.4e38 at most), so the limit is that of the
    // type asked for.
    EXPECT_THROW(PropertiesParser::Parse<float>("1" + std::string(60, '0')), PropertyParseError);
    EXPECT_THROW(PropertiesParser::Parse<double>("NaN"), PropertyParseError);
    EXPECT_THROW(PropertiesParser::Parse<double>("1,5.0.1"), PropertyParseError);

    Decimal d = PropertiesParser::Parse<Decimal>("1,234.50");
    EXPECT_EQ(d.ToString(), "1234.50");
    EXPECT_EQ(PropertiesParser::Parse<Decimal>("0.1-"), -Decimal::Parse("0.1"));
    EXPECT_THROW(PropertiesParser::Parse<Decimal>("1e2"), PropertyParseError);
    EXPECT_THROW(PropertiesParser::Parse<Decimal>("79228162514264337593543950336"), PropertyParseError);
}

TEST(ValueParser, SwitchesAndText) {
    for (const char* text : {"true", "TRUE", "True", " true "}) EXPECT_TRUE(PropertiesParser::Parse<bool>(text));
    EXPECT_FALSE(PropertiesParser::Parse<bool>("False"));
    // "truex" shows that the whole text must match, not just its start. An empty text does not
    // count as false.
    for (const char* text : {"1", "yes", "", "truex"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PropertiesParser::Parse<bool>(text), PropertyParseError);
    }
    // A lone text comes back untouched, blanks and brackets included; as a list element it is
    // trimmed.
    EXPECT_EQ(PropertiesParser::Parse<std::string>("  as is, [x] "), "  as is, [x] ");
}

TEST(ValueParser, EnumerationsByNameNumberOrFlagList) {
    EXPECT_EQ(PropertiesParser::Parse<Fruit>("pear"), Fruit::Pear);
    EXPECT_EQ(PropertiesParser::Parse<Fruit>("PLUM"), Fruit::Plum);
    EXPECT_EQ(PropertiesParser::Parse<Fruit>(" Apple "), Fruit::Apple);
    EXPECT_EQ(PropertiesParser::Parse<Fruit>("7"), Fruit::Plum);
    // A number needs no matching name, so a caller cannot take for granted that the result is a
    // declared value.
    EXPECT_EQ(static_cast<int>(PropertiesParser::Parse<Fruit>("12")), 12);
    EXPECT_EQ(static_cast<int>(PropertiesParser::Parse<Fruit>("-1")), -1);
    EXPECT_EQ(PropertiesParser::Parse<Sides>("North, south"), static_cast<Sides>(5));
    // "Pear," fails because an empty name is not skipped, unlike an empty element of a list.
    for (const char* text : {"Banana", "", "Pear,", "1.5", "Pear Plum"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PropertiesParser::Parse<Fruit>(text), PropertyParseError);
    }
    EXPECT_NE(FailureOf<Fruit>("Banana").find("Fruit"), std::string::npos);
}

TEST(ValueParser, DateTimes) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Slashed dates are read month first, so 06/01/2021 is the first of June. A time left out is
    // midnight, and seconds left out are zero.
    const std::vector<Case> unzoned = {
        {"2021-06-01", DateTime(2021, 6, 1)},
        {"2021-06-01 10:30:15", DateTime(2021, 6, 1, 10, 30, 15)},
        {"2021-06-01T10:30:15", DateTime(2021, 6, 1, 10, 30, 15)},
        {"06/01/2021", DateTime(2021, 6, 1)},
        {"6/1/2021 10:30:15", DateTime(2021, 6, 1, 10, 30, 15)},
        {"06/01/2021 23:59", DateTime(2021, 6, 1, 23, 59, 0)},
    };
    for (const auto& c : unzoned) {
        SCOPED_TRACE(c.text);
        DateTime parsed = PropertiesParser::Parse<DateTime>(c.text);
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
    }

    // A zoned text names an instant and is read as device local time.
    ManualDeviceClock clock;
    // The fixed offset makes the local times below independent of the machine's zone. The scoped
    // object is declared after the clock, so it is destroyed before it.
    clock.SetFixedOffset(TimeSpan::FromHours(2));
    ScopedDeviceClock scoped(clock);
    DateTime zoned = PropertiesParser::Parse<DateTime>("2021-06-01T10:00:00Z");
    EXPECT_EQ(zoned.Kind(), DateTimeKind::Local);
    EXPECT_EQ(zoned, DateTime(2021, 6, 1, 12, 0, 0));
    // 10:00 at +01:00 is 09:00 UTC, and two hours more give 11:00 on the device.
    EXPECT_EQ(PropertiesParser::Parse<DateTime>("2021-06-01T10:00:00+01:00"), DateTime(2021, 6, 1, 11, 0, 0));

    for (const char* text : {"", "yesterday", "2021-13-01", "13/01/2021", "2021-06-01 25:00:00", "06/01/21"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PropertiesParser::Parse<DateTime>(text), PropertyParseError);
    }
}

TEST(ValueParser, Currencies) {
    Currency gold = PropertiesParser::Parse<Currency>("Gold,5");
    EXPECT_EQ(gold, Currency("Gold", 5));
    EXPECT_FALSE(PropertiesParser::Parse<Currency>("empty").IsValid());
    EXPECT_THROW(PropertiesParser::Parse<Currency>("Gold"), PropertyParseError);
    EXPECT_THROW(PropertiesParser::Parse<Currency>("Gold,lots"), PropertyParseError);

    CurrenciesPtr set = PropertiesParser::Parse<CurrenciesPtr>("[Cash,100,Gold,5]");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetValue("Cash"), 100);
    EXPECT_EQ(set->GetValue("Gold"), 5);
    // An empty text is an empty set, neither null nor an error.
    EXPECT_EQ(PropertiesParser::Parse<CurrenciesPtr>("")->KeyCount(), 0);
    EXPECT_THROW(PropertiesParser::Parse<CurrenciesPtr>("[Cash,100,Gold]"), PropertyParseError);
    EXPECT_THROW(PropertiesParser::Parse<CurrenciesPtr>("[Cash,a]"), PropertyParseError);
}

TEST(ValueParser, FlatLists) {
    using Ints = std::vector<std::int32_t>;
    EXPECT_EQ(PropertiesParser::Parse<Ints>("[]"), Ints{});
    // An element with nothing in it is dropped. A blank one is not: "[1, ,2]" below is refused, as
    // a blank is no number.
    EXPECT_EQ(PropertiesParser::Parse<Ints>("[1,,2]"), (Ints{1, 2}));
    EXPECT_EQ(PropertiesParser::Parse<Ints>("x[1, 2 ]y"), (Ints{1, 2}));
    // The list ends at the first closing bracket after the opening one; what follows, here "3]",
    // is ignored.
    EXPECT_EQ(PropertiesParser::Parse<Ints>("[1,2]3]"), (Ints{1, 2}));
    for (const char* text : {"[ ]", "[1, ,2]", "1,2", "]1,2[", "[1,2", "[1,x]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PropertiesParser::Parse<Ints>(text), PropertyParseError);
    }
    EXPECT_EQ(FailureOf<Ints>("1,2"), "Unable to parse array");

    using Texts = std::vector<std::string>;
    EXPECT_EQ(PropertiesParser::Parse<Texts>("[a, b ,c]"), (Texts{"a", "b", "c"}));
    // The blank element is trimmed to an empty text and kept, so the list still has three entries.
    EXPECT_EQ(PropertiesParser::Parse<Texts>("[a, ,b]"), (Texts{"a", "", "b"}));

    EXPECT_EQ(PropertiesParser::Parse<std::vector<std::int64_t>>("[5000000000,-1]"),
              (std::vector<std::int64_t>{5000000000LL, -1}));
    EXPECT_EQ(PropertiesParser::Parse<std::vector<double>>("[0.5, 1]"), (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(PropertiesParser::Parse<std::vector<float>>("[0.5]"), (std::vector<float>{0.5f}));
    EXPECT_EQ(PropertiesParser::Parse<std::vector<Decimal>>("[0.5,2]"),
              (std::vector<Decimal>{Decimal::Parse("0.5"), Decimal(2)}));
    EXPECT_EQ(PropertiesParser::Parse<std::vector<Fruit>>("[pear, Apple]"),
              (std::vector<Fruit>{Fruit::Pear, Fruit::Apple}));

    // A currency holds a comma itself, so the elements are split at the bar instead.
    auto currencyList = PropertiesParser::Parse<std::vector<Currency>>("[Gold,5|Cash,10]");
    EXPECT_EQ(currencyList, (std::vector<Currency>{{"Gold", 5}, {"Cash", 10}}));
    auto currencySets = PropertiesParser::Parse<std::vector<CurrenciesPtr>>("[Gold,5,Cash,1|XP,3]");
    ASSERT_EQ(currencySets.size(), 2u);
    EXPECT_EQ(currencySets[0]->GetValue("Cash"), 1);
    EXPECT_EQ(currencySets[1]->GetValue("XP"), 3);
}

TEST(ValueParser, NestedLists) {
    using Nested = std::vector<std::vector<std::int32_t>>;
    EXPECT_EQ(PropertiesParser::Parse<Nested>("[1,2|3|4,5,6]"), (Nested{{1, 2}, {3}, {4, 5, 6}}));
    EXPECT_EQ(PropertiesParser::Parse<Nested>("[1,2||3]"), (Nested{{1, 2}, {3}}));
    // The empty part in the case above is dropped, but a blank part is kept and then fails as a
    // number.
    EXPECT_THROW(PropertiesParser::Parse<Nested>("[1| |2]"), PropertyParseError);
    EXPECT_EQ(FailureOf<Nested>("1|2"), "Unable to parse nested array");
    EXPECT_EQ(PropertiesParser::Parse<std::vector<std::vector<std::string>>>("[a, b|c]"),
              (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
    EXPECT_EQ(PropertiesParser::Parse<std::vector<std::vector<double>>>("[0.5|1]").size(), 2u);
}

TEST(ValueParser, UnsupportedTypesFailAtRunTime) {
    // Parse compiles for these types too and refuses them only when called. A flat list of an
    // enumeration is supported; the nested one is not.
    EXPECT_EQ(FailureOf<std::vector<bool>>("[true]"), "Type List<bool> is not a supported property type");
    EXPECT_EQ(FailureOf<std::vector<std::vector<Fruit>>>("[Pear]"),
              "Type List<List<Fruit>> is not a supported property type");
    EXPECT_THROW(PropertiesParser::Parse<unsigned>("1"), PropertyParseError);
}

}  // namespace
}  // namespace Korv
