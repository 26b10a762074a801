/*
 * Checks the text objects that Localization's factory functions hand out, by their Translate()
 * output and by their ToString() form. An object keeps its arguments and becomes text when
 * Translate() runs, so a test can build one, switch the culture with Use and translate it again.
 * The current culture and the loaded translations are static state of Localization: SetUp loads
 * the fixture folder in English before a test body runs, and a culture set in the body stays until
 * something sets another. Many tests are tables of cases that print the culture or the object's
 * ToString() on failure.
 */
#include <gtest/gtest.h>

#include "content/localization/Localization.h"
#include "content/localization/LocalizedStrings.h"
#include "core/Log.h"
#include "support/localization/LocalizationFixture.h"

using namespace Korv;
using namespace Korv::Translation;
using Korv::Testing::FindCulture;
using Korv::Testing::FolderLoader;

namespace {

// HF_SOURCE_DIR has to be a string literal supplied by the build; the tests do not depend on the
// working directory.
const std::string FixtureDir = std::string(HF_SOURCE_DIR) + "/tests/content/localization/fixtures";
// French digit groups are split by this character, three bytes in UTF-8. It prints like an
// ordinary space, so a mismatch between the two is hard to see in a failure message.
const std::string NarrowNoBreakSpace = "\u202F";

// GoogleTest builds a new fixture object and runs SetUp for each test, so a culture left behind by
// one test does not reach the next one here.
class LocalizedStringsTest : public ::testing::Test {
protected:
    void SetUp() override { Korv::Testing::UseLocalization(FolderLoader(FixtureDir), "English"); }
    // Takes the culture's identifier, such as "German", not its ISO code.
    static void Use(const char* identifier) { Localization::SetCurrentCulture(FindCulture(identifier)); }
};

// The parts may be negative: Span(0, 0, 0, -30) is minus thirty seconds.
Korv::TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return Korv::TimeSpan(days, hours, minutes, seconds);
}

}  // namespace

// The int, 64-bit and Decimal overloads must agree on the same number, so a change to one of them
// needs the same change in the others.
TEST_F(LocalizedStringsTest, IntegersAreGroupedByTheCulture) {
    struct Case {
        const char* culture;
        const char* expected;
    };
    // The table below stores a bare pointer into this string, so it must outlive the cases and
    // stay unmodified.
    const std::string fr = "1" + NarrowNoBreakSpace + "234" + NarrowNoBreakSpace + "567";
    const Case cases[] = {{"English", "1,234,567"}, {"German", "1.234.567"}, {"French", fr.c_str()}};
    for (const auto& c : cases) {
        Use(c.culture);
        EXPECT_EQ(Localization::Integer(1234567)->Translate(), c.expected) << c.culture;
        EXPECT_EQ(Localization::Integer(std::int64_t{1234567})->Translate(), c.expected) << c.culture;
        EXPECT_EQ(Localization::Integer(Decimal(1234567))->Translate(), c.expected) << c.culture;
    }
    Use("English");
    EXPECT_EQ(Localization::Integer(-1234)->Translate(), "-1,234");
    // This is 2^53 + 1, which a double cannot hold. Formatting by way of a double would end in 992
    // instead of 993.
    EXPECT_EQ(Localization::Integer(std::int64_t{9007199254740993})->Translate(), "9,007,199,254,740,993");
    EXPECT_EQ(Localization::Integer(999)->Translate(), "999");
    // Grouping applies to four digits too, whatever the culture's minimum.
    EXPECT_EQ(Localization::Integer(1234)->Translate(), "1,234");
    // Arabic text keeps Western digits; the shaper converts them.
    Use("Arabic");
    // Asks just for one Western digit somewhere in the text; the Arabic separators are left open.
    EXPECT_EQ(Localization::Integer(1234567)->Translate().find_first_of("0123456789") != std::string::npos, true);
}

