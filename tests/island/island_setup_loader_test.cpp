// Island layouts from their data files: every field and default, each
// refusal with the file, field and fault it names, and the shipped layouts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "island/types/IslandExtensions.h"
#include "island/IslandSetupLoader.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "IslandTestSupport.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

// None and Count stand outside the nine real islands, so both are invalid. GetIsland takes a
// zero-based index: 2 gives Island03, while 9 is one past the last index, 8, and gives None just
// as -5 does. GetIndex answers -1 for a value that is no island, so check for it before using the
// result as a subscript.
TEST(IslandIds, ValidityAndIndices) {
    EXPECT_FALSE(IslandExtensions::IsValid(IslandId::None));
    EXPECT_FALSE(IslandExtensions::IsValid(IslandId::Count));
    EXPECT_TRUE(IslandExtensions::IsValid(IslandId::Island09));
    EXPECT_EQ(IslandExtensions::GetIsland(9), IslandId::None);
    EXPECT_EQ(IslandExtensions::GetIsland(-5), IslandId::None);
    EXPECT_EQ(IslandExtensions::GetIsland(2), IslandId::Island03);
    EXPECT_EQ(IslandExtensions::GetIndex(IslandId::Island09), 8);
    EXPECT_EQ(IslandExtensions::GetIndex(IslandId::Count), -1);
    // Fatal on purpose: front() and back() on an empty list would be undefined behaviour.
    ASSERT_EQ(IslandExtensions::AllIslandIds().size(), 9u);
    EXPECT_EQ(IslandExtensions::AllIslandIds().front(), IslandId::Island01);
    EXPECT_EQ(IslandExtensions::AllIslandIds().back(), IslandId::Island09);
}

TEST(IslandSetup, DefaultsAndIndexer) {
    // A layout nobody has filled is still consistent: a 1 x 1 size with exactly one tile, so
    // reading (0, 0) is valid before any setter runs.
    const IslandSetup defaults;
    EXPECT_EQ(defaults.Size(), Vector2Int(1, 1));
    ASSERT_EQ(defaults.Tiles().size(), 1u);
    EXPECT_EQ(defaults(0, 0), SurfaceType::None);
    EXPECT_TRUE(defaults.Expansions().empty());
    EXPECT_EQ(defaults.XBackgroundImages(), 1);

    // In a 4 x 3 grid, (3, 2) is element 3 + 2 * 4 = 11, the last of the twelve and the one tile
    // set to Rock. Both ways of indexing must reach it.
    IslandSetup layout;
    layout.SetSize({4, 3});
    std::vector<SurfaceType> tiles(12, SurfaceType::Grass);
    tiles[11] = SurfaceType::Rock;
    layout.SetTiles(tiles);
    EXPECT_EQ(layout(3, 2), SurfaceType::Rock) << "element u + v * size.x";
    EXPECT_EQ(layout[Vector2Int(3, 2)], SurfaceType::Rock);

    const IslandSetupExpansion block;
    EXPECT_EQ(block.SceneryItemCount(), 8);
    EXPECT_TRUE(block.HasExpansionChest());
    EXPECT_FALSE(block.InitiallyUnlocked());
}

