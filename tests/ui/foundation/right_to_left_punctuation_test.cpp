// Punctuation after a value put into an Arabic or Persian sentence: the
// sentence's "!", ".", ":" or "؟" after a price, a number or a Latin name
// is drawn where the sentence ends (the line's left), not between the value
// and the words; numbers inside a value keep their own punctuation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localization/CompositeFormat.h"
#include "content/localization/Localization.h"
#include "core/Utf.h"
#include "support/localization/LocalizationFixture.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/KorvText.h"
#include "ui/LocalizedTextRules.h"

namespace Korv {
namespace {

using Translation::ILocalizedStringPtr;
using Translation::Localization;
using L = Translation::Localization;

const std::string Mark = "\u200F";

// What a player sees of a shown text: the right-to-left mark draws nothing.
std::string Seen(std::string text) {
    for (std::size_t at; (at = text.find(Mark)) != std::string::npos;) text.erase(at, Mark.size());
    return text;
}

std::string Units(const std::string& text) {
    std::string out;
    char buffer[12];
    for (char32_t c : Utf::CodePoints(text)) {
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

class ArabicAndPersianPunctuationTest : public Testing::UIFoundationTest {
protected:
    ~ArabicAndPersianPunctuationTest() override { Testing::UseShippedLocalization("English"); }

    // The text a label shows for the string, as it is drawn left to right.
    std::string Shown(const ILocalizedStringPtr& value) {
        KorvText* text = nullptr;
        Build("Text", nullptr, {900, 60}, [&](GameObject& object) { text = object.AddComponent<KorvText>(); });
        text->SetLocalizedString(value);
        return text->GetText();
    }
};

TEST_F(ArabicAndPersianPunctuationTest, ASentencesPunctuationAfterAValueIsDrawnAtTheSentencesEnd) {
    enum class At { LeftEnd, RightEnd, Inside };
    struct Case {
        const char* culture;
        const char* key;
        std::vector<ILocalizedStringPtr> args;
        At at;
        const char* seen;  // the punctuation and the value as drawn
    };
    const Case cases[] = {
        // A price: "…more than $9.99!" ends with "!" at the left.
        {"Arabic", "total_value_more_than", {L::Literal("$9.99")}, At::LeftEnd, "!$\u0669.\u0669\u0669"},
        // A number: "You have reached level 12!"
        {"Arabic", "you_have_reached_level_exclamation", {L::Integer(12)}, At::LeftEnd, "!\u0661\u0662"},
        {"Arabic", "currenciesTrader.lockedBody", {L::Integer(7)}, At::LeftEnd, ".\u0667"},
        // A name of two Latin words, and the Arabic question mark.
        {"Arabic", "login_user_success", {L::Literal("Sam Lee")}, At::LeftEnd, ".Sam Lee"},
        {"Arabic", "confirm_friend_decline", {L::Literal("Sam")}, At::LeftEnd, "\u061FSam"},
        // A colon after a name the sentence starts with: left of the name.
        {"Arabic", "challenges_event_reminder_notification", {L::Literal("Winter Cup")}, At::RightEnd,
         " :Winter Cup"},
        // The Arabic comma after a number inside the sentence.
        {"Arabic", "conflict.keep_local_warning", {L::Integer(12), L::Integer(9)}, At::Inside,
         " \u060C\u0661\u0662 "},
        {"Persian", "thanks_character", {L::Literal("Sam")}, At::LeftEnd, "!Sam"},
        {"Persian", "challenges_event_reminder_notification", {L::Literal("Winter Cup")}, At::RightEnd,
         " :Winter Cup"},
    };
    for (const auto& c : cases) {
        Testing::UseShippedLocalization(c.culture);
        const std::string shown = Shown(L::Format(L::Key(c.key), c.args));
        const std::string seen = Seen(shown);
        const std::string want = c.seen;
        const std::string where = std::string(c.culture) + " " + c.key + "\n  seen " + Units(seen);
        const bool found = c.at == At::LeftEnd    ? seen.rfind(want, 0) == 0
                           : c.at == At::RightEnd ? seen.size() >= want.size() &&
                                                        seen.compare(seen.size() - want.size(), want.size(), want) == 0
                                                  : seen.find(want) != std::string::npos;
        EXPECT_TRUE(found) << where << "\n  want " << Units(want);
    }
}

// Punctuation inside a number or a pattern stays with it, a value in the
// sentence's own letters needs nothing, and left-to-right languages are
// composed exactly as their texts say.
TEST_F(ArabicAndPersianPunctuationTest, OtherLinesComposeAsBefore) {
    struct Case {
        const char* culture;
        ILocalizedStringPtr value;
        const char* seen;  // as drawn; null: only that nothing is added
    };
    const Case cases[] = {
        {"Arabic", L::Format("{0}/{1}", L::Integer(5), L::Integer(20)), "\u0665/\u0662\u0660"},
        {"Arabic", L::Format("{0}.{1}", L::Integer(3), L::Integer(6)), "\u0663.\u0666"},
        {"Arabic", L::Percentage(50), nullptr},
        {"Arabic", L::Format(L::Key("build_purchase_succeeded_message"), L::Key("surfacetype_beach")), nullptr},
        {"Persian", L::Format("{0}/{1}", L::Integer(5), L::Integer(20)), "\u06F5/\u06F2\u06F0"},
        {"English", L::Format(L::Key("total_value_more_than"), L::Literal("$9.99")), nullptr},
        {"English", L::Format(L::Key("you_have_reached_level_exclamation"), L::Integer(12)), nullptr},
        {"German", L::Format(L::Key("login_user_success"), L::Literal("Sam Lee")), nullptr},
        {"German", L::Format(L::Key("treasure_chest_odds"), L::Literal("Gold"), L::Literal("50 %")), nullptr},
    };
    for (const auto& c : cases) {
        Testing::UseShippedLocalization(c.culture);
        const std::string composed = c.value->Translate();
        EXPECT_EQ(composed.find(Mark), std::string::npos) << c.culture << " " << c.value->ToString();
        if (!c.seen) continue;
        const std::string shown = Shown(c.value);
        EXPECT_EQ(shown, c.seen) << c.culture << " " << Units(shown);
    }
    // Word for word the English and German texts.
    Testing::UseShippedLocalization("English");
    EXPECT_EQ(L::Format(L::Key("total_value_more_than"), L::Literal("$9.99"))->Translate(),
              Translation::FormatComposite(Localization::TranslateInternal("total_value_more_than"), {"$9.99"}));
    Testing::UseShippedLocalization("German");
    EXPECT_EQ(Shown(L::Format(L::Key("login_user_success"), L::Literal("Sam Lee"))),
              Translation::FormatComposite(Localization::TranslateInternal("login_user_success"), {"Sam Lee"}));
}

// The mark the composition puts in is drawn as nothing by the font texts use.
TEST(RightToLeftMarkTest, DrawsNothing) {
    UI::FontPtr font = LocalizedTextRules::GetSupportedFont(nullptr);
    ASSERT_TRUE(font && font->IsValid());
    EXPECT_TRUE(font->HasCharacter(0x200F));
    const UI::GlyphInfo& glyph = font->Glyph(0x200F, 24, UI::FontStyle::Normal);
    EXPECT_FALSE(glyph.visible);
    EXPECT_EQ(glyph.advance, 0);
}

}  // namespace
}  // namespace Korv