// Format keeps the shared pointers to its arguments and reads their values at translation. Setting
// a new number therefore updates a composite text that already exists, without building it again.
TEST_F(LocalizedStringsTest, ACountedIntegerShowsItsCurrentValueInTheCurrentCulture) {
    using L = Localization;
    auto available = std::make_shared<CountedIntegerString>(3);
    // Built without a number; SetValue supplies one before the first translation.
    auto total = std::make_shared<CountedIntegerString>();
    const ILocalizedStringPtr cranes = L::Format("{0}/{1}", available, total);
    total->SetValue(1234567);
    EXPECT_EQ(cranes->Translate(), "3/1,234,567");
    available->SetValue(-1000);
    EXPECT_EQ(cranes->Translate(), "-1,000/1,234,567");
    EXPECT_EQ(available->Translate(), L::Integer(-1000)->Translate());
    Use("German");
    EXPECT_EQ(cranes->Translate(), "-1.000/1.234.567");
    // Appending keeps what the buffer held, also when the format is bad.
    std::string text = "x=";
    // AppendTranslation adds to the end of the caller's buffer and must not clear it: the "x=" has
    // to be there afterwards.
    cranes->AppendTranslation(text);
    EXPECT_EQ(text, "x=-1.000/1.234.567");
    text = "x=";
    {
        LogCapture log;
        // The format names argument 1 but gets just argument 0, so formatting fails. The raw
        // format is then appended after "x=", with no half-written "3 " left in the buffer.
        L::Format("{0} {1}", available)->AppendTranslation(text);
    }
    EXPECT_EQ(text, "x={0} {1}");
}

// The second argument is the number of decimals and the third picks the style. With true the text
// has digit groups and a fixed number of decimals (2.5 gives "2.50"); with false it has no groups
// and drops trailing zeros (2.0 gives "2", 1234.5678 gives "1234.568").
TEST_F(LocalizedStringsTest, FloatFormats) {
    struct Case {
        ILocalizedStringPtr value;
        const char* english;
        const char* german;
    };
    // Halves round away from zero: -2.5 gives -3 and 0.125f gives 0.13, where rounding to even
    // would give -2 and 0.12. A count of -1 in the fixed style leaves the number of decimals to
    // the culture, which is two for both languages here.
    const Case cases[] = {
        {Localization::Float(2.5, 2, true), "2.50", "2,50"},
        {Localization::Float(2.5, 2, false), "2.5", "2,5"},
        {Localization::Float(2.0, 2, false), "2", "2"},
        {Localization::Float(2.5f, -1, true), "2.50", "2,50"},
        {Localization::Float(1234.5, 0, true), "1,235", "1.235"},
        {Localization::Float(-2.5, 0, true), "-3", "-3"},
        {Localization::Float(2.345, 2, false), "2.35", "2,35"},
        {Localization::Float(0.125f, 2, false), "0.13", "0,13"},
        {Localization::Float(1234.5678, 3, false), "1234.568", "1234,568"},
        {Localization::Float(0.1f, 3, true), "0.100", "0,100"},
        {Localization::Float(Decimal::Parse("1234567.5"), 0, true), "1,234,568", "1.234.568"},
        {Localization::Float(Decimal::Parse("0.005"), 2, false), "0.01", "0,01"},
        {Localization::Integer(Decimal::Parse("-0.5")), "-1", "-1"},
    };
    // The same object is translated under both cultures, which shows that it does not keep the
    // text of its first translation.
    for (const auto& c : cases) {
        Use("English");
        EXPECT_EQ(c.value->Translate(), c.english) << c.value->ToString();
        Use("German");
        EXPECT_EQ(c.value->Translate(), c.german) << c.value->ToString();
    }
    // A count of -1 has a meaning in the grouped style alone. The other style needs a real count
    // of decimals, so the call throws at once instead of failing later in Translate().
    EXPECT_THROW(Localization::Float(1.0, -1, false), std::out_of_range);
    EXPECT_THROW(Localization::Percentage(0.5f, -2), std::out_of_range);
    EXPECT_EQ(Localization::FloatFormat(3, true), "N3");
    EXPECT_EQ(Localization::FloatFormat(-1, true), "N");
    // One "#" stands for each optional decimal, so zero decimals leave the bare "0." of the next
    // check.
    EXPECT_EQ(Localization::FloatFormat(2, false), "0.##");
    EXPECT_EQ(Localization::FloatFormat(0, false), "0.");
}