TEST(IslandSetupLoader, ReadsEveryField) {
    const auto result = IslandSetupLoader::LoadFile(Testing::IslandFixturePath("layouts/good/Island01.json"));
    // The check is fatal because the pointer is dereferenced next. The message looks at errors
    // first, since a refusal without any error text would otherwise index an empty vector.
    ASSERT_TRUE(result.setup) << (result.errors.empty() ? "" : result.errors[0]);
    const IslandSetup& s = *result.setup;
    EXPECT_EQ(s.Island(), IslandId::Island01);
    EXPECT_EQ(s.BaseHappiness(), 10);
    EXPECT_EQ(s.Size(), Vector2Int(16, 16));
    EXPECT_EQ(s(0, 0), SurfaceType::Grass);
    EXPECT_EQ(s(13, 0), SurfaceType::Beach);
    EXPECT_EQ(s(15, 0), SurfaceType::Water);
    EXPECT_EQ(s(0, 15), SurfaceType::Water);
    ASSERT_EQ(s.Expansions().size(), 4u);
    EXPECT_TRUE(s.Expansions()[0].InitiallyUnlocked());
    EXPECT_EQ(s.Expansions()[1].Index(), Vector2Int(1, 0));
    EXPECT_TRUE(s.Expansions()[1].AutomaticallyUnlocked());
    EXPECT_EQ(s.Expansions()[1].SceneryItemCount(), 4);
    EXPECT_FALSE(s.Expansions()[2].HasExpansionChest());
    ASSERT_EQ(s.BackgroundImageBytes().size(), 1u);
    // FF D8 are the two bytes every JPEG starts with, so this proves that real picture content
    // came back and not the file's name.
    EXPECT_EQ(s.BackgroundImageBytes()[0].substr(0, 2), "\xff\xd8");
    EXPECT_FLOAT_EQ(s.IslandBounds().extents.x, 900.0f);
    ASSERT_EQ(s.SpecialBuildings().size(), 1u);
    EXPECT_EQ(s.SpecialBuildings()[0].Type(), SpecialBuildingType::AirshipPlatformLand);
    EXPECT_EQ(s.SpecialBuildings()[0].Index(), Vector2Int(3, 3));
    ASSERT_EQ(s.FishingLocations().size(), 1u);
    EXPECT_EQ(s.WeatherTemplate(), "TropicalWeather");
    EXPECT_EQ(s.ParticlesTemplate(), "Seagulls");
    EXPECT_TRUE(result.warnings.empty());
}

