// Renders every text style, button style, frame gradient and banner gradient
// side by side into a picture a person can look at ("ui_style_sheet.png",
// next to this test program), and checks the style data is complete.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "content/localization/Localization.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "support/localization/LocalizationFixture.h"
#include "support/render/RenderTestSupport.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/BannerGradient.h"
#include "ui/ButtonStyleAssetCollection.h"
#include "ui/FlowGridLayoutGroup.h"
#include "ui/FrameGradient.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;
using Translation::Localization;

// Lays out labelled samples of the styles on one canvas, draws it offscreen, saves the picture and
// checks a few button colours in it; two further tests load the style data without drawing and
// look for missing or repeated entries. BuildSheet does the layout: it walks each style enum,
// skips None, puts a cell per style into that section's grid and counts what it made. The render
// test compares those counts with fixed totals and finds buttons again through the rectangles
// stored by type. Section positions and heights are literal pixel values, so adding styles can
// mean adjusting them as well as the totals.
constexpr int SheetWidth = 1600;
// The last section sets the height: it starts at 2232, and its 44 pixels of heading and 60 of grid
// end at 2336, which leaves a margin of 24.
constexpr int SheetHeight = 2360;

class StyleSheetTest : public UIFoundationTest {
protected:
    // The canvas gets the same size as the offscreen device made later. The style collections are
    // added here because BuildSheet asks for their instances.
    StyleSheetTest() : UIFoundationTest(SheetWidth, SheetHeight) {
        Testing::UseShippedLocalization("English");
        AddStyleCollections();
    }

    // A section title and a grid below it, `top` pixels from the top.
    GameObject* Section(const std::string& title, float top, float height, Vector2 cell, int columns) {
        GameObject* heading = AddUIObject(title + " title", nullptr, {SheetWidth - 40.0f, 40});
        UI::RectTransform* headingRect = UI::RectTransform::Of(heading);
        // Anchored to the canvas's top left corner, where y grows upwards, so a distance down from
        // the top is negative: 16 becomes -16.
        headingRect->Set({0, 1}, {0, 1}, {0, 1}, {20, -top}, {SheetWidth - 40.0f, 40});
        auto* text = heading->AddComponent<KorvText>();
        text->ApplyStyle(TextStyleType::NavyDarkDefault);
        text->ApplyFontSize(FontSize::Size30);
        text->SetFontStyle(UI::FontStyle::Bold);
        text->SetLocalizedString(Localization::Literal(title));

        GameObject* grid = AddUIObject(title, nullptr, {SheetWidth - 40.0f, height});
        // The grid starts 44 below the section's top: 40 for the heading and a gap of 4.
        UI::RectTransform::Of(grid)->Set({0, 1}, {0, 1}, {0, 1}, {20, -(top + 44)}, {SheetWidth - 40.0f, height});
        auto* layout = grid->AddComponent<FlowGridLayoutGroup>();
        layout->SetCellSize(cell);
        layout->SetSpacing({8, 8});
        // The cells and their 8-pixel gaps must fit the grid's 1560 width. Four cells of 382 take
        // 1528 + 24 = 1552, and six of 252 take 1512 + 40 = 1552.
        layout->SetConstraintCount(columns);
        return grid;
    }