// The float overload takes a share and multiplies it by 100, so 0.125f becomes 12.5. The int
// overload takes the percentage itself, so 50 stays 50. Passing 1 or 1.0f therefore means very
// different things.
TEST_F(LocalizedStringsTest, Percentages) {
    EXPECT_EQ(Localization::Percentage(0.125f, 1)->Translate(), "12.5%");
    EXPECT_EQ(Localization::Percentage(50)->Translate(), "50%");
    EXPECT_EQ(Localization::Percentage(0.5f, 0)->Translate(), "50%");
    Use("German");
    EXPECT_EQ(Localization::Percentage(0.125f, 1)->Translate(), "12,5 %");
}

// A discount's negative share signs the whole percentage, wherever the
// shipped language puts the percent sign: Turkish writes it first ("%20"),
// and the sale badges read "%-20".
TEST_F(LocalizedStringsTest, ANegativePercentageIsSignedBeforeItsPercentSign) {
    struct Case {
        const char* culture;
        float share;
        const char* expected;
    };
    for (const Case& c : {Case{"English", -0.2f, "-20%"}, Case{"English", 0.2f, "20%"}, Case{"Turkish", -0.2f, "-%20"},
                          Case{"Turkish", 0.2f, "%20"}, Case{"Turkish", -0.125f, "-%12,5"}}) {
        // Replaces the fixture translations with the shipped ones for this case; the SetUp of the
        // next fixture test loads the fixture folder again.
        Korv::Testing::UseShippedLocalization(c.culture);
        // The decimals argument is an upper limit here: with 1, a share of -0.2f gives "-20%" and
        // not "-20.0%", while -0.125f keeps its decimal as "12,5".
        EXPECT_EQ(Localization::Percentage(c.share, 1)->Translate(), c.expected) << c.culture << " " << c.share;
    }
}

// Counting starts at the largest unit that is not zero, so two parts of 2h 5m 7s are "2h 5m".
// Units beyond the count are cut off, not rounded: 3 days 23:59:59 in one part is "3d".
TEST_F(LocalizedStringsTest, TimeSpanParts) {
    struct Case {
        Korv::TimeSpan span;
        int parts;
        bool hide;
        const char* expected;
    };
    // Hiding zeros ends the text at the first zero after the leading unit; it does not skip over
    // it. One day and five minutes gives "1d", because the zero hours stop it before the minutes,
    // and 1d 2h 0m 4s gives "1d 2h". A zero span then has no text at all.
    const Case cases[] = {
        {Span(1, 2, 3, 4), 1, false, "1d"},
        {Span(1, 2, 3, 4), 2, false, "1d 2h"},
        {Span(1, 2, 3, 4), 4, false, "1d 2h 3m 4s"},
        {Span(1, 0, 0, 0), 2, true, "1d"},
        {Span(1, 0, 0, 0), 2, false, "1d 0h"},
        {Span(1, 0, 0, 0), 4, false, "1d 0h 0m 0s"},
        {Span(1, 0, 5, 0), 4, true, "1d"},
        {Span(1, 2, 0, 4), 4, true, "1d 2h"},
        {Span(1, 2, 3, 0), 4, true, "1d 2h 3m"},
        {Span(0, 0, 0, 30), 1, false, "30s"},
        {Span(0, 0, 0, 30), 2, false, " 30s"},
        {Span(0, 0, 0, 0), 2, true, ""},
        {Span(0, 0, 0, 0), 1, false, "0s"},
        {Span(0, 2, 0, 0), 2, true, "2h"},
        {Span(0, 2, 5, 7), 2, false, "2h 5m"},
        {Span(0, 5, 6, 7), 4, false, "5h 6m 7s"},
        {Span(0, 0, 3, 0), 2, false, "3m 0s"},
        {Span(0, 0, 3, 0), 2, true, "3m"},
        {Span(0, 0, 3, 9), 1, false, "3m"},
        {Span(3, 23, 59, 59), 1, false, "3d"},
        {Span(0, 0, 0, -30), 1, false, "-30s"},
    };
    for (const auto& c : cases) {
        // The number of parts picks the factory function: one, two or, for 4, the full form.
        // ShortTimeSpan takes no flag for hiding zeros.
        ILocalizedStringPtr text = c.parts == 1   ? Localization::ShortTimeSpan(c.span)
                                   : c.parts == 2 ? Localization::TimeSpan(c.span, c.hide)
                                                  : Localization::FullTimeSpan(c.span, c.hide);
        if (c.parts == 1 && c.hide) continue;
        EXPECT_EQ(text->Translate(), c.expected) << text->ToString();
    }
    Use("German");
    EXPECT_EQ(Localization::TimeSpan(Span(1, 2, 0, 0), false)->Translate(), "1 T. 2 Std.");
    // ToString() does not follow the culture: under German it still writes the span and the flag
    // in their neutral form.
    EXPECT_EQ(Localization::TimeSpan(Span(1, 2, 0, 0), false)->ToString(), "[TimeSpan=1.02:00:00,HideZero=False,#Parts=2]");
}