TEST(IslandSetupLoader, RefusesABadLayoutWhole) {
    // Each broken file is expected to yield one single error, and the text is compared whole.
    // Rewording a message in the loader therefore means changing its row here as well.
    struct Case {
        const char* file;
        const char* error;
    };
    // Rows run along v and the cells of a row along u: three rows are wanted where size v is 3,
    // and four cells in each where size u is 4. Row, cell, block and picture numbers in the
    // messages count from zero, so cells[1] is the second row.
    const Case cases[] = {
        {"unknown_island", "unknown_island.json: island 'Island10' is not one of Island01 ... Island09"},
        {"missing_island", "missing_island.json: island is missing"},
        {"zero_size", "zero_size.json: size (0x3) must be at least 1 x 1"},
        {"row_count", "row_count.json: 2 rows, size v is 3"},
        {"row_width", "row_width.json: cells[1] has 3 cells, size u is 4"},
        {"unknown_letter", "unknown_letter.json: cells[1][1] 'X' is not a surface letter"},
        {"negative_block", "negative_block.json: expansions[0].index (-1,0) is negative"},
        {"repeated_block", "repeated_block.json: expansions[1].index (0,0) is already used by another block"},
        {"special_outside", "special_outside.json: specialBuildings[0].index (4,0) is outside the grid"},
        {"unknown_special", "unknown_special.json: specialBuildings[0].type 'Lighthouse' is not a special building"},
        {"missing_picture", "missing_picture.json: backgroundImages[0] 'nowhere.jpg' is not present"},
        {"picture_path", "picture_path.json: backgroundImages[0] '../good/Island01_0.jpg' must be a plain file name"},
        {"no_pictures_per_row", "no_pictures_per_row.json: xBackgroundImages 0 must be at least 1"},
        {"flat_bounds", "flat_bounds.json: islandBounds.extents must be positive"},
        {"missing_bounds", "missing_bounds.json: islandBounds is missing"},
        {"wrong_type", "wrong_type.json: baseHappiness must be a whole number"},
        {"not_json", "not_json.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto result =
            IslandSetupLoader::LoadFile(Testing::IslandFixturePath(std::string("layouts/broken/") + c.file + ".json"));
        // One bad field is enough to leave the setup null; a caller never gets a half-read layout.
        EXPECT_FALSE(result.setup);
        ASSERT_EQ(result.errors.size(), 1u) << (result.errors.empty() ? "" : result.errors[0]);
        EXPECT_EQ(result.errors[0], c.error);
    }
}

TEST(IslandSetupLoader, AFolderLoadsInNameOrderAndWarnsOfBlocksBeyondTheGrid) {
    // The capture has to exist before the folder is loaded, because the warning is logged during
    // the load.
    LogCapture log;
    const auto result = IslandSetupLoader::LoadFolder(Testing::IslandFixturePath("layouts/good"));
    EXPECT_TRUE(result.errors.empty());
    ASSERT_EQ(result.setups.size(), 3u);
    EXPECT_EQ(result.setups[1]->Island(), IslandId::Island02);
    // Two blocks of 8 cells need 2 x 8 = 16 cells along a side that has 12. The warning goes both
    // to the result and to the log.
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"Island03.json: Grid size mismatch: 2 x 8 > 12 or 2 x 8 > 12"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Island03.json: Grid size mismatch"));
    ASSERT_EQ(result.setups[2]->Expansions().size(), 2u) << "only a warning: the layout is kept";
}

// A layout keeps the names of its pictures, not their bytes: the bytes are
// read each time the island is shown, so the islands not shown hold none.
// A picture gone by then gives no bytes and names its file in the log.
TEST(IslandSetupLoader, PicturesAreReadWhenAskedForAndAMissingOneGivesNoBytes) {
    Testing::TempFolder folder;
    // The layout and its picture must both be in the folder before LoadFile runs: a picture that
    // is absent at load time refuses the whole layout, as the missing_picture case shows.
    FileSystem::WriteFile(folder / "Island01.json",
                          FileSystem::ReadFile(Testing::IslandFixturePath("layouts/good/Island01.json")));
    const std::string picture = FileSystem::ReadFile(Testing::IslandFixturePath("layouts/good/Island01_0.jpg"));
    FileSystem::WriteFile(folder / "Island01_0.jpg", picture);
    const auto result = IslandSetupLoader::LoadFile(folder / "Island01.json");
    ASSERT_TRUE(result.setup) << (result.errors.empty() ? "" : result.errors[0]);
    const IslandSetup& s = *result.setup;
    EXPECT_EQ(s.BackgroundImageBytes(), std::vector<std::string>{picture});

    // The same setup object is asked again after the file was overwritten. A cache of the first
    // bytes would fail here.
    FileSystem::WriteFile(folder / "Island01_0.jpg", "\xff\xd8 another picture");
    EXPECT_EQ(s.BackgroundImageBytes(), std::vector<std::string>{"\xff\xd8 another picture"});

    std::filesystem::remove(folder / "Island01_0.jpg");
    LogCapture log;
    // The lost picture still takes its place as an empty string, so the list stays as long as
    // BackgroundImageCount says and later pictures would keep their positions.
    EXPECT_EQ(s.BackgroundImageBytes(), std::vector<std::string>{""});
    EXPECT_EQ(s.BackgroundImageCount(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Island01_0.jpg cannot be read"));
}

TEST(IslandSetupLoader, ASecondLayoutOfOneIslandIsRefused) {
    Testing::TempFolder folder;
    // One text under two names shows that a duplicate is found by the island field and not by the
    // file name. A.json is read first, in name order, so it wins, and the refusal of B.json leaves
    // it loaded.
    const std::string text = FileSystem::ReadFile(Testing::IslandFixturePath("layouts/good/Island02.json"));
    FileSystem::WriteFile(folder / "A.json", text);
    FileSystem::WriteFile(folder / "B.json", text);
    LogCapture log;
    const auto result = IslandSetupLoader::LoadFolder(folder.Path());
    ASSERT_EQ(result.setups.size(), 1u);
    EXPECT_EQ(result.errors, std::vector<std::string>{"B.json: island Island02 is already laid out by A.json"});
}

TEST(IslandSetupLoader, EveryShippedLayoutLoadsClean) {
    // The data folder is sought under HF_SOURCE_DIR, or under the working directory when the
    // variable is not set.
    const std::string folder = std::string(std::getenv("HF_SOURCE_DIR") ? std::getenv("HF_SOURCE_DIR") : ".") +
                               "/data/" + IslandSetupLoader::FolderName;
    if (!FileSystem::IsDirectory(folder)) GTEST_SKIP() << "no layouts shipped yet";
    const auto result = IslandSetupLoader::LoadFolder(folder);
    // Reading errors[0] is fine although the list should be empty: the macro evaluates the
    // streamed message only when the check has failed, and then there is at least one error.
    EXPECT_TRUE(result.errors.empty()) << result.errors[0];
}

}  // namespace
}  // namespace Korv
