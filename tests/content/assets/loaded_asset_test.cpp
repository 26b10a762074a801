/*
 * Checks what game code reads from a loaded asset, and the currency sprites built on top of it,
 * without touching the disk. PresentAsset joins a parsed manifest with sprites cut from plain
 * textures, and the tests then query texts, images and sheets before and after Dispose.
 * CurrencySprites picks its pictures from such an asset by name, and CurrencySpriteAssetCollection
 * serves them by currency type and size. Failed lookups matter as much as good ones: the tests fix
 * which outputs are reset and which calls log an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/CurrencySprites.h"
#include "content/assets/LoadedAsset.h"
#include "content/assets/LoadedAssetLocalization.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "economy/money/Currency.h"
#include "engine/render/Texture.h"
#include "support/engine/EngineTestSupport.h"
#include "support/localization/LocalizationFixture.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Makes one texture of 8 pixels by cell and cuts it into a row of 8 x 8 sprites. Cell 2, for
// example, starts at x = 16. The sprites share the texture, and the local handle to it is dropped
// on return.
std::vector<SpritePtr> Cut(const std::string& name, int cells) {
    auto texture = Texture::Create(8 * cells, 8, Color::White(), name);
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < cells; ++i) sprites.push_back(Sprite::Create(texture, RectF{8.0f * i, 0, 8, 8}));
    return sprites;
}

// A loaded asset as the store builds it, for the currency name "Present":
// the four sizes and a 3 x 2 sprite sheet, no profit image.
std::shared_ptr<LoadedAsset> PresentAsset() {
    // "Described" is in the manifest but gets no sprites below, which gives a key that is known
    // yet not held.
    AssetManifest manifest = AssetManifest::ParseFromJson(R"({
        "Texts": {"PresentSingular": {"Text": "Present", "TextStyleType": "GreenShSt"}},
        "Images": {
            "PresentSmall": {"ImagePath": "s.png"}, "PresentMedium": {"ImagePath": "m.png"},
            "PresentLarge": {"ImagePath": "l.png"}, "PresentSpecial": {"ImagePath": "x.png"},
            "PresentSpriteSheet": {"ImagePath": "sheet.png", "SpriteSheet": {"Rows": 2, "Columns": 3}},
            "Described": {"ImagePath": "never-loaded.png"}
        }})");
    LoadedAsset::ImageMap images;
    for (const char* key : {"PresentSmall", "PresentMedium", "PresentLarge", "PresentSpecial"}) images.Set(key, Cut(key, 1));
    // Six sprites match the 2 rows by 3 columns given in the manifest.
    images.Set("PresentSpriteSheet", Cut("sheet", 6));
    return std::make_shared<LoadedAsset>(std::move(manifest), std::move(images));
}

}  // namespace

TEST(LoadedAssets, TextsAreShownAsWrittenAndAbsentKeysAreLogged) {
    LogCapture log;
    auto asset = PresentAsset();
    Translation::ILocalizedStringPtr text;
    // Starts with a style that neither lookup returns, so each result must have been written by
    // the call.
    TextStyleType style = TextStyleType::BlackDefault;
    ASSERT_TRUE(asset->TryGetText("PresentSingular", text, style));
    EXPECT_EQ(text->Translate(), "Present");
    EXPECT_EQ(style, TextStyleType::GreenShSt);

    EXPECT_FALSE(asset->TryGetText("Nope", text, style));
    EXPECT_EQ(style, TextStyleType::None);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << "the Try form logs nothing";

    // The Get form differs from the Try form on a missing key: it logs an error, returns an empty
    // text that can still be translated, and sets the style to -1 instead of None.
    text = asset->GetText("Nope", style);
    EXPECT_EQ(text->Translate(), "");
    EXPECT_EQ(static_cast<int>(style), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[LoadedAsset] Text asset Nope could not be found"));

    EXPECT_FALSE(asset->GetImage("Nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[LoadedAsset] Image asset Nope could not be found"));
}

TEST(LoadedAssets, SpriteSheetsReportTheirGridEvenAfterDispose) {
    auto asset = PresentAsset();
    std::vector<SpritePtr> sprites;
    SpriteSheetDimensions grid;
    ASSERT_TRUE(asset->TryGetSpriteSheet("PresentSmall", sprites, grid));
    EXPECT_EQ(grid, (SpriteSheetDimensions{1, 1})) << "an image without a grid is 1 x 1";
    EXPECT_EQ(sprites.size(), 1u);

    ASSERT_TRUE(asset->TryGetSpriteSheet("PresentSpriteSheet", sprites, grid));
    EXPECT_EQ(grid, (SpriteSheetDimensions{3, 2}));
    EXPECT_EQ(sprites.size(), 6u);

    EXPECT_FALSE(asset->TryGetSpriteSheet("Described", sprites, grid)) << "described but not held";
    // The grid tells the two failures apart: 1 x 1 for a key the manifest describes without a
    // sheet, 0 x 0 for a key it does not know.
    EXPECT_EQ(grid, (SpriteSheetDimensions{1, 1}));
    EXPECT_FALSE(asset->TryGetSpriteSheet("Unknown", sprites, grid));
    EXPECT_EQ(grid, (SpriteSheetDimensions{0, 0}));

    std::weak_ptr<Texture> picture = sprites.empty() ? nullptr : sprites.front()->GetTexture();
    sprites.clear();
    asset->Dispose();
    EXPECT_FALSE(asset->IsValid());
    EXPECT_TRUE(picture.expired()) << "the sheet's picture is released with its sprites";
    EXPECT_FALSE(asset->TryGetSpriteSheet("PresentSpriteSheet", sprites, grid));
    EXPECT_EQ(grid, (SpriteSheetDimensions{3, 2})) << "the manifest stays with the disposed asset";
    SpritePtr image;
    EXPECT_FALSE(asset->TryGetImage("PresentSmall", image));
    Translation::ILocalizedStringPtr text;
    TextStyleType style;
    // Texts come from the manifest, which Dispose keeps; only the pictures are let go.
    EXPECT_TRUE(asset->TryGetText("PresentSingular", text, style)) << "texts stay readable";
    // A second Dispose must do no harm.
    asset->Dispose();
    EXPECT_FALSE(asset->IsValid());
}

TEST(LoadedAssets, CurrencySpritesComeFromTheFourSizesAndTheSheet) {
    auto asset = PresentAsset();
    std::shared_ptr<CurrencySprites> sprites;
    SpriteSheetDimensions grid;
    // "Present" is the prefix of the image keys, as in "PresentSmall" and "PresentSpriteSheet".
    // The frame rate is not in the asset, so the caller supplies it.
    ASSERT_TRUE(CurrencySprites::TryLoadFromLoadedAsset("Present", *asset, sprites, grid, 24.0f));
    ASSERT_TRUE(sprites);
    EXPECT_EQ(grid, (SpriteSheetDimensions{3, 2}));
    EXPECT_FALSE(sprites->ProfitSprite()) << "the profit image is optional";
    EXPECT_EQ(sprites->AnimatedSprites().size(), 6u);
    EXPECT_EQ(sprites->AnimatedFramesPerSecond(), 24.0f);
    SpritePtr large;
    ASSERT_TRUE(asset->TryGetImage("PresentLarge", large));
    EXPECT_EQ(sprites->LargeSprite(), large);
    EXPECT_FALSE(sprites->GetPackSprite(0)) << "no packs come from a download";

    // Both outputs still hold the earlier result here. A failed load must reset them, to null and
    // to 0 x 0, so that a caller cannot go on with old sprites.
    EXPECT_FALSE(CurrencySprites::TryLoadFromLoadedAsset("Ticket", *asset, sprites, grid, 24.0f));
    EXPECT_FALSE(sprites);
    EXPECT_EQ(grid, (SpriteSheetDimensions{0, 0}));
}

TEST(LoadedAssets, PackLookUpsClampTheIndex) {
    const auto packs = Cut("packs", 3);
    CurrencySprites sprites(nullptr, nullptr, nullptr, nullptr, nullptr,
                            {PackSprite(packs[0], "pack.small"), PackSprite(packs[1], "pack.medium"),
                             PackSprite(packs[2], "pack.large")},
                            {}, 0.0f);
    // With three packs the valid indexes are 0 to 2, so -3 becomes 0 and 99 becomes 2. Titles
    // follow the same rule.
    EXPECT_EQ(sprites.GetPackSprite(-3), packs[0]);
    EXPECT_EQ(sprites.GetPackSprite(1), packs[1]);
    EXPECT_EQ(sprites.GetPackSprite(99), packs[2]);
    EXPECT_EQ(sprites.GetPackTitleLocalizationKey(-1), "pack.small");
    EXPECT_EQ(sprites.GetPackTitleLocalizationKey(3), "pack.large");
    // With no packs there is nothing to clamp to, so the picture is null and the title has no
    // value.
    CurrencySprites none;
    EXPECT_FALSE(none.GetPackSprite(0));
    EXPECT_FALSE(none.GetPackTitleLocalizationKey(0).has_value());
}

TEST(LoadedAssets, PerCultureTextsFallBackToEnglish) {
    // The language must be chosen before the texts are read, since Title and the others pick their
    // culture from it.
    UseShippedLocalization("German");
    // Languages and texts are parallel lists matched by position, so "German" belongs to
    // "Jahrmarkt". An unknown style name gives None here, whereas a manifest with one is refused.
    LoadedAssetLocalization texts({"English", "German"}, {"Fair", "Jahrmarkt"}, "orangegradientheader", {"English"},
                                  {"Come in"}, "NoSuchStyle", {}, {}, "");
    EXPECT_EQ(texts.Title(), "Jahrmarkt");
    EXPECT_EQ(texts.Subtitle(), "Come in") << "no German subtitle: the English one";
    EXPECT_FALSE(texts.Text().has_value());
    EXPECT_EQ(texts.TitleTextStyleType(), TextStyleType::OrangeGradientHeader);
    EXPECT_EQ(texts.SubtitleTextStyleType(), TextStyleType::None);
    EXPECT_EQ(texts.TextTextStyleType(), TextStyleType::None);
}

// Adds nothing to EngineTest; it only gives these tests a suite name of their own.
class CurrencySpriteCollection : public EngineTest {};

TEST_F(CurrencySpriteCollection, SizesTypesAndReplacement) {
    LogCapture log;
    const auto art = Cut("cash", 4);
    // The first four sprites are the small, medium, large and special sizes; the null is the
    // absent profit image.
    auto cash = std::make_shared<CurrencySprites>(art[0], art[1], art[2], art[3], nullptr,
                                                  std::vector<PackSprite>{PackSprite(art[0], "cash.pack")},
                                                  std::vector<SpritePtr>{}, 0.0f);
    auto* collection = GameObject::Create("CurrencySprites")
                           ->AddComponent<CurrencySpriteAssetCollection>(
                               std::vector<std::optional<CurrencySpriteDictionary>>{
                                   CurrencySpriteDictionary(CurrencyType::Cash, cash)});
    EXPECT_EQ(CurrencySpriteAssetCollection::Instance(), collection);
    EXPECT_EQ(collection->GetCurrencySprite(CurrencyType::Cash, CurrencySpriteSize::Large), art[2]);
    EXPECT_EQ(collection->GetCurrencySprite(Currency::CashCurrency(5), CurrencySpriteSize::Smallest), art[0]);
    // The only pack has index 0, so both 7 and the -1 below are clamped to it.
    EXPECT_EQ(collection->GetCurrencyPackSprite(CurrencyType::Cash, 7), art[0]);
    EXPECT_EQ(collection->GetCurrencyPackLocalization(CurrencyType::Cash, -1), "cash.pack");
    // A currency without registered sprites gives an empty answer quietly. The check for an empty
    // error log must come before the two calls below, which do log.
    EXPECT_FALSE(collection->GetCurrencySprite(CurrencyType::Gold, CurrencySpriteSize::Large));
    EXPECT_FALSE(collection->GetCurrencyPackLocalization(CurrencyType::Gold, 0).has_value());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    EXPECT_FALSE(collection->GetCurrencySprite(CurrencyType::Unknown, CurrencySpriteSize::Large));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No currency sprite available for currencyType: Unknown"));
    // The cast makes a size outside the tested ones, for a currency that does have sprites, so the
    // error concerns the size alone.
    EXPECT_FALSE(collection->GetCurrencySprite(CurrencyType::Cash, static_cast<CurrencySpriteSize>(9)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No currency sprite available for size: 9"));

    std::shared_ptr<CurrencySprites> present;
    SpriteSheetDimensions grid;
    // The asset is a temporary that lives until the end of this statement, so present must hold
    // the sprites itself from here on.
    ASSERT_TRUE(CurrencySprites::TryLoadFromLoadedAsset("Present", *PresentAsset(), present, grid, 12.0f));
    // Present was not in the authored list, so replacing also has to work for a currency that had
    // no sprites before.
    collection->ReplaceAsset(CurrencyType::Present, present);
    EXPECT_EQ(collection->GetCurrencySprite(CurrencyType::Present, CurrencySpriteSize::Special),
              present->SpecialSprite());
    EXPECT_EQ(collection->Assets().size(), 1u) << "the authored list is left untouched";
}
