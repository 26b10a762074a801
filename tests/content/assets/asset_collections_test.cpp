/*
 * Checks the asset collections, components that turn a list of optional entries into a table
 * looked up by key. Entries are passed in when the component is added, and problems such as gaps
 * and duplicate keys are logged at that point, not at look-up. The tests therefore build a
 * collection, read assets back and compare the captured log. They also cover replacing assets at
 * run time, entries that are builders instead of finished assets, and the rule that a collection
 * type has one instance.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "content/assets/BuildingPropertyAssetCollection.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "island/GridTileView.h"
#include "island/Overlay.h"
#include "island/Pling.h"
#include "content/assets/FontAssetCollection.h"
#include "content/assets/MaterialAssetCollection.h"
#include "content/assets/OverlayAssetCollection.h"
#include "content/assets/PlingAssetCollection.h"
#include "content/assets/SurfaceSpriteAssetCollection.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;

namespace {

// The name given to the texture is also the name the sprite reports, so tests can tell sprites
// apart by it.
SpritePtr MakeSprite(const std::string& name) { return Sprite::Create(Texture::Create(4, 4, Color::White(), name)); }

}  // namespace

class AssetCollections : public EngineTest {
protected:
    // The capture exists before the test body runs, so it also holds what a collection logs while
    // AddComponent constructs it.
    LogCapture log;
};

// The five entries are two gaps, two sprites for Crane and a RedCross without a sprite. The gaps
// are reported together in one message, the second Crane in another, and the entry without a
// sprite in none.
TEST_F(AssetCollections, TheFirstEntryOfAKeyWinsAndMissingEntriesAreReportedOnce) {
    const SpritePtr first = MakeSprite("first"), second = MakeSprite("second");
    auto* collection = GameObject::Create("UI Sprites")
                           ->AddComponent<UISpriteAssetCollection>(std::vector<std::optional<UISprite>>{
                               std::nullopt, UISprite(UISpriteType::Crane, first), std::nullopt,
                               UISprite(UISpriteType::Crane, second), UISprite(UISpriteType::RedCross, nullptr)});
    EXPECT_EQ(UISpriteAssetCollection::Instance(), collection);
    EXPECT_EQ(collection->GetAsset(UISpriteType::Crane), first);
    EXPECT_TRUE(collection->ContainsAsset(UISpriteType::RedCross)) << "an entry whose value is none is kept";
    EXPECT_FALSE(collection->GetAsset(UISpriteType::RedCross));
    EXPECT_FALSE(collection->ContainsAsset(UISpriteType::GameIcon));
    // The list keeps more than the table: five entries less the two gaps leave three, with the
    // duplicate Crane among them although look-ups do not return it.
    EXPECT_EQ(collection->Assets().size(), 3u);

    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"There were missing elements or null elements in AssetCollection 'UI Sprites'",
                                        "Duplicate asset 'Crane' in 'UI Sprites'"}));
    // Clearing the log here makes sure that the next check sees the look-up alone and not the
    // messages from construction.
    log.Clear();
    EXPECT_FALSE(collection->GetAsset(UISpriteType::WaitIcon));
    EXPECT_TRUE(log.Entries().empty()) << "an absent key is not logged";
}

TEST_F(AssetCollections, ChestAndOutlineLookUps) {
    std::vector<std::optional<UISprite>> entries;
    // Every sprite type gets a sprite named after itself, so the name of a result shows which key
    // a look-up chose.
    for (auto type : EnumNames<UISpriteType>::Values()) entries.emplace_back(UISprite(type, MakeSprite(EnumNames<UISpriteType>::Name(type))));
    auto* collection = GameObject::Create("UI")->AddComponent<UISpriteAssetCollection>(entries);
    auto nameOf = [](const SpritePtr& s) { return s ? s->Name() : std::string("none"); };

    EXPECT_EQ(nameOf(collection->GetChestSprite(TreasureChestType::Wooden)), "WoodenChest");
    EXPECT_EQ(nameOf(collection->GetChestSprite(TreasureChestType::Platinum)), "PlatinumChest");
    // A value outside the enum takes the path for unknown chests, which returns no sprite and logs
    // an error. An unknown outline, tested below, also returns none but logs nothing.
    EXPECT_EQ(nameOf(collection->GetChestSprite(static_cast<TreasureChestType>(7))), "none");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No sprite available for TreasureChestType '7'."));

    using Outline = UISpriteAssetCollection::OutlineType;
    struct Case {
        BuildingRarity rarity;
        Outline outline;
        const char* sprite;
    };
    // The rarity decides the first part of the name, Landmark for Legendary and Gold for Rare. The
    // outline decides the rest: Shop1 uses a background, Shop2 and Storage use a frame. Common
    // buildings have no outline.
    const Case cases[] = {
        {BuildingRarity::Legendary, Outline::Shop1, "LandmarkBackgroundOutlineShop1"},
        {BuildingRarity::Legendary, Outline::Shop2, "LandmarkFrameOutlineShop2"},
        {BuildingRarity::Legendary, Outline::Storage, "LandmarkFrameOutlineStorage"},
        {BuildingRarity::Rare, Outline::Shop1, "GoldBackgroundOutlineShop1"},
        {BuildingRarity::Rare, Outline::Shop2, "GoldFrameOutlineShop2"},
        {BuildingRarity::Rare, Outline::Storage, "GoldFrameOutlineStorage"},
        {BuildingRarity::Common, Outline::Shop1, "none"},
        {BuildingRarity::Rare, static_cast<Outline>(5), "none"},
    };
    log.Clear();
    for (const auto& c : cases)
        EXPECT_EQ(nameOf(collection->GetBuildingOutline(c.rarity, c.outline)), c.sprite)
            << EnumNames<BuildingRarity>::Name(c.rarity) << " " << static_cast<int>(c.outline);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AssetCollections, ReplacingAnAssetAddsOrOverridesTheTableOnly) {
    const SpritePtr authored = MakeSprite("authored"), downloaded = MakeSprite("downloaded");
    auto* collection =
        GameObject::Create("Tutorial")->AddComponent<TutorialCharacterSpriteAssetCollection>(
            std::vector<std::optional<TutorialSprite>>{TutorialSprite(TutorialCharacterType::Female, authored)});
    // This key has no authored entry, so the call adds one to the table; the call for Female
    // further down overrides an existing one.
    collection->ReplaceAsset(TutorialCharacterType::PresentsEvent, downloaded);
    EXPECT_EQ(collection->GetAsset(TutorialCharacterType::PresentsEvent), downloaded);
    collection->ReplaceAsset(TutorialCharacterType::Female, downloaded);
    EXPECT_EQ(collection->GetAsset(TutorialCharacterType::Female), downloaded);
    // The authored list is not touched by either replacement: it still has one entry with the
    // original sprite, while the table now answers for two keys.
    ASSERT_EQ(collection->Assets().size(), 1u);
    EXPECT_EQ(collection->Assets()[0]->Value(), authored);
}

TEST_F(AssetCollections, TileViewTemplatesAreBuildersKeyedByBaseKey) {
    // Each builder records the object it makes here. The lambdas hold a reference to this
    // variable, so they must not be called after the test body has ended.
    GameObject* built = nullptr;
    auto builder = [&](const char* name) {
        return GridTileViewBuilder([&built, name](GameObject* parent) {
            built = GameObject::Create(name, parent);
            return built->AddComponent<GridTileView>();
        });
    };
    // A look-up returns a builder, not a view, and an absent key gives an empty one that converts
    // to false. It has to be tested before it is called.
    auto* collection = GameObject::Create("Buildings")->AddComponent<BuildingsAssetCollection>(
        std::vector<std::optional<GridTileViewTemplate>>{GridTileViewTemplate("House", builder("HouseView")),
                                                         std::nullopt, GridTileViewTemplate("Shop", builder("ShopView")),
                                                         GridTileViewTemplate("House", builder("OtherHouse"))});
    GameObject* parent = GameObject::Create("Grid");
    ASSERT_TRUE(collection->GetAsset("House"));
    // The second pair of brackets runs the builder, which creates the view under the given parent.
    // The name HouseView then shows that the first of the two House entries was used.
    GridTileView* view = collection->GetAsset("House")(parent);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(built->Name(), "HouseView");
    EXPECT_EQ(built->Parent(), parent);
    EXPECT_TRUE(collection->GetAsset("Shop"));
    EXPECT_FALSE(collection->GetAsset("Castle"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There were missing elements or null elements in AssetCollection 'Buildings'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Duplicate asset 'House' in 'Buildings'"));
}

TEST_F(AssetCollections, EveryCollectionKindBuildsItsTable) {
    auto material = std::make_shared<Material>("Greyscale", Shading::Greyscale);
    auto* materials = GameObject::Create("Materials")->AddComponent<MaterialAssetCollection>(
        std::vector<std::optional<Materials>>{Materials(MaterialType::SpriteGreyScale, material)});
    EXPECT_EQ(materials->GetAsset(MaterialType::SpriteGreyScale), material);

    // An overlay template pairs a name with a builder. As a condition it is false when the type
    // has no entry, so a missing overlay can be detected without building anything.
    const OverlayTemplate progress{"ProgressOverlay", [](GameObject* parent) {
                                       return GameObject::Create("ProgressOverlay", parent)->AddComponent<Overlay>();
                                   }};
    auto* overlays = GameObject::Create("Overlays")->AddComponent<OverlayAssetCollection>(
        std::vector<std::optional<Overlays>>{Overlays(OverlayType::Progress, progress)});
    EXPECT_EQ(overlays->GetAsset(OverlayType::Progress).name, "ProgressOverlay");
    EXPECT_FALSE(overlays->GetAsset(OverlayType::CurrenciesTraderCountdown));

    auto* pling = GameObject::Create("CurrencyPling")->AddComponent<Pling>();
    auto* plings = GameObject::Create("Plings")->AddComponent<PlingAssetCollection>(
        std::vector<std::optional<Plings>>{Plings(PlingType::Currency, pling)});
    EXPECT_EQ(plings->GetAsset(PlingType::Currency), pling);

    const SpritePtr icon = MakeSprite("icon");
    auto* surfaces = GameObject::Create("Surfaces")->AddComponent<SurfaceSpriteAssetCollection>(
        std::vector<std::optional<SurfaceSprite>>{SurfaceSprite(SurfaceType::Sand, SurfaceSprites(icon, nullptr, nullptr))});
    // The value is a group of sprites and not a pointer, so a missing surface is reported by an
    // empty optional. It must be checked before Icon() is read; single sprites inside the group
    // may be null.
    ASSERT_TRUE(surfaces->GetAsset(SurfaceType::Sand).has_value());
    EXPECT_EQ(surfaces->GetAsset(SurfaceType::Sand)->Icon(), icon);
    EXPECT_FALSE(surfaces->GetAsset(SurfaceType::Snow).has_value());

    auto* properties = GameObject::Create("BuildingProperties")->AddComponent<BuildingPropertyAssetCollection>(
        std::vector<std::optional<BuildingPropertySpriteDictionary>>{
            BuildingPropertySpriteDictionary(BuildingProperty::Happiness, icon)});
    EXPECT_EQ(properties->GetAsset(BuildingProperty::Happiness), icon);

    // Without a font of its own a text gets the collection's Default font
    // (none here, since no font was authored).
    GameObject::Create("Fonts")->AddComponent<FontAssetCollection>();
    EXPECT_EQ(FontAssetCollection::GetSupportedFont(nullptr), nullptr);
    // Neither the absent keys nor the empty font collection count as errors. Collections of
    // different types also exist side by side here without a complaint, because the limit of one
    // instance applies to each type separately.
    EXPECT_TRUE(log.Entries().empty());
}

// The second component is still created, but the first stays the instance that look-ups reach, and
// the clash is logged as an error.
TEST_F(AssetCollections, ASecondInstanceIsRefused) {
    auto* first = GameObject::Create("A")->AddComponent<MaterialAssetCollection>();
    GameObject::Create("B")->AddComponent<MaterialAssetCollection>();
    EXPECT_EQ(MaterialAssetCollection::Instance(), first);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Another instance of 'MaterialAssetCollection' already exists!"));
}
