// KorvText and LocalizedText: translation, right-to-left handling,
// alignment mirroring, styles, best-fit sizes, and the default font's
// coverage of every shipped language.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/localization/ArabicFixer.h"
#include "content/localization/Localization.h"
#include "core/Paths.h"
#include "core/Utf.h"
#include "support/localization/LocalizationFixture.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/KorvText.h"
#include "ui/LocalizedText.h"
#include "ui/LocalizedTextRules.h"
#include "ui/PersianTextFixer.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;
using Translation::Localization;

// Builds text objects, gives them translated or literal strings under a chosen culture, and checks
// the resulting text, alignment, font size, mesh and effects. The culture is shared state set
// through Testing::UseShippedLocalization, so the fixture sets English before and after each test,
// and a test may switch it midway. A switch is followed by a new SetLocalizedString or Apply call,
// which is the point where text and alignment are worked out again. Derived fixtures add best-fit
// measuring and the style collections. The font coverage test stands apart: it needs no scene and
// reads the shipped translation files directly.
class TextComponentTest : public UIFoundationTest {
protected:
    TextComponentTest() { Testing::UseShippedLocalization("English"); }
    ~TextComponentTest() override { Testing::UseShippedLocalization("English"); }

    // Runs configure inside Build's callback, before the component starts, so what it sets counts
    // as authored state. Calls made later through the returned pointer act on a text that is
    // already built. An empty configure is skipped.
    KorvText* AddText(Vector2 size, const std::function<void(KorvText&)>& configure = {}) {
        KorvText* text = nullptr;
        Build("Text", nullptr, size, [&](GameObject& object) {
            text = object.AddComponent<KorvText>();
            if (configure) configure(*text);
        });
        return text;
    }
};

TEST_F(TextComponentTest, AuthoredKeyShowsItsTranslationWhenTheTextStarts) {
    KorvText* keyed = AddText({200, 40}, [](KorvText& t) { t.SetLocalizedTextKey("surfacetype_grass"); });
    KorvText* setByCode = AddText({200, 40}, [](KorvText& t) { t.SetLocalizedTextKey("surfacetype_grass"); });
    // Set before the first frame, so this string has to survive the start, which would otherwise
    // put the translation of the authored key in its place.
    setByCode->SetLocalizedString(Localization::Literal("Set by code"));
    EXPECT_EQ(keyed->GetText(), "") << "not before it starts";
    Frames(1);
    EXPECT_EQ(keyed->GetText(), "Grass");
    EXPECT_EQ(setByCode->GetText(), "Set by code");
}

TEST_F(TextComponentTest, NoStringShowsNothingAndKeepsFontAndAlignment) {
    KorvText* text = AddText({200, 40}, [](KorvText& t) { t.SetAlignment(UI::TextAnchor::MiddleLeft); });
    text->SetLocalizedString(Localization::Literal("Hello"));
    UI::FontPtr font = UI::FontRegistry::Get("DejaVuSerif");
    ASSERT_TRUE(font);
    text->SetFont(font);
    // Font and alignment are both moved away from their authored values first, so the checks below
    // can tell "kept" from "reset to what was authored".
    text->SetAlignment(UI::TextAnchor::LowerCenter);
    text->SetLocalizedString(nullptr);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(text->GetFont(), font);
    EXPECT_EQ(text->Alignment(), UI::TextAnchor::LowerCenter);
}