// The format may be plain text or a localized string itself, as with the "welcome" key, whose
// translation supplies the placeholders.
TEST_F(LocalizedStringsTest, CompositeFormats) {
    using L = Localization;
    struct Case {
        ILocalizedStringPtr value;
        const char* expected;
    };
    // A positive width pads on the left, a negative one on the right, and longer text is not cut.
    // Doubled braces stand for one: "{{{0}}}" reads as "{{", "{0}", "}}" and gives "{x}". Width
    // counts characters, not bytes: the two-byte é in a width of 3 gets two blanks. A format after
    // the colon has no effect on a literal.
    const Case cases[] = {
        {L::Format(L::Key("welcome"), L::Literal("Ann")), "Welcome, Ann!"},
        {L::Format("{1}-{0}-{1}", L::Literal("a"), L::Literal("b")), "b-a-b"},
        {L::Format("[{0,5}|{0,-5}]", L::Literal("ab")), "[   ab|ab   ]"},
        {L::Format("{0,2}", L::Literal("long")), "long"},
        {L::Format("{{{0}}} }}{{", L::Literal("x")), "{x} }{"},
        {L::Format("{0:N0} {0 , 3 :x}", L::Literal("z")), "z   z"},
        {L::Format("no placeholders"), "no placeholders"},
        {L::Format("{0}", L::Integer(1000)), "1,000"},
        {L::Format("[{0,3}]", L::Literal("\xC3\xA9")), "[  \xC3\xA9]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value->Translate(), c.expected) << c.value->ToString();
}

// A translator's mistake must not bring down the caller: Translate() logs an error and returns the
// format text as it stands. Missing arguments, unclosed or stray braces and a name in place of an
// index are handled alike.
TEST_F(LocalizedStringsTest, BadFormatsShowTheTextUnformatted) {
    using L = Localization;
    const std::vector<std::pair<ILocalizedStringPtr, std::string>> cases = {
        {L::Format(L::Key("too_many"), L::Literal("one")), "{0} and {1}"},
        {L::Format("{0} {1}"), "{0} {1}"},
        {L::Format("open {0", L::Literal("x")), "open {0"},
        {L::Format("stray } brace", L::Literal("x")), "stray } brace"},
        {L::Format("{x}", L::Literal("x")), "{x}"},
    };
    for (const auto& [value, expected] : cases) {
        // A new capture for each case, so an error logged by an earlier case cannot satisfy this
        // one's check.
        LogCapture log;
        std::string text;
        EXPECT_NO_THROW(text = value->Translate());
        EXPECT_EQ(text, expected);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "OBRIX Localization: Could not format")) << expected;
    }
}