    // Pins the text to the middle of the parent's bottom edge, with the given offset, so it stays
    // below a button that hangs from the top of the same cell.
    static KorvText* Caption(GameObject* parent, const std::string& name, Vector2 size, Vector2 at) {
        GameObject* object = GameObject::Create(name + " caption", parent);
        UI::RectTransform::Of(object)->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, at, size);
        auto* text = object->AddComponent<KorvText>();
        text->ApplyStyle(TextStyleType::GrayDarkDefault);
        text->ApplyFontSize(FontSize::Size18);
        text->SetAlignment(UI::TextAnchor::MiddleCenter);
        text->SetLocalizedString(Localization::Literal(name));
        return text;
    }

    // A grid cell: an object with a rectangle for the grid to place.
    static GameObject* Cell(const std::string& name, GameObject* grid) {
        GameObject* cell = GameObject::Create(name, grid);
        // Called for its effect on the object; the returned rectangle isn't needed here.
        UI::RectTransform::Of(cell);
        return cell;
    }

    static UI::Image* Panel(GameObject* object, const Color& color) {
        auto* image = object->AddComponent<UI::Image>();
        image->SetColor(color);
        return image;
    }

    // Filled by BuildSheet. The map serves both as the count of buttons and as the way to find a
    // button's place in the picture.
    std::map<ButtonStyleType, UI::RectTransform*> buttons;
    int textStyles = 0, frames = 0, banners = 0;

    // Built inactive, as a scene template is: the texts record their
    // authored alignment when they first become active.
    void BuildSheet() {
        canvasObject->SetActive(false);
        Panel(canvasObject, Color::FromBytes(0xF4, 0xF1, 0xEA));

        // 56 styles in 4 columns make 14 rows, each 44 high plus a gap of 8. The section ends at
        // 16 + 44 + 728 = 788, just above the next one at 800.
        GameObject* texts = Section("Text styles", 16, 14 * 52, {382, 44}, 4);
        for (TextStyleType type : EnumNames<TextStyleType>::Values()) {
            if (type == TextStyleType::None) continue;
            const std::string name = EnumNames<TextStyleType>::Name(type);
            GameObject* cell = Cell(name, texts);
            Panel(cell, Color::FromBytes(0x8E, 0xA2, 0xB6));
            GameObject* label = GameObject::Create(name + " text", cell);
            UI::RectTransform::Of(label)->Stretch({6, 2}, {-6, -2});
            auto* text = label->AddComponent<KorvText>();
            text->ApplyFontSize(FontSize::Size22);
            text->SetAlignment(UI::TextAnchor::MiddleCenter);
            text->ApplyStyle(type);
            text->SetLocalizedString(Localization::Literal(name));
            ++textStyles;
        }

        // 46 buttons in 6 columns need 8 rows, the last holding four. A row is 126 plus a gap of
        // 8, so the section ends at 800 + 44 + 1072 = 1916.
        GameObject* buttonGrid = Section("Button styles", 800, 8 * 134, {252, 126}, 6);
        for (ButtonStyleType type : EnumNames<ButtonStyleType>::Values()) {
            if (type == ButtonStyleType::None) continue;
            const std::string name = EnumNames<ButtonStyleType>::Name(type);
            auto style = ButtonStyleAssetCollection::Instance()->GetAsset(type);
            // A type without an asset gets no cell, which leaves the map short and makes the count
            // of 46 in the render test fail.
            if (!style) continue;
            GameObject* cell = Cell(name, buttonGrid);
            GameObject* buttonObject = GameObject::Create(name + " button", cell);
            const Vector2 native{style->ButtonImage()->Rect().width, style->ButtonImage()->Rect().height};
            UI::RectTransform* rect = UI::RectTransform::Of(buttonObject);
            // The button keeps its picture's own height, but its width is capped at 240 to stay
            // inside the 252-wide cell. It hangs 4 pixels below the cell's top and leaves the
            // bottom to the caption.
            rect->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -4}, {std::min(native.x, 240.0f), native.y});
            auto* image = buttonObject->AddComponent<UI::Image>();
            image->SetType(UI::Image::Type::Sliced);
            auto* button = buttonObject->AddComponent<KorvButton>();
            button->SetTargetGraphic(image);
            // Styles without a text style are shown as a bare button; the caption under them still
            // gives their name.
            if (style->TextStyleType() != TextStyleType::None) {
                GameObject* labelObject = GameObject::Create(name + " label", buttonObject);
                UI::RectTransform::Of(labelObject)->Stretch({8, 4}, {-8, -4});
                auto* label = labelObject->AddComponent<KorvText>();
                label->SetAlignment(UI::TextAnchor::MiddleCenter);
                label->SetLocalizedString(Localization::Literal(name.find("Tab") != std::string::npos ? "Tab" : "Button"));
                button->SetTexts({label});
            }
            // Applied only after the image and the label have been handed to the button, so both
            // are in place when the style arrives.
            button->ApplyStyle(type);
            Caption(cell, name, {248, 22}, {0, 0});
            buttons[type] = rect;
        }

        GameObject* frameGrid = Section("Frame gradients", 1928, 4 * 62, {214, 54}, 7);
        for (FrameGradientType type : EnumNames<FrameGradientType>::Values()) {
            if (type == FrameGradientType::None) continue;
            const std::string name = EnumNames<FrameGradientType>::Name(type);
            GameObject* cell = Cell(name, frameGrid);
            Panel(cell, Color::White());
            cell->AddComponent<FrameGradient>()->ApplyStyle(type);
            GameObject* label = GameObject::Create(name + " text", cell);
            UI::RectTransform::Of(label)->Stretch({4, 2}, {-4, -2});
            auto* text = label->AddComponent<KorvText>();
            text->ApplyFontSize(FontSize::Size18);
            text->SetAlignment(UI::TextAnchor::MiddleCenter);
            // A type without a preset still gets a cell and is counted; only its label goes
            // without the preset's text style.
            if (auto preset = FrameGradientAssetCollection::Instance()->GetAsset(type))
                text->ApplyStyle(preset->TextStyleType());
            text->SetLocalizedString(Localization::Literal(name));
            ++frames;
        }

        // The four banners fill a single row: 52 for the cell and 8 more make the height of 60.
        GameObject* bannerGrid = Section("Banner gradients", 2232, 60, {382, 52}, 4);
        for (BannerGradientType type : EnumNames<BannerGradientType>::Values()) {
            if (type == BannerGradientType::None) continue;
            const std::string name = EnumNames<BannerGradientType>::Name(type);
            GameObject* cell = Cell(name, bannerGrid);
            cell->AddComponent<BannerGradient>()->ApplyStyle(type);
            GameObject* label = GameObject::Create(name + " text", cell);
            UI::RectTransform::Of(label)->Stretch();
            auto* text = label->AddComponent<KorvText>();
            text->ApplyStyle(TextStyleType::WhiteHeaderSh);
            text->ApplyFontSize(FontSize::Size22);
            text->SetAlignment(UI::TextAnchor::MiddleCenter);
            text->SetLocalizedString(Localization::Literal(name));
            ++banners;
        }
        canvasObject->SetActive(true);
    }
};

