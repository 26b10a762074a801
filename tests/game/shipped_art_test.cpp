/*
 * Checks that the shipped pictures cover what the game asks of them, from enums and balancing keys
 * to pictures, and that the manifest and the art folder match each other. The tests on shipped
 * data share a fixture that opens an ArtLibrary on that folder and captures the log, and two of
 * them end by requiring that no error was logged. Sprite lists from the library go into asset
 * collections attached to game objects, which are then asked for one key after another. The last
 * test builds a small folder of its own to show how replaced and missing pictures behave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "buildings/BuildingArt.h"
#include "content/assets/ArtLibrary.h"
#include "content/properties/PropertiesDictionary.h"
#include "content/properties/PropertiesParser.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "island/IslandArt.h"
#include "support/engine/EngineTestSupport.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using Korv::Testing::EngineTest;

namespace {

// The library and the folder walk in ManifestAndFolderAgree both start here, so they look at the
// same files.
std::string ArtDir() { return std::string(HF_DATA_DIR) + "/Art"; }

// Reads and parses the file anew on each call. Its keys decide which buildings, walkers and
// scenery must have pictures.
PropertiesDictionary ShippedBalancing() {
    return PropertiesDictionary(PropertiesParser::ParsePropertyFileFormat(
        FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/korv5.objects.properties")));
}

}  // namespace

class ShippedArt : public EngineTest {
protected:
    // Declared before art so that it is constructed first and also catches errors logged while the
    // library opens.
    LogCapture log;
    ArtLibrary art{ArtDir()};
};

// Every asset collection built from the shipped pictures finds a picture for
// every key it lists, and nothing is reported missing.
TEST_F(ShippedArt, EveryCollectionFindsAPictureForEveryKey) {
    auto* ui = GameObject::Create("UI")->AddComponent<UISpriteAssetCollection>(art.UISprites());
    for (UISpriteType t : ArtLibrary::AllUISpriteTypes())
        EXPECT_TRUE(ui->GetAsset(t)) << EnumNames<UISpriteType>::Name(t);

    auto* surfaces = GameObject::Create("Surfaces")->AddComponent<SurfaceSpriteAssetCollection>(art.SurfaceSprites());
    for (SurfaceType s : ArtLibrary::GroundSurfaceTypes()) {
        auto entry = surfaces->GetAsset(s);
        // Stops here on a missing entry, because the next line dereferences it.
        ASSERT_TRUE(entry) << EnumNames<SurfaceType>::Name(s);
        EXPECT_TRUE(entry->Icon() && entry->Frame() && entry->Floor());
        for (int v = 0; v < IslandArt::GroundTileVariants; ++v) EXPECT_TRUE(IslandArt::GroundTile(art, s, v));
    }
    for (const GroundSprites& g : IslandArt::GroundSpriteList(art))
        EXPECT_TRUE(g.FloorSprite() && g.HoleSprite()) << EnumNames<SurfaceType>::Name(g.SurfaceType());

    auto* currencies =
        GameObject::Create("Currencies")->AddComponent<CurrencySpriteAssetCollection>(art.CurrencySprites());
    for (CurrencyType c : ArtLibrary::PicturedCurrencyTypes()) {
        for (auto size : {CurrencySpriteSize::Smallest, CurrencySpriteSize::Medium, CurrencySpriteSize::Large,
                          CurrencySpriteSize::Special})
            EXPECT_TRUE(currencies->GetCurrencySprite(c, size)) << EnumNames<CurrencyType>::Name(c);
        // An exact count, since a list of frames can be present and still be short.
        EXPECT_EQ(currencies->GetAsset(c)->AnimatedSprites().size(), std::size_t(ArtLibrary::CurrencyFrameCount));
    }
    // Packs have their own list of currencies, separate from the pictured ones above.
    for (CurrencyType c : ArtLibrary::PackCurrencyTypes())
        for (int i = 0; i < ArtLibrary::PackCount; ++i) EXPECT_TRUE(currencies->GetCurrencyPackSprite(c, i));
    for (CurrencyType c : {CurrencyType::Cash, CurrencyType::Gold, CurrencyType::XP})
        EXPECT_TRUE(currencies->GetAsset(c)->ProfitSprite()) << EnumNames<CurrencyType>::Name(c);

    auto* props = GameObject::Create("Properties")->AddComponent<BuildingPropertyAssetCollection>(art.BuildingPropertySprites());
    for (BuildingProperty p : EnumNames<BuildingProperty>::Values()) EXPECT_TRUE(props->GetAsset(p));
    auto* advisors =
        GameObject::Create("Advisors")->AddComponent<TutorialCharacterSpriteAssetCollection>(art.TutorialCharacterSprites());
    for (TutorialCharacterType t : EnumNames<TutorialCharacterType>::Values()) {
        // Unknown is a value of the enum but no character to draw, so no picture is asked for it.
        if (t == TutorialCharacterType::Unknown) continue;
        EXPECT_TRUE(advisors->GetAsset(t)) << EnumNames<TutorialCharacterType>::Name(t);
    }

    auto* roads = GameObject::Create("Roads")->AddComponent<RoadSpritesAssetCollection>(IslandArt::RoadSpriteEntries(art));
    for (RoadType kind : {RoadType::Road, RoadType::Path, RoadType::River, RoadType::RoadOverPath,
                          RoadType::RoadOverWater, RoadType::PathOverWater}) {
        // Checked before GetAsset and fatal, so that the shapes below are read only from an entry
        // that exists.
        ASSERT_TRUE(roads->ContainsAsset(kind)) << EnumNames<RoadType>::Name(kind);
        RoadSprites sprites = roads->GetAsset(kind);
        // The failure text ends in the index of the missing shape, counted from 0.
        for (int d = 0; d < RoadSprites::ShapeCount; ++d) EXPECT_TRUE(sprites.Sprites[d]) << EnumNames<RoadType>::Name(kind) << d;
    }
    // Bridges draw their front railings over the boats passing under them.
    EXPECT_TRUE(roads->GetAsset(RoadType::RoadOverWater).ForegroundSprites[5]);
    // A plain road must leave the same slot empty. Foreground slots are filled per road kind, and
    // an empty one is no error.
    EXPECT_FALSE(roads->GetAsset(RoadType::Road).ForegroundSprites[5]);

    FloorSprites floor = BuildingArt::ConstructionFloor(art);
    // The eight edge and corner pieces are single sprites; the centre comes in several variants
    // and is counted below.
    EXPECT_TRUE(floor.NorthSprite && floor.NorthEastSprite && floor.EastSprite && floor.SouthEastSprite &&
                floor.SouthSprite && floor.SouthWestSprite && floor.WestSprite && floor.NorthWestSprite);
    EXPECT_EQ(floor.CenterSprites.size(), std::size_t(BuildingArt::CenterVariants));
    ScaffoldingSprites scaffolding = BuildingArt::Scaffolding(art);
    // Pointers to the four sides let one loop check them without copying the lists. Each side
    // needs one sprite per scaffolding stage.
    for (const auto* side : {&scaffolding.NorthEastSprites, &scaffolding.SouthEastSprites,
                             &scaffolding.SouthWestSprites, &scaffolding.NorthWestSprites})
        EXPECT_EQ(side->size(), std::size_t(BuildingArt::ScaffoldingStages));

    // The message is evaluated only when the expectation fails, and then the list has an element,
    // so front() is not called on an empty list.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

// Every building, walker and scenery kind of the balancing file has its
// pictures: each building at every level, each walker in every heading.
TEST_F(ShippedArt, EveryKindOfTheBalancingFileHasItsPictures) {
    PropertiesDictionary balancing = ShippedBalancing();
    // These are values of the type key in the balancing file; a building type left out of this
    // list is not checked by the loop.
    for (const char* type : {"residential", "commercial", "community", "decoration", "landmark", "airshipPlatform",
                             "currenciesTraderBuilding"}) {
        for (const std::string& key : balancing.GetBaseKeysByKeyValue("type", type)) {
            // Each upgrade price leads to one more level on top of the first: three prices in
            // upgradeCash mean four levels, and an empty list means one.
            auto levels = balancing.GetValue<std::vector<std::int64_t>>(key, "upgradeCash", {}, true).size() + 1;
            // Fatal, because at() on the next line needs the key to be present.
            ASSERT_TRUE(art.BuildingLevels().count(key)) << key << " has no pictures";
            // More pictures than levels are accepted; only too few fail.
            EXPECT_GE(art.BuildingLevels().at(key), static_cast<int>(levels)) << key;
        }
    }
    // Only the presence of the key is tested here; headings and frames follow in the loop over
    // WalkerFrames.
    for (const std::string& key : balancing.GetBaseKeysByKeyValue("type", "walker"))
        EXPECT_TRUE(art.WalkerFrames().count(key)) << key << " has no pictures";
    std::set<std::string> scenery(art.SceneryKeys().begin(), art.SceneryKeys().end());
    for (const std::string& key : balancing.GetBaseKeysByKeyValue("type", "scenery"))
        EXPECT_TRUE(scenery.count(key)) << key << " has no picture";

    // And the manifest's kinds, the sample kinds among them, are complete.
    ASSERT_FALSE(art.BuildingLevels().empty());
    // Runs the other way, from the manifest to the pictures. An entry with 4 levels is asked for
    // levels 0 to 3.
    for (const auto& [key, levels] : art.BuildingLevels())
        for (int level = 0; level < levels; ++level) EXPECT_TRUE(art.BuildingSprite(key, level)) << key << level;
    for (const auto& [key, frames] : art.WalkerFrames()) {
        DirectionalSprites set = IslandArt::WalkerSprites(art, key, frames);
        // There must be one element per heading, and in each as many sprites as the manifest gives
        // frames, so a walker that lacks a heading or a frame is caught.
        ASSERT_EQ(set._directionalSprites.size(), std::size_t(IslandArt::HeadingCount));
        for (const DirectionalSprite& d : set._directionalSprites) EXPECT_EQ(d._sprites.size(), std::size_t(frames)) << key;
    }
    // The boat is requested by name with a fixed count of two frames, not through the walker list.
    DirectionalSprites boat = IslandArt::WalkerSprites(art, "TraderBoat", 2);
    for (const DirectionalSprite& d : boat._directionalSprites) EXPECT_EQ(d._sprites.size(), 2u);
    for (const std::string& key : art.SceneryKeys()) EXPECT_TRUE(art.Get("Scenery/" + key)) << key;
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// The manifest and the folder agree: every listed picture decodes, every
// picture in the folder is listed.
TEST_F(ShippedArt, ManifestAndFolderAgree) {
    std::set<std::string> listed(art.Names().begin(), art.Names().end());
    ASSERT_FALSE(listed.empty());
    for (const auto& e : std::filesystem::recursive_directory_iterator(ArtDir())) {
        // Other files, such as the manifest, are no pictures and are passed over.
        if (e.path().extension() != ".png") continue;
        // Turns a file path into the form of a manifest name: UI/Crane.png below the art folder
        // becomes UI/Crane. generic_string gives forward slashes on Windows too.
        std::string rel = std::filesystem::relative(e.path(), ArtDir()).replace_extension().generic_string();
        EXPECT_TRUE(listed.count(rel)) << rel << " is not in the manifest";
    }
    // The opposite direction: a listed name whose picture cannot be loaded gives a null sprite.
    for (const std::string& name : art.Names()) EXPECT_TRUE(art.Get(name)) << name;
}

// Uses one building as the sample. Pivots are fractions of the picture, so 0.5 is the middle
// whatever its size.
TEST_F(ShippedArt, BuildingPicturesStandOnTheirFootprintAndGrowWithTheirLevel) {
    // Pinned at the footprint's bottom corner: a pivot low in the picture.
    SpritePtr cottage0 = art.BuildingSprite("residentialCottage", 0), cottage3 = art.BuildingSprite("residentialCottage", 3);
    ASSERT_TRUE(cottage0 && cottage3);
    EXPECT_LT(cottage0->Pivot().y, 0.2f);
    EXPECT_NEAR(cottage0->Pivot().x, 0.5f, 0.05f) << "a square footprint is pinned in the middle";
    EXPECT_GT(cottage3->Rect().height, cottage0->Rect().height) << "a higher level is bigger";
    // Level 99 has to give the same sprite as level 3, which makes level 3 the cottage's last
    // picture.
    EXPECT_EQ(art.BuildingSprite("residentialCottage", 99), cottage3) << "levels beyond the pictures show the last";
}

// An artist replaces a picture by dropping a file of the same name in its
// place; the manifest keeps its pivot. A missing picture is reported once.
class ArtFolder : public EngineTest {
protected:
    LogCapture log;
};

TEST_F(ArtFolder, AReplacedPictureLoadsAndAMissingOneIsReportedOnce) {
    // The folder is filled before the library opens it: first the subfolder, then the manifest,
    // then one picture.
    Testing::TempFolder dir;
    FileSystem::CreateDirectories(dir / "UI");
    // Lists two pictures, but only UI/Crane gets a file. UI/WaitIcon is known to the manifest and
    // missing on disk.
    FileSystem::WriteFile(dir / "sprites.json",
                          "{\"sprites\": {\"UI/Crane\": {\"pivot\": [0.25, 0.75]}, \"UI/WaitIcon\": {\"pivot\": [0.5, 0.5], "
                          "\"border\": [1, 2, 3, 4]}}}",
                          false);
    // A gold picture under the crane's name plays the artist's file; the width of 128 checked
    // below shows that the size comes from the file.
    std::filesystem::copy_file(ArtDir() + "/Currencies/GoldLarge.png", dir / "UI/Crane.png");  // 128 x 128
    ArtLibrary art(dir.Path());
    SpritePtr crane = art.Get("UI/Crane");
    ASSERT_TRUE(crane);
    EXPECT_EQ(crane->Rect().width, 128);
    // Both pivot values come from the manifest, and they differ so that swapped axes show.
    EXPECT_FLOAT_EQ(crane->Pivot().x, 0.25f);
    EXPECT_FLOAT_EQ(crane->Pivot().y, 0.75f);

    // Asked twice: both calls give null, but the count below allows one error line.
    EXPECT_FALSE(art.Get("UI/WaitIcon"));
    EXPECT_FALSE(art.Get("UI/WaitIcon"));
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u) << "one line per missing name";
    // Comes after the count, so an error logged here would not disturb it.
    EXPECT_FALSE(art.Get("../secrets")) << "names stay inside the folder";

    // Removes what was logged so far, because the comparison below covers the complete list of
    // errors.
    log.Clear();
    // Of the UI sprites only the crane has a file here. The collection sums up its gaps in one
    // line that carries the game object's name.
    GameObject::Create("UI")->AddComponent<UISpriteAssetCollection>(art.UISprites());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"There were missing elements or null elements in AssetCollection 'UI'"});
}
