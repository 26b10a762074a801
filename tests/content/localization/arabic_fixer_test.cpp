#include <gtest/gtest.h>

#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include "content/localization/ArabicFixer.h"

using namespace Korv::Translation;

namespace {

std::string U8(const std::u16string& text) {
    std::string out;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}

// Readable failure output: every UTF-16 unit in hex.
std::string Units(const std::string& utf8) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
    std::string out;
    char buffer[8];
    for (int32_t i = 0; i < u.length(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(u.charAt(i)));
        out += buffer;
    }
    return out;
}

struct Golden {
    const char* what;
    std::u16string input;
    std::u16string expected;
};

}  // namespace

TEST(ArabicFixerTest, GoldenStrings) {
    const Golden cases[] = {
        // beh yeh teh: initial, medial, final, read backwards.
        {"three joining letters", u"\u0628\u064A\u062A", u"\uFE96\uFEF4\uFE91"},
        // alef with madda never joins forward: it keeps its own character and
        // the meem after it starts a new joining run.
        {"word starting with alef with madda", u"\u0622\u0645\u0646", u"\uFEE6\uFEE3\u0622"},
        {"word starting with alef maksura", u"\u0649\u0628\u062A", u"\uFE96\uFE91\u0649"},
        {"word starting with waw with hamza", u"\u0624\u0628\u062A", u"\uFE96\uFE91\u0624"},
        {"lam-alef at a word start", u"\u0644\u0627", u"\uFEFB"},
        {"lam-alef after a joining letter", u"\u0633\u0644\u0627\u0645", u"\u0645\uFEFC\uFEB3"},
        {"lam with alef with hamza above", u"\u0644\u0623", u"\uFEF7"},
        {"lam with alef with hamza below after seen", u"\u0633\u0644\u0625", u"\uFEFA\uFEB3"},
        {"lam with alef with madda", u"\u0644\u0622", u"\uFEF5"},
        {"letter after hamza starts a new run", u"\u0628\u0621\u0628\u062A", u"\uFE96\uFE91\u0621\u0628"},
        {"digits become Arabic-Indic in their own order", u"\u0631\u0642\u0645 123",
         u"\u0661\u0662\u0663 \uFEE2\uFED7\u0631"},
        {"vowel marks are removed", u"\u0628\u064E\u064A\u0652\u062A\u064C", u"\uFE96\uFEF4\uFE91"},
        {"lines are shaped apart and keep their order", u"\u0628\u064A\u062A\n\u0628\u064A\u062A",
         u"\uFE96\uFEF4\uFE91\n\uFE96\uFEF4\uFE91"},
        {"Latin words between Arabic words", u"\u0628\u064A\u062A ab cd \u0628\u064A\u062A",
         u"\uFE96\uFEF4\uFE91 ab cd \uFE96\uFEF4\uFE91"},
        {"Persian letters", u"\u067E\u0686\u06AF\u0698", u"\uFB8B\uFB95\uFB7D\uFB58"},
        {"surrogate pairs stay in order", u"\u0628\U0001F600", u"\U0001F600\uFE91"},
        // A colour tag written left to right: the code keeps Western digits,
        // the digit after the tag's ">" is converted again.
        {"colour tag", u"<color=112233>4</color>", u">color=112233<\u0664>/color<"},
        {"colour tag in a sentence", u"\u0628\u064A\u062A <color=FF0000>5</color>",
         u">color=FF0000<\u0665>/color< \uFE96\uFEF4\uFE91"},
        // The mirrored tag form of a stylised string comes back in reading order.
        {"mirrored tag form", u">/b< \u0628\u064A\u062A >b<", u"<b> \uFE96\uFEF4\uFE91 </b>"},
        // Brackets inside a run are mirrored (that is what restores the tags above).
        {"brackets are mirrored", u"\u0628\u064A\u062A (7)", u")\u0667( \uFE96\uFEF4\uFE91"},
        {"empty text", u"", u""},
    };
    for (const auto& c : cases) {
        const std::string fixed = ArabicFixer::Fix(U8(c.input));
        EXPECT_EQ(fixed, U8(c.expected)) << c.what << "\n  got      " << Units(fixed) << "\n  expected "
                                         << Units(U8(c.expected));
        // In place, through working texts a longer case used before: nothing of it may stay.
        std::string inPlace = U8(c.input);
        ArabicFixer::FixInPlace(inPlace);
        EXPECT_EQ(inPlace, fixed) << c.what << " in place";
    }
}

TEST(ArabicFixerTest, ColourFlagDoesNotLeakAcrossLinesOrCalls) {
    // A "color" without its ">" must not keep later digits Western.
    EXPECT_EQ(ArabicFixer::Fix("color 1"), "color 1");
    EXPECT_EQ(ArabicFixer::Fix("2"), U8(u"\u0662"));
    EXPECT_EQ(ArabicFixer::Fix("<color=1\n2"), U8(u">color=1\n\u0662"));
}

TEST(ArabicFixerTest, OptionsAndSteps) {
    // Western digits stay when not asked for Arabic-Indic ones; marks come back when asked.
    EXPECT_EQ(ArabicFixer::Fix(U8(u"\u0628 12"), false, false), U8(u"12 \u0628"));
    EXPECT_EQ(ArabicFixer::Fix(U8(u"\u0628\u064E"), true, true), U8(u"\u064E\u0628"));

    std::vector<TashkeelLocation> locations;
    EXPECT_EQ(ArabicFixerTool::RemoveTashkeel(u"\u0628\u064E\u064A\u0651", locations), u"\u0628\u064A");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].tashkeel, u'\u064E');
    EXPECT_EQ(locations[0].position, 1);
    EXPECT_EQ(locations[1].position, 3);
    EXPECT_EQ(ArabicFixerTool::ReturnTashkeel(u"\u0628\u064A", locations), u"\u0628\u064E\u064A\u0651");

    EXPECT_FALSE(ArabicFixerTool::IsIgnoredCharacter(u'\uFE8F'));
    EXPECT_FALSE(ArabicFixerTool::IsIgnoredCharacter(u'\uFB56'));
    EXPECT_TRUE(ArabicFixerTool::IsIgnoredCharacter(u'\u0628'));  // not a presentation form
    EXPECT_TRUE(ArabicFixerTool::IsIgnoredCharacter(u'a'));
    EXPECT_TRUE(ArabicFixerTool::IsIgnoredCharacter(u'\uFB57'));
}

TEST(ArabicFixerTest, TableMatchesTheUnicodeIsolatedForms) {
    const ArabicTable& table = ArabicTable::ArabicMapper();
    EXPECT_EQ(table.mapList().size(), 40u);
    for (const auto& mapping : table.mapList()) {
        // The shaping engine leaves the lone hamza as it is; its isolated form is U+FE80.
        if (mapping.from == 0x0621) {
            EXPECT_EQ(mapping.to, 0xFE80u);
            continue;
        }
        // The character database's shaping of a lone letter is its isolated form.
        UChar source[1] = {static_cast<UChar>(mapping.from)};
        UChar shaped[4] = {};
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = u_shapeArabic(source, 1, shaped, 4, U_SHAPE_LETTERS_SHAPE, &status);
        ASSERT_TRUE(U_SUCCESS(status));
        ASSERT_EQ(length, 1);
        EXPECT_EQ(static_cast<std::uint32_t>(shaped[0]), mapping.to) << std::hex << mapping.from;
    }
    EXPECT_EQ(table.Convert(u'a'), static_cast<std::uint32_t>(u'a'));
    EXPECT_EQ(table.Convert(0x0644), 0xFEDDu);
}