// The mirrored anchor swaps left and right only: the vertical part stays, and centred anchors map
// to themselves.
TEST_F(TextComponentTest, RightToLeftCulturesMirrorTheAuthoredAlignment) {
    const struct {
        UI::TextAnchor authored, arabic;
    } cases[] = {
        {UI::TextAnchor::UpperLeft, UI::TextAnchor::UpperRight},
        {UI::TextAnchor::MiddleRight, UI::TextAnchor::MiddleLeft},
        {UI::TextAnchor::LowerLeft, UI::TextAnchor::LowerRight},
        {UI::TextAnchor::UpperCenter, UI::TextAnchor::UpperCenter},
        {UI::TextAnchor::MiddleCenter, UI::TextAnchor::MiddleCenter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.authored));
        Testing::UseShippedLocalization("English");
        // Created while English is active, so the alignment passed here is recorded as the
        // authored, unmirrored one.
        KorvText* text = AddText({200, 40}, [&](KorvText& t) { t.SetAlignment(c.authored); });
        Testing::UseShippedLocalization("Arabic");
        text->SetLocalizedString(Localization::Key("surfacetype_grass"));
        EXPECT_EQ(text->Alignment(), c.arabic);
        // A second string under the same culture must not flip the anchor again. With UpperLeft
        // authored, mirroring the current value would turn UpperRight back into UpperLeft;
        // mirroring the authored value gives UpperRight each time.
        text->SetLocalizedString(Localization::Key("surfacetype_beach"));
        EXPECT_EQ(text->Alignment(), c.arabic) << "applying again keeps the mirrored alignment";
        Testing::UseShippedLocalization("English");
        // Returning to a left-to-right culture has to bring back the authored anchor, so the
        // mirrored value must not have overwritten it.
        text->SetLocalizedString(Localization::Key("surfacetype_grass"));
        EXPECT_EQ(text->Alignment(), c.authored);
    }
}

TEST_F(TextComponentTest, AlignmentStaysWhenAdjustingIsOff) {
    KorvText* text = AddText({200, 40}, [](KorvText& t) {
        t.SetAlignment(UI::TextAnchor::UpperLeft);
        // Switches mirroring off for this text, so UpperLeft stays although the next string is
        // applied under Arabic.
        t.SetAdjustAlignment(false);
    });
    Testing::UseShippedLocalization("Arabic");
    text->SetLocalizedString(Localization::Key("surfacetype_grass"));
    EXPECT_EQ(text->Alignment(), UI::TextAnchor::UpperLeft);
}

TEST_F(TextComponentTest, ArabicAndPersianTextsAreShaped) {
    KorvText* text = AddText({300, 40});
    Testing::UseShippedLocalization("Arabic");
    // The raw translation, before shaping. It is the input for the expected value and also shows,
    // two checks further on, that shaping really changed the string.
    const std::string arabic = Localization::TranslateInternal("surfacetype_beach");
    text->SetLocalizedString(Localization::Key("surfacetype_beach"));
    EXPECT_EQ(text->GetText(), Translation::ArabicFixer::Fix(arabic));
    EXPECT_NE(text->GetText(), arabic);

    Testing::UseShippedLocalization("Persian");
    const std::string persian = Localization::TranslateInternal("minute_symbol");
    text->SetLocalizedString(Localization::Key("minute_symbol"));
    // Persian goes through its own fixer, not the Arabic one, so the expected value has to come
    // from PersianTextFixer.
    EXPECT_EQ(text->GetText(), PersianTextFixer::Fix(persian));
    // No alignment was configured for this text, so this is the mirror of the default UpperLeft.
    EXPECT_EQ(text->Alignment(), UI::TextAnchor::UpperRight);
}

// An Arabic text too long for its box reads from the top: its first word
// (two seens) on the first line, then five, then three, each line shaped.
TEST_F(TextComponentTest, AWrappedArabicTextKeepsItsFirstWordsOnTheFirstLine) {
    // One letter repeated 2, 5 and 3 times: the number of glyphs on a line is enough to tell which
    // word landed there.
    const std::string a = "\u0633\u0633", b = "\u0633\u0633\u0633\u0633\u0633", c = "\u0633\u0633\u0633";
    Testing::UseShippedLocalization("Arabic");
    KorvText* probe = AddText({1000, 40});
    probe->SetLocalizedString(Localization::Literal(b));
    // The middle word is the longest, so a box 4 units wider than it holds any one of the words
    // but no two neighbours together. That forces exactly one word on each line.
    const float word = probe->PreferredWidth();
    KorvText* text = AddText({word + 4, 300});
    text->SetLocalizedString(Localization::Literal(a + " " + b + " " + c));
    Frames(1);
    UI::Canvas::ForceUpdateCanvases();
    std::vector<std::size_t> counts;
    float lastTop = 1e9f;
    const auto& v = text->Mesh().Vertices();
    // Each glyph is a quad of four consecutive vertices, so q steps by 4, and the bound q + 3
    // keeps the whole quad inside the array. The spaces add no quads, which is why the counts come
    // to 2, 5 and 3.
    for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
        // A vertical jump of more than 8 units from the previous glyph counts as a new line;
        // smaller differences are taken as the same line. The test for an empty list makes sure
        // the first glyph opens a line.
        if (counts.empty() || std::abs(v[q + 2].position.y - lastTop) > 8) counts.push_back(0);
        lastTop = v[q + 2].position.y;
        ++counts.back();
    }
    // Mesh order is line order here, so 2 must come first. Wrapping a string already reversed for
    // drawing would put the three-letter last word on top and give 3, 5, 2.
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 5, 3}));
}