TEST_F(LocalizedStringsTest, ConcatJoinAndSharedLiterals) {
    using L = Localization;
    EXPECT_EQ(L::Concat(L::Literal("a"), L::LiteralWhiteSpace(), L::Key("greeting"))->Translate(), "a Hello");
    EXPECT_EQ(L::Concat(std::vector<ILocalizedStringPtr>{})->Translate(), "");
    EXPECT_EQ(L::Join(L::Literal(", "), {L::Literal("a"), L::Literal("b"), L::Literal("c")})->Translate(), "a, b, c");
    // A null separator is accepted and joins the parts with nothing between them.
    EXPECT_EQ(L::Join(nullptr, {L::Literal("a"), L::Literal("b")})->Translate(), "ab");
    EXPECT_EQ(L::LiteralNewLineString()->Translate(), "\n");
    EXPECT_EQ(L::LiteralDoubleNewLineString()->Translate(), "\n\n");
    // Despite the function's name, the text is a colon and a blank.
    EXPECT_EQ(L::LiteralSemiColonSpaceString()->Translate(), ": ");
    EXPECT_TRUE(L::IsNullOrEmpty(L::EmptyLocalizedString()));
    EXPECT_TRUE(L::IsNullOrEmpty(nullptr));
    // The check does not go by the text: a new Literal("") also translates to nothing, yet it does
    // not count as empty. Do not use it to find out whether a translation is blank.
    EXPECT_FALSE(L::IsNullOrEmpty(L::Literal("")));
    // The shared instance survives a restart of the service.
    const auto empty = L::EmptyLocalizedString();
    Korv::Testing::UseLocalization(FolderLoader(FixtureDir), "English");
    EXPECT_TRUE(L::IsNullOrEmpty(empty));
}

TEST_F(LocalizedStringsTest, StylizedStrings) {
    using L = Localization;
    EXPECT_EQ(L::Bold(L::Literal("hi"))->Translate(), "<b>hi</b>");
    EXPECT_EQ(L::Italic(L::Literal("hi"))->Translate(), "<i>hi</i>");
    EXPECT_EQ(L::FontSize(L::Literal("hi"), 40)->Translate(), "<size=40>hi</size>");
    // Channels become two hex digits each, rounded: 0.5 * 255 = 127.5 gives 80. The alpha of 0.2
    // is not written.
    EXPECT_EQ(L::Colored(L::Literal("x"), Color(1.0f, 0.5f, 0.0f, 0.2f))->Translate(), "<color=FF8000>x</color>");
    // Channels outside 0 to 1 are clamped, so 2.0 gives FF and -1.0 gives 00; 0.0627451 * 255 is
    // 16, written 10 with its leading digit kept.
    EXPECT_EQ(L::Colored(L::Literal("x"), Color(2.0f, -1.0f, 0.0627451f))->Translate(), "<color=FF0010>x</color>");
    EXPECT_EQ(L::Bold(L::Literal("hi"))->ToString(), "[StylizedString=[Literal=hi], OpenTag=b, CloseTag=b]");
    Use("Arabic");
    // Under a right-to-left culture the closing tag comes first and the angle brackets are
    // mirrored. Blanks around the text are reduced to one on each side, and "x" below gains them
    // too.
    EXPECT_EQ(L::Bold(L::Literal("  hi "))->Translate(), ">/b< hi >b<");
    EXPECT_EQ(L::Colored(L::Literal("x"), Color(1, 0, 0))->Translate(), ">/color< x >color=FF0000<");
}

TEST_F(LocalizedStringsTest, CaseMappingFollowsTheCulture) {
    using L = Localization;
    EXPECT_EQ(L::ToUpper(L::Literal("istanbul"))->Translate(), "ISTANBUL");
    // The literals are split because a hex escape takes in all hex digits that follow; "\x80BC"
    // would be read as one number.
    EXPECT_EQ(L::ToLower(L::Literal("\xC3\x80" "BC"))->Translate(), "\xC3\xA0" "bc");
    // The first character is a whole code point. Changing just the first byte of the two-byte é
    // would break the text.
    EXPECT_EQ(L::FirstCharToUpper(L::Literal("\xC3\xA9lan vital"))->Translate(), "\xC3\x89lan vital");
    // The rest is left alone, so the capital U in "Up" stays.
    EXPECT_EQ(L::FirstCharToUpper(L::Literal("already Up"))->Translate(), "Already Up");
    EXPECT_EQ(L::FirstCharToUpper(L::Literal(""))->Translate(), "");
    Use("Turkish");
    // Turkish pairs dotted i with İ and dotless ı with I, so the same input as above gives another
    // capital. Code that compares keys must not rely on this mapping.
    EXPECT_EQ(L::ToUpper(L::Literal("istanbul"))->Translate(), "\xC4\xB0STANBUL");
    EXPECT_EQ(L::ToLower(L::Literal("I"))->Translate(), "\xC4\xB1");
    EXPECT_EQ(L::FirstCharToUpper(L::Literal("izmir"))->Translate(), "\xC4\xB0zmir");
}

