// The ground a grid kind needs and the name key of a building, as read from
// the balancing data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "buildings/ResidentialBuildingProperties.h"
#include "core/Log.h"
#include "island/SceneryProperties.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

TEST(GridTileProperties, SurfaceValues) {
    struct Case {
        const char* value;
        SurfaceType expected;
        bool warns;
    };
    // None stands for two outcomes here: "all" and "None" are read as such in silence, while an
    // unreadable word falls back to it with a warning. The warns flag tells them apart.
    const Case cases[] = {
        {"all", SurfaceType::None, false},
        {"Grass", SurfaceType::Grass, false},
        {"grass", SurfaceType::Grass, false},
        {"gRaSs", SurfaceType::Grass, false},
        {"water", SurfaceType::Water, false},
        {"AnyTypeOfLand", SurfaceType::AnyTypeOfLand, false},
        {"None", SurfaceType::None, false},
        // Only the lower-case word means any ground; the rest are not ground names.
        {"ALL", SurfaceType::None, true},
        {"lava", SurfaceType::None, true},
        {"3", SurfaceType::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A new capture for each case, because the check compares the whole list of warnings and a
        // leftover from an earlier case would break it.
        LogCapture log;
        auto table = Testing::CombinedFromText(
            Testing::PropertiesText({"tree.type = scenery", "tree.blocksX = 1", "tree.blocksY = 1",
                                     std::string("tree.surface = ") + c.value}));
        SceneryProperties tree(*table, "tree");
        EXPECT_EQ(tree.SurfaceType(), c.expected);
        if (c.warns) {
            // The message joins the tile's key and the bad value, without the property's name:
            // "lava" is reported as 'tree.lava'.
            EXPECT_EQ(log.Messages(LogLevel::Warning),
                      std::vector<std::string>{std::string("Cannot parse 'tree.") + c.value + "' to SurfaceType"});
        } else {
            EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
        }
    }
}

TEST(GridTileProperties, AMissingSurfaceIsReportedAndMeansAnyGround) {
    LogCapture log;
    auto table = Testing::CombinedFromText(Testing::PropertiesText({"tree.type = scenery", "tree.blocksX = 1", "tree.blocksY = 1"}));
    SceneryProperties tree(*table, "tree");
    EXPECT_EQ(tree.SurfaceType(), SurfaceType::None);
    const auto warnings = log.Messages(LogLevel::Warning);
    // One missing key gives two warnings. The lookup first reports tree.surface and falls back to
    // the text "unknown"; that text then goes through the surface parser, which rejects it like
    // any other word it does not know.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("tree.surface"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[1], "Cannot parse 'tree.unknown' to SurfaceType");
}

TEST(BuildingProperties, TheNameComesFromTheStringReferenceKey) {
    // The names expected below are English texts, so the language has to be loaded before
    // Translate is called.
    Testing::UseShippedLocalization("English");
    auto table = Testing::CombinedFromText(Testing::PropertiesText(
        {"villa.type = residential", "villa.surface = all", "villa.stringReference = quit", "shed.type = residential",
         "shed.surface = all"}));
    ResidentialBuildingProperties villa(*table, "villa");
    EXPECT_EQ(villa.StringReference(), "quit");
    EXPECT_EQ(villa.LocalizedName()->Translate(), "Quit");

    // Started after the villa has been read, so the warning found at the end comes from the shed.
    LogCapture log;
    ResidentialBuildingProperties shed(*table, "shed");
    // The fallback key "unknown" has a translation of its own, so a building without a name key
    // still gets a readable name.
    EXPECT_EQ(shed.StringReference(), "unknown");
    EXPECT_EQ(shed.LocalizedName()->Translate(), "Unknown");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "shed.stringReference")) << "the name key is required";
}

}  // namespace
}  // namespace Korv