TEST_F(TextComponentTest, PersianFixerShapesFarsiLettersAndDigits) {
    // "دقیقه" (minute): dal, qaf, Farsi yeh, qaf, heh; and a number.
    const std::string word = "\u062F\u0642\u06CC\u0642\u0647 12";
    // Compared as UTF-16, where each of these letters and presentation forms is a single unit, so
    // find can look for one character.
    const std::u16string shaped = Utf::ToUtf16(PersianTextFixer::Fix(word));
    // The Farsi yeh between two qafs takes its medial form, not the Arabic yeh's.
    EXPECT_NE(shaped.find(u'\uFBFF'), std::u16string::npos);
    // U+FEF4 is the medial form of the Arabic yeh, which carries dots and is the wrong letter
    // here. The next check makes sure no unshaped Farsi yeh is left either.
    EXPECT_EQ(shaped.find(u'\uFEF4'), std::u16string::npos);
    EXPECT_EQ(shaped.find(u'\u06CC'), std::u16string::npos);
    // Persian digits, still reading left to right as a number.
    EXPECT_NE(shaped.find(u"\u06F1\u06F2"), std::u16string::npos);
}

TEST_F(TextComponentTest, PersianNonJoinerEndsTheJoinAndDrawsNothing) {
    // Each word: the part before the zero-width non-joiner, the part after it,
    // the letter before the mark in the form it must take, and the form it
    // takes when the word is written without the mark (joined on).
    struct Case {
        const char* before;
        const char* after;
        char16_t formBeforeMark, joinedForm;
    };
    const Case cases[] = {
        // "chalesh-ha-ye": sheen final, heh initial; joined, sheen is medial.
        {"\u0686\u0627\u0644\u0634", "\u0647\u0627\u06CC", u'\uFEB6', u'\uFEB8'},
        // "hame-ja": heh final, jeem initial; joined, heh is medial.
        {"\u0647\u0645\u0647", "\u062C\u0627", u'\uFEEA', u'\uFEEC'},
        // "mi-resand": Farsi yeh final, reh isolated; joined, yeh is medial.
        {"\u0645\u06CC", "\u0631\u0633\u0646\u062F", u'\uFBFD', u'\uFBFF'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string before = c.before, after = c.after;
        // The mark is put between the parts only here; the same two parts are joined without it
        // further down, so both results come from the same letters.
        const std::u16string marked = Utf::ToUtf16(PersianTextFixer::Fix(before + "\u200C" + after));
        // Drawn right to left as the two parts written apart, with nothing between them.
        EXPECT_EQ(marked, Utf::ToUtf16(PersianTextFixer::Fix(after) + PersianTextFixer::Fix(before)));
        EXPECT_NE(marked.find(c.formBeforeMark), std::u16string::npos);
        EXPECT_EQ(marked.find(c.joinedForm), std::u16string::npos);
        EXPECT_EQ(marked.find(u'\u200C'), std::u16string::npos);
        // U+FE80 is the isolated hamza form. The mark must vanish altogether and not come out as a
        // visible hamza.
        EXPECT_EQ(marked.find(u'\uFE80'), std::u16string::npos);
        // The control case: without the mark the letter does take its joined form. This shows that
        // the absence of that form above is due to the mark and not to the word.
        const std::u16string joined = Utf::ToUtf16(PersianTextFixer::Fix(before + after));
        EXPECT_NE(joined.find(c.joinedForm), std::u16string::npos);
    }
    // A real hamza and a sentence around the marked word stay as they were.
    const std::string hamza = "\u062C\u0632\u0621";
    // The genuine hamza is expected at its base code point U+0621, so dropping the mark must not
    // drop or replace real hamzas.
    EXPECT_NE(Utf::ToUtf16(PersianTextFixer::Fix(hamza)).find(u'\u0621'), std::u16string::npos);
    // The expected string is in drawing order, which runs opposite to reading order: the number
    // with its exclamation mark first, then the space, then the part after the mark, and the part
    // before it last.
    EXPECT_EQ(PersianTextFixer::Fix("\u0647\u0645\u0647\u200C\u062C\u0627 12!"),
              PersianTextFixer::Fix("12!") + " " + PersianTextFixer::Fix("\u062C\u0627") +
                  PersianTextFixer::Fix("\u0647\u0645\u0647"));
}

TEST_F(TextComponentTest, UpperCasingFollowsTheCulture) {
    KorvText* text = AddText({300, 40}, [](KorvText& t) { t.SetToUpper(true); });
    text->SetLocalizedString(Localization::Literal("istanbul"));
    EXPECT_EQ(text->GetText(), "ISTANBUL");
    // A literal is not translated, but its upper-casing still follows the active culture: in
    // Turkish the capital of i is the dotted U+0130, while English gives a plain I.
    Testing::UseShippedLocalization("Turkish");
    text->SetLocalizedString(Localization::Literal("istanbul"));
    EXPECT_EQ(text->GetText(), "\u0130STANBUL");
}

// Covers the search for a font size, which starts at the wanted size and goes down towards the
// minimum. A size is accepted when the text fits the box in width or in height; one of the two is
// enough.
class BestFitTest : public TextComponentTest {
protected:
    // The unwrapped width of the text at a size, in canvas units.
    float WidthAt(const std::string& text, int size) {
        UI::TextGenerationSettings settings;
        // Measures with the registry's default font, so the result can be compared only with texts
        // that have not been given another font.
        settings.font = UI::FontRegistry::Default();
        settings.fontSize = size;
        return UI::TextGenerator().GetPreferredWidth(text, settings);
    }
    // Both overflow modes are set to Overflow, so the text stays on one line and the box limits
    // only the size search. The canvas update at the end lets that search run, so callers can read
    // ActualFontSize and the mesh straight away.
    KorvText* DynamicText(Vector2 size, FontSize wanted, FontSize min, const std::string& shown) {
        KorvText* text = AddText(size, [&](KorvText& t) {
            t.SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
            t.SetVerticalOverflow(UI::VerticalWrapMode::Overflow);
            t.SetDynamicFontSize(true);
            t.SetWantedFontSize(wanted);
            t.SetMinFontSize(min);
        });
        text->SetLocalizedString(Localization::Literal(shown));
        UpdateCanvases();
        return text;
    }
    const std::string shown = "Collect your reward";
};

TEST_F(BestFitTest, StopsAtTheFirstSizeWhereTheWidthFits) {
    // Halfway between the widths at 30 and 40, so 40 is too wide and 30 is the first size on the
    // way down from 50 that fits. The height of 5 is too small for any of them, which leaves the
    // width to decide.
    const float between = (WidthAt(shown, 30) + WidthAt(shown, 40)) / 2;
    KorvText* text = DynamicText({between, 5}, FontSize::Size50, FontSize::Size22, shown);
    EXPECT_EQ(text->ActualFontSize(), 30);
    // The mesh is built at that size: as wide as the text at 30.
    const auto& generator = text->CachedTextGenerator();
    EXPECT_NEAR(generator.BlockSize().x, WidthAt(shown, 30), 1.0f);
}

TEST_F(BestFitTest, FittingInHeightKeepsTheWantedSizeEvenWhenTooWide) {
    // At 20 units the box is far too narrow, but 500 is high enough for size 50. The fit in height
    // accepts the first size tried, and the search never goes down.
    KorvText* text = DynamicText({20, 500}, FontSize::Size50, FontSize::Size22, shown);
    EXPECT_EQ(text->ActualFontSize(), 50);
}

TEST_F(BestFitTest, NothingFitsGivesTheMinimum) {
    // Neither side of a 5 by 5 box can hold the text, so the search runs through to its lower end,
    // 22.
    KorvText* text = DynamicText({5, 5}, FontSize::Size50, FontSize::Size22, shown);
    EXPECT_EQ(text->ActualFontSize(), 22);
}

TEST_F(BestFitTest, AMinimumAboveTheWantedSizeLeavesTheSizeAsItWas) {
    KorvText* text = AddText({5, 5}, [](KorvText& t) {
        t.SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
        t.SetWantedFontSize(FontSize::Size22);  // recorded as the size in use
    });
    // Switched on before the next wanted size is set, so that 18 is not recorded as the size in
    // use the way 22 was.
    text->SetDynamicFontSize(true);
    text->SetWantedFontSize(FontSize::Size18);
    // A wanted size of 18 with a minimum of 50 leaves no size to try, so the search changes
    // nothing and 22 stays in use.
    text->SetMinFontSize(FontSize::Size50);
    text->SetLocalizedString(Localization::Literal(shown));
    UpdateCanvases();
    EXPECT_EQ(text->ActualFontSize(), 22);
}

TEST_F(BestFitTest, LayoutReadsThePreferredSizeAtTheSizeInUse) {
    KorvText* text = AddText({400, 40});
    text->ApplyFontSize(FontSize::Size40);
    text->SetLocalizedString(Localization::Literal(shown));
    EXPECT_EQ(text->FontSize(), 40);
    EXPECT_EQ(text->ActualFontSize(), 40);
    // No canvas update is made between the size change and this read, so the preferred width has
    // to follow the size in use by itself and not wait for a rebuild.
    EXPECT_NEAR(text->PreferredWidth(), WidthAt(shown, 40), 0.5f);

    text->ApplyFontSize(FontSize::None);
    EXPECT_EQ(text->ActualFontSize(), 40) << "None keeps the size";
}

// ApplyStyle looks styles up in the style collections, so they have to be in place before the test
// body runs.
class TextStyleOnTextTest : public TextComponentTest {
protected:
    TextStyleOnTextTest() { AddStyleCollections(); }
};

TEST_F(TextStyleOnTextTest, StylesAddAndRemoveTheirEffectsInOrder) {
    KorvText* text = AddText({300, 60});
    text->ApplyStyle(TextStyleType::BlueGradientHeader);
    ASSERT_TRUE(text->GetGradient());
    ASSERT_TRUE(text->GetOutline());
    ASSERT_TRUE(text->GetShadow());
    EXPECT_EQ(text->GetTextStyleType(), TextStyleType::BlueGradientHeader);
    auto effects = text->GetGameObject()->GetComponents<UI::BaseMeshEffect>();
    ASSERT_EQ(effects.size(), 3u);
    // This text adds gradient, outline, shadow. A plain text styled through TextStyleView gets the
    // reverse order, so the two must not be made to share one expectation.
    EXPECT_EQ(effects[0], text->GetGradient());
    EXPECT_EQ(effects[1], text->GetOutline());
    EXPECT_EQ(effects[2], text->GetShadow());

    // None means "no change", not "no style": both the recorded type and the effects stay.
    // Removing effects takes a real style that has none, such as BlackDefault below.
    text->ApplyStyle(TextStyleType::None);
    EXPECT_EQ(text->GetTextStyleType(), TextStyleType::BlueGradientHeader);
    EXPECT_TRUE(text->GetOutline());

    text->ApplyStyle(TextStyleType::BlackDefault);
    EXPECT_FALSE(text->GetGradient());
    EXPECT_FALSE(text->GetOutline());
    EXPECT_FALSE(text->GetShadow());
    // The getters are already empty, but the frame lets the removal of the components finish
    // before the object's own list is read.
    Frames(1);
    EXPECT_TRUE(text->GetGameObject()->GetComponents<UI::BaseMeshEffect>().empty());
    EXPECT_EQ(text->GetColor().ToColor32(), (Color32{0x1E, 0x1E, 0x1E, 255}));
}

TEST_F(TextStyleOnTextTest, AGradientReplacesTheGlyphsInsteadOfDrawingThemTwice) {
    KorvText* plain = AddText({300, 60});
    KorvText* graded = AddText({300, 60});
    for (KorvText* text : {plain, graded}) {
        // The half-transparent colour matters: a second copy of the glyphs under the gradient
        // would shine through and change the look.
        text->SetColor({1, 1, 1, 0.5f});
        text->SetLocalizedString(Localization::Literal("Half seen"));
    }
    graded->AddGradient(Color::Red(), Color::Blue(), 0);
    UpdateCanvases();
    const int glyphs = 8;  // "Half seen" without the space
    // Two triangles for each glyph make 8 * 6 = 48 indices. A gradient that added its own copy of
    // the glyphs would give 96.
    EXPECT_EQ(plain->Mesh().CurrentIndexCount(), glyphs * 6);
    EXPECT_EQ(graded->Mesh().CurrentIndexCount(), glyphs * 6);
    // Every glyph: red on top, blue at the bottom, nothing left of the text's own colour.
    for (const UI::UIVertex& v : graded->Mesh().Vertices()) {
        EXPECT_TRUE(v.color == Color::Red().ToColor32() || v.color == Color::Blue().ToColor32());
    }
}

class LocalizedTextTest : public TextComponentTest {};

TEST_F(LocalizedTextTest, DrivesThePlainTextOnItsObject) {
    UI::Text* plain = nullptr;
    LocalizedText* localized = nullptr;
    Build("Label", nullptr, {200, 40}, [&](GameObject& object) {
        plain = object.AddComponent<UI::Text>();
        plain->SetAlignment(UI::TextAnchor::MiddleLeft);
        // The component gets no reference to the text. It finds the UI::Text on its own object,
        // which TextField confirms once a frame has run.
        localized = object.AddComponent<LocalizedText>();
        localized->SetStaticKey("surfacetype_snow");
        localized->SetToUpper(true);
    });
    Frames(1);
    EXPECT_EQ(plain->GetText(), "SNOW");
    EXPECT_EQ(localized->TextField(), plain);

    Testing::UseShippedLocalization("Arabic");
    localized->Apply();
    EXPECT_EQ(plain->Alignment(), UI::TextAnchor::MiddleRight);
    // Applying again under the same culture must leave MiddleRight in place, so here too the
    // mirror is taken from the authored anchor.
    localized->Apply();
    EXPECT_EQ(plain->Alignment(), UI::TextAnchor::MiddleRight);
    Testing::UseShippedLocalization("English");
    localized->SetLocalizedString(nullptr);
    EXPECT_EQ(plain->GetText(), "");
    localized->SetLocalizedString(Localization::Literal("back"));
    // The authored MiddleLeft is back after the return to English, although a null string was
    // applied in between.
    EXPECT_EQ(plain->Alignment(), UI::TextAnchor::MiddleLeft);
}

// Every text a shipped language shows, shaped as the texts shape it, must be
// drawable by the font texts fall back to.
TEST(DefaultFontTest, CoversEveryShippedScript) {
    UI::FontPtr font = LocalizedTextRules::GetSupportedFont(nullptr);
    ASSERT_TRUE(font && font->IsValid());
    auto check = [&](const std::string& where, const std::string& text) {
        for (char32_t c : Utf::CodePoints(text)) {
            // Skips control characters, the space, the zero-width joiners and the direction marks.
            // They draw nothing, so the font needs no glyph for them.
            if (c <= 0x20 || c == 0x200C || c == 0x200D || c == 0x200F || c == 0x200E) continue;
            // An expectation and not an assertion, so one run goes on and lists each missing
            // character with its language and key.
            EXPECT_TRUE(font->HasCharacter(static_cast<std::uint32_t>(c)))
                << where << ": U+" << std::hex << static_cast<std::uint32_t>(c);
        }
    };
    check("Greek sample", "Καλημέρα, κόσμε");
    check("Cyrillic sample", "Съешь же ещё этих мягких французских булок");
    const std::filesystem::path folder = std::filesystem::path(Paths::PackagedDataDir()) / "Localization";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Every entry except this one is read as a translation file, and its file name serves as
        // the language name.
        if (name == "Cultures") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        // A fresh table for each file, so entries of one language are not checked again under the
        // name of the next.
        Translation::TranslationTable table;
        Localization::ParseTranslations(all.str(), name, table);
        for (const auto& [key, value] : table) {
            // Shaping swaps letters for presentation forms with other code points. Checking the
            // raw value would miss a font that has the base letters but lacks the joined forms.
            std::string shown = value;
            if (name == "Arabic") shown = Translation::ArabicFixer::Fix(value);
            if (name == "Persian") shown = PersianTextFixer::Fix(value);
            check(name + " " + key, shown);
        }
        ++files;
    }
    // Without a lower bound, an empty or nearly empty folder would let the loop above pass with
    // nothing checked.
    EXPECT_GE(files, 12);
}

}  // namespace
}  // namespace Korv
