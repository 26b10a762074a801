// The window kit's labels and tabs: a button label stays whole inside its
// face at the window's size or smaller, also after the button's style (with
// its own, larger font size) is applied again on a state change; a kit text
// keeps the alignment it was made with; a tab's selected look is its look
// while not pressable.
#include <gtest/gtest.h>

#include <string>

#include "content/localization/Localization.h"
#include "engine/ui/Image.h"
#include "support/localization/LocalizationFixture.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/ButtonStyleAssetCollection.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"

namespace Korv {
namespace {

using Translation::Localization;

class KitWidgetsTest : public Testing::UIFoundationTest {
protected:
    KitWidgetsTest() {
        Testing::UseShippedLocalization("English");
        AddStyleCollections();
    }

    // The characters the label shows against those of its text laid out
    // with no box at the same size: a cut label shows fewer.
    static void ExpectWhole(Kit::Label* label, int cap, const std::string& what) {
        EXPECT_LE(label->ActualFontSize(), cap) << what;
        EXPECT_GE(label->ActualFontSize(), Kit::Label::DefaultMinimumSize) << what;
        EXPECT_TRUE(label->Fits(label->ActualFontSize())) << what;
        UI::TextGenerationSettings free = label->GetCustomGenerationSettings({0, 0});
        free.horizontalOverflow = UI::HorizontalWrapMode::Overflow;
        free.verticalOverflow = UI::VerticalWrapMode::Overflow;
        UI::TextGenerator all;
        all.Populate(label->GetText(), free);
        EXPECT_EQ(label->CachedTextGenerator().CharacterCountVisible(), all.CharacterCountVisible()) << what;
    }
};

// The warehouse's top row (tabs, filter, sort, reset) in every shipped
// language, before and after the state changes that apply the buttons'
// styles again (each brings Size22 to Size30).
TEST_F(KitWidgetsTest, ButtonLabelsStayWholeInsideTheirFaceInEveryLanguageThroughStateChanges) {
    struct Case {
        const char* key;
        Vector2 size;
        FontSize fontSize;
        ButtonStyleType style;
    };
    const Case cases[] = {
        {"reset_all", {110, 48}, FontSize::Size18, ButtonStyleType::RectangleRed},
        {"filter", {110, 48}, FontSize::Size18, ButtonStyleType::RectangleBlue},
        {"sort_by", {110, 48}, FontSize::Size18, ButtonStyleType::RectangleBlue},
        {"warehouse_tab_stored", {150, 52}, FontSize::Size22, ButtonStyleType::StorageTabClosed},
        {"warehouse_tab_rewarded", {150, 52}, FontSize::Size22, ButtonStyleType::StorageTabClosed},
        {"continue", {270, 80}, FontSize::Size40, ButtonStyleType::ShopGreen},
    };
    for (const char* language : {"English", "German", "French", "Spanish", "Italian", "Dutch", "Portuguese", "Russian",
                                 "Turkish", "Polish", "Arabic", "Persian"}) {
        Testing::UseShippedLocalization(language);
        for (const Case& c : cases) {
            const std::string what = std::string(language) + " " + c.key;
            KorvButton* button = Kit::Button(canvasObject, c.key, c.size, {0, 0}, c.style, Localization::Key(c.key),
                                             c.fontSize);
            Kit::Label* label = Kit::ButtonLabel(button);
            ASSERT_NE(label, nullptr);
            UpdateCanvases();
            ExpectWhole(label, static_cast<int>(c.fontSize), what);
            const int before = label->ActualFontSize();
            button->SetInteractable(false);
            UpdateCanvases();
            ExpectWhole(label, static_cast<int>(c.fontSize), what);
            button->SetInteractable(true);
            UpdateCanvases();
            ExpectWhole(label, static_cast<int>(c.fontSize), what);
            EXPECT_EQ(label->ActualFontSize(), before) << what;
            GameObject::Destroy(button->GetGameObject());
        }
    }
}

// A short label keeps the window's size; one wider than its face shrinks
// rather than breaking inside a word ("Rese" over "t").
TEST_F(KitWidgetsTest, AShortLabelKeepsTheWindowsSizeAndALongWordShrinksWhole) {
    KorvButton* ok = Kit::Button(canvasObject, "Ok", {180, 64}, {0, 0}, ButtonStyleType::RectangleGreen,
                                 Localization::Literal("OK"), 30);
    KorvButton* reset = Kit::Button(canvasObject, "Reset", {60, 48}, {0, 0}, ButtonStyleType::RectangleRed,
                                    Localization::Literal("Reset"), 30);
    UpdateCanvases();
    EXPECT_EQ(Kit::ButtonLabel(ok)->ActualFontSize(), 30);
    Kit::Label* label = Kit::ButtonLabel(reset);
    EXPECT_LT(label->ActualFontSize(), 30);
    EXPECT_EQ(label->CachedTextGenerator().LineCount(), 1);
    ExpectWhole(label, 30, "Reset");
}

TEST_F(KitWidgetsTest, AKitTextKeepsTheAlignmentItWasMadeWith) {
    Kit::Label* left = Kit::Text(canvasObject, "Left", {300, 40}, {0, 0}, TextStyleType::BlueDefault, FontSize::Size22,
                                 UI::TextAnchor::MiddleLeft, Localization::Literal("Level 2"));
    left->SetLocalizedString(Localization::Literal("Level 3"));
    EXPECT_EQ(left->OriginalAlignment(), UI::TextAnchor::MiddleLeft);
    EXPECT_EQ(left->Alignment(), UI::TextAnchor::MiddleLeft);
    EXPECT_TRUE(left->GetGameObject()->ActiveSelf());
    // A text made without one is empty, not missing.
    Kit::Label* empty = Kit::Text(canvasObject, "Empty", {100, 40}, {0, 0}, TextStyleType::BlueDefault, 22);
    ASSERT_NE(empty->LocalizedString(), nullptr);
    EXPECT_EQ(empty->LocalizedString()->Translate(), "");
}

TEST_F(KitWidgetsTest, ASelectedTabShowsItsSelectedStyleAndTheOthersTheirOwn) {
    KorvButton* tab = Kit::TabButton(canvasObject, "Tab", {150, 52}, {0, 0}, Localization::Literal("Stored"),
                                     FontSize::Size22);
    const auto* styles = ButtonStyleAssetCollection::Instance();
    ASSERT_NE(styles, nullptr);
    const SpritePtr open = styles->GetAsset(ButtonStyleType::StorageTabOpen)->ButtonImage();
    const SpritePtr closed = styles->GetAsset(ButtonStyleType::StorageTabClosed)->ButtonImage();
    ASSERT_NE(open, closed);
    EXPECT_EQ(tab->ButtonImage()->GetSprite(), closed);
    // Selecting a tab makes it not pressable.
    tab->SetInteractable(false);
    EXPECT_EQ(tab->ButtonImage()->GetSprite(), open);
    tab->SetInteractable(true);
    EXPECT_EQ(tab->ButtonImage()->GetSprite(), closed);
}

}  // namespace
}  // namespace Korv