TEST_F(LocalizedStringsTest, DatePatterns) {
    using L = Localization;
    // Day 1 and month 6 show which order a culture uses. The expected texts keep 14:05, so the UTC
    // value is written without conversion to local time.
    const DateTime time(2021, 6, 1, 14, 5, 0, DateTimeKind::Utc);
    struct Case {
        const char* culture;
        const char* shortDate;
        const char* longDateTime;
        const char* monthYear;
    };
    const Case cases[] = {
        {"English", "6/1/2021", "01 Jun 2021 14:05", "June 2021"},
        {"German", "01.06.2021", "01 Juni 2021 14:05", "Juni 2021"},
        {"French", "01/06/2021", "01 juin 2021 14:05", "juin 2021"},
    };
    for (const auto& c : cases) {
        Use(c.culture);
        EXPECT_EQ(L::Date(time)->Translate(), c.shortDate) << c.culture;
        EXPECT_EQ(L::LongDateTime(time)->Translate(), c.longDateTime) << c.culture;
        EXPECT_EQ(L::MonthYearDate(time)->Translate(), c.monthYear) << c.culture;
    }
    // The month-year pattern is chosen when the text is built.
    Use("Thai");
    const auto thai = L::MonthYearDate(time);
    EXPECT_EQ(thai->ToString(), "[Date=" + time.ToString() + ",Format=MMM yyyy]");
    Use("English");
    // The short pattern picked under Thai stays with the object, while the month name comes from
    // the culture current now: "Jun", not "June".
    EXPECT_EQ(thai->Translate(), "Jun 2021");
    EXPECT_EQ(L::MonthYearDate(time)->ToString(), "[Date=" + time.ToString() + ",Format=MMMM yyyy]");
    // Early dates stay on the proleptic calendar.
    EXPECT_EQ(L::Date(DateTime(1, 1, 1))->Translate(), "1/1/0001");
}

// ToString() gives the kind of object and its raw arguments in place of a translation, and nested
// objects write their own form inside it. Overloads can be told apart: an int is an IntegerString,
// a 64-bit value a LongString.
TEST_F(LocalizedStringsTest, TextFormsForLogs) {
    using L = Localization;
    // A percentage is shown after scaling, so 0.25f appears as 25, and a Decimal keeps its written
    // zeros, so "1.50" is not shortened.
    const std::vector<std::pair<ILocalizedStringPtr, std::string>> cases = {
        {L::Literal("x"), "[Literal=x]"},
        {L::Format("{0}", L::Literal("a"), L::Key("k")), "[FormatString=[Literal={0}],Args=[[Literal=a];[KeyString=k]]]"},
        {L::Concat(L::Literal("a"), L::Literal("b")), "[Concat=[Literal=a];[Literal=b]]"},
        {L::ToUpper(L::Literal("a")), "[CapitalizedString=[Literal=a]]"},
        {L::ToLower(L::Literal("a")), "[LowercasedString=[Literal=a]]"},
        {L::FirstCharToUpper(L::Literal("a")), "[FirstCharCapitalizedString=[Literal=a]]"},
        {L::Integer(5), "[IntegerString=5]"},
        {L::Integer(std::int64_t{5}), "[LongString=5]"},
        {L::Float(2.5f, 2, true), "[FloatString=2.5,Format=N2]"},
        {L::Float(2.5, 1, false), "[DoubleString=2.5,Format=0.#]"},
        {L::Float(Decimal::Parse("1.50"), 1, true), "[DecimalString=1.50,Format=N1]"},
        {L::Percentage(0.25f, 1), "[PercantageString=25,Decimals=1]"},
        {L::ShortTimeSpan(Span(0, 1, 2, 3)), "[TimeSpan=01:02:03,HideZero=False,#Parts=1]"},
        {L::FullTimeSpan(Span(0, 1, 2, 3), true), "[TimeSpan=01:02:03,HideZero=True,#Parts=4]"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value->ToString(), expected);
}