Color32 CentreLeftPixel(SDL_Surface* frame, const UI::RectTransform* rect) {
    const RectF r = rect->WorldRect();
    // The point is 14 pixels in from the left and 30 % into the height, which keeps it off the
    // button's edge and away from the short centred label, so it reads the fill colour.
    return Testing::PixelAt(frame, static_cast<int>(r.x + 14), static_cast<int>(r.y + r.height * 0.3f));
}

TEST_F(StyleSheetTest, RendersEveryStyleIntoAPicture) {
    BuildSheet();
    // Fixed totals catch a style that was dropped as well as one that was added; a deliberate
    // change to an enum has to be repeated here.
    EXPECT_EQ(textStyles, 56);
    EXPECT_EQ(buttons.size(), 46u);
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(banners, 4);

    auto device = SdlGraphicsDevice::CreateOffscreen(SheetWidth, SheetHeight);
    ASSERT_TRUE(device);
    // The frame runs after activation and before drawing, so that the grids have placed their
    // cells. The pixel checks below rely on those positions too.
    Frames(1);
    device->SetRenderTarget(nullptr);
    device->Clear(Color::White());
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = Testing::TestOutputPath("ui_style_sheet.png");
    ASSERT_TRUE(device->SaveScreenshot(path));
    // Guards against a file that was written but holds next to nothing.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);

    SDL_Surface* frame = device->ReadPixels();
    ASSERT_TRUE(frame);
    // The colours are copied out as values, so the surface can be freed before they are compared.
    const Color32 green = CentreLeftPixel(frame, buttons[ButtonStyleType::ShopGreen]);
    const Color32 red = CentreLeftPixel(frame, buttons[ButtonStyleType::RoundedRed]);
    const Color32 blue = CentreLeftPixel(frame, buttons[ButtonStyleType::FlatBlue]);
    SDL_FreeSurface(frame);
    // Each check asks for one channel to lead another by more than 40, not for an exact colour, so
    // shading within the button picture doesn't matter.
    EXPECT_GT(green.g, green.r + 40) << Testing::Describe(green);
    EXPECT_GT(red.r, red.g + 40) << Testing::Describe(red);
    EXPECT_GT(blue.b, blue.r + 40) << Testing::Describe(blue);
    std::cout << "Style sheet written to " << path << "\n";
}

TEST(ButtonStylesDataTest, EveryStyleExistsAndLooksDistinct) {
    // Declared first, so it is destroyed last and outlives the loaded items.
    Engine engine;
    const auto items = UIStyleLibrary::LoadButtonStyles();
    ASSERT_EQ(items.size(), 46u);
    std::set<ButtonStyleType> keys;
    std::set<std::string> looks;
    for (const auto& item : items) {
        keys.insert(item->Key());
        const ButtonStyleSettings& style = *item->Value();
        ASSERT_TRUE(style.ButtonImage());
        const Texture& texture = *style.ButtonImage()->GetTexture();
        // A look is the text style, the font size and the picture's pixels. Comparing pixels and
        // not texture pointers also finds two styles whose separate textures hold the same
        // picture.
        std::string look = EnumNames<TextStyleType>::Name(style.TextStyleType()) + "/" +
                           EnumNames<FontSize>::Name(style.FontSize()) + "/";
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x) {
                const Color32 c = texture.GetPixel(x, y);
                // Appending a list of characters keeps zero bytes, so a fully transparent black
                // pixel still adds its four bytes to the look.
                look.append({static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
                             static_cast<char>(c.a)});
            }
        EXPECT_TRUE(looks.insert(look).second) << EnumNames<ButtonStyleType>::Name(item->Key());
    }
    // With 46 items loaded, 46 different keys mean that no key occurs twice.
    EXPECT_EQ(keys.size(), 46u);
}

TEST(GradientDataTest, EveryPresetExists) {
    const auto frames = UIStyleLibrary::LoadFrameGradients();
    // One less than the enum's values, because None has no preset.
    EXPECT_EQ(frames.size(), EnumNames<FrameGradientType>::Values().size() - 1);
    std::vector<GradientSettings> seen;
    for (const auto& entry : frames) {
        ASSERT_TRUE(entry->Value());
        // Compares each preset with those before it. A plain list is enough here, as std::count
        // needs only equality and no ordering.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), *entry->Value()), 0)
            << EnumNames<FrameGradientType>::Name(entry->Key());
        seen.push_back(*entry->Value());
    }
    const auto banners = UIStyleLibrary::LoadBannerGradients();
    EXPECT_EQ(banners.size(), 4u);
    // Two colour keys are the least that can describe a change from one colour to another.
    for (const auto& entry : banners) EXPECT_GE(entry->Value()->ColorKeys().size(), 2u);
}

}  // namespace
}  // namespace Korv
