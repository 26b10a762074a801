// The map camera's handling of drags, pinches, the wheel and its limits, and
// the cloud layer's grid, breathing and clearing, and the map's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Random.h"
#include "worldmap/WorldMapCameraControl.h"
#include "worldmap/WorldMapClouds.h"
#include "worldmap/WorldMapLayout.h"

namespace Korv {
namespace {

using Cam = WorldMapCameraControl;

TEST(WorldMapCameraTest, ADragCountsAsInteractionOnlyPast20Pixels) {
    struct Case {
        float pixels;
        bool interacting;
    };
    for (Case c : {Case{15, false}, Case{25, true}}) {
        Cam cam;
        // The first frame of a drag has no previous map point, so it moves nothing and sets the
        // start.
        cam.Drag(true, std::nullopt, Vector2{0, 0}, 0, 0.02f);
        // The camera moves by previous minus current, 0 - (-10) = 10. The pixel count is separate
        // from the map distance and alone decides whether this is an interaction.
        cam.Drag(false, Vector2{0, 0}, Vector2{-10, 0}, c.pixels, 0.02f);
        cam.AfterInput(true, 0.02f);
        EXPECT_EQ(cam.Interacting(), c.interacting) << c.pixels;
        EXPECT_FLOAT_EQ(cam.Position().x, 10.0f) << "the map point stays under the finger";
        // Lifting the finger ends the interaction and clears the travelled pixels, so the next
        // touch starts from zero.
        cam.AfterInput(false, 0.02f);
        EXPECT_FALSE(cam.Interacting());
        EXPECT_EQ(cam.TotalFingerDragDistance(), 0.0f);
    }
}

TEST(WorldMapCameraTest, AFlingTakesTheMeanOfTheLastFourSamplesAndNeedsSpeed) {
    Cam cam;
    cam.Drag(true, std::nullopt, Vector2{}, 0, 0.1f);
    // Five samples of 100, 1, 1, 1, 1 units a frame of 0.1 s: the first drops out.
    cam.Drag(false, Vector2{100, 0}, Vector2{0, 0}, 5, 0.1f);
    for (int i = 0; i < 4; ++i) cam.Drag(false, Vector2{1, 0}, Vector2{0, 0}, 5, 0.1f);
    // The last four samples are 1 / 0.1 = 10 units a second each. Had the first one, 1000, been
    // kept, the mean of five would be 208 and pass the limit of 30.
    auto v = cam.FlingVelocity();
    EXPECT_FALSE(v.has_value()) << "10 units a second is below 30";
    // Four more samples push out the slow ones: 5 / 0.1 = 50 in each, so the mean is 50.
    for (int i = 0; i < 4; ++i) cam.Drag(false, Vector2{5, 0}, Vector2{0, 0}, 5, 0.1f);
    v = cam.FlingVelocity();
    ASSERT_TRUE(v.has_value());
    EXPECT_FLOAT_EQ(v->x, 50.0f);
    // A drag off the map plane moves nothing but counts its pixels.
    const Vector2 before = cam.Position();
    cam.Drag(false, std::nullopt, Vector2{3, 3}, 7, 0.1f);
    EXPECT_EQ(cam.Position(), before);
    // A frame of 0 s adds no sample (no infinite speed).
    cam.Drag(true, std::nullopt, Vector2{}, 0, 0.1f);
    // The new drag dropped the earlier samples and this frame adds none, so there is no fling, yet
    // the camera still moves by 5.
    cam.Drag(false, Vector2{5, 0}, Vector2{0, 0}, 5, 0.0f);
    EXPECT_FALSE(cam.FlingVelocity().has_value());
    EXPECT_FLOAT_EQ(cam.Position().x, before.x + 5.0f);
}

TEST(WorldMapCameraTest, WheelAndPinchScaleTheZoom) {
    Cam cam;
    cam.SetZoom(1000);
    // One wheel step takes a tenth off the zoom value; a smaller value means closer to the map.
    cam.Wheel(1);
    EXPECT_FLOAT_EQ(cam.Zoom(), 900);
    cam.Wheel(0);
    EXPECT_FLOAT_EQ(cam.Zoom(), 900);
    cam.SetZoom(1600);
    // The distance between the fingers grows from 100 to 200, so the zoom is scaled by 100 / 200.
    // Each finger moves 50 pixels, which adds 100 to the drag distance.
    cam.Pinch({0, 0}, {100, 0}, {-50, 0}, {150, 0});
    EXPECT_FLOAT_EQ(cam.Zoom(), 800) << "fingers twice as far apart halve the zoom";
    EXPECT_FLOAT_EQ(cam.TotalFingerDragDistance(), 100);
    // Fingers on one point: no ratio, no NaN.
    cam.Pinch({5, 5}, {5, 5}, {5, 5}, {5, 5});
    // Here just the new distance is 0; dividing by it would send the zoom to infinity.
    cam.Pinch({0, 0}, {10, 0}, {5, 5}, {5, 5});
    EXPECT_FLOAT_EQ(cam.Zoom(), 800);
}

TEST(WorldMapCameraTest, APinchPastTheSoftLimitHoldsThenSpringsBackWithinTheHardLimits) {
    Cam cam;
    cam.SetZoom(1300);
    // The fingers have travelled: the gesture is a drag before the pinch's frame.
    cam.Drag(true, std::nullopt, Vector2{}, 0, 0.02f);
    // 30 pixels is past the threshold of 20, so AfterInput marks the gesture as an interaction.
    cam.Drag(false, Vector2{}, Vector2{}, 30, 0.02f);
    cam.AfterInput(true, 0.02f);
    // Halves 1300 to 650, below the soft limit of 800 that the zoom returns to later.
    cam.Pinch({0, 0}, {100, 0}, {0, 0}, {200, 0});
    EXPECT_FLOAT_EQ(cam.Zoom(), 650);
    // While the fingers are down the spring must not pull, or the map would fight the pinch.
    for (int i = 0; i < 10; ++i) cam.AfterInput(true, 0.02f);
    EXPECT_FLOAT_EQ(cam.Zoom(), 650) << "held";
    float lowest = cam.Zoom();
    // Five seconds at 60 frames a second, with the limits checked on each frame so that an
    // overshoot of the spring would be caught.
    for (int i = 0; i < 300; ++i) {
        cam.AfterInput(false, 1.0f / 60.0f);
        lowest = std::min(lowest, cam.Zoom());
        // The names follow closeness and not size: MaxZoom is the smallest allowed value and
        // MinZoom the largest.
        ASSERT_GE(cam.Zoom(), Cam::MaxZoom);
        ASSERT_LE(cam.Zoom(), Cam::MinZoom);
    }
    EXPECT_NEAR(cam.Zoom(), 800, 1.0f);
    // The hard limits hold whatever the input.
    cam.SetZoom(100);
    cam.AfterInput(true, 0.02f);
    EXPECT_FLOAT_EQ(cam.Zoom(), Cam::MaxZoom);
    cam.SetZoom(9000);
    // A frame of 0 s still clamps, so the hard limits do not depend on the spring having time to
    // act.
    cam.AfterInput(false, 0.0f);
    EXPECT_FLOAT_EQ(cam.Zoom(), Cam::MinZoom);
}

TEST(WorldMapCameraTest, TheVisibleAreaIsShiftedBackInsideTheBounds) {
    struct Case {
        const char* name;
        Vector2 min, max;
        Vector2 shift;
    };
    const Vector2 bmin{0, 0}, bmax{1000, 500};
    // The shift is what to add to the view: a left edge at -50 needs +50 and a right edge at 1100
    // needs 1000 - 1100 = -100. When both sides stick out the two corrections are added, 100 - 300
    // = -200.
    for (const Case& c : {Case{"inside", {100, 100}, {300, 300}, {0, 0}},
                          Case{"off the left and bottom", {-50, -20}, {150, 180}, {50, 20}},
                          Case{"off the right", {900, 100}, {1100, 300}, {-100, 0}},
                          Case{"wider than the bounds", {-100, 0}, {1300, 400}, {100 - 300, 0}}}) {
        const Vector2 s = Cam::BoundsShift(c.min, c.max, bmin, bmax);
        EXPECT_FLOAT_EQ(s.x, c.shift.x) << c.name;
        EXPECT_FLOAT_EQ(s.y, c.shift.y) << c.name;
    }
}

TEST(WorldMapCloudsTest, TheGridCoversTheBoundsAndLeavesVisibleIslandsClear) {
    // Depth and size are random; a fixed seed makes a failure repeatable.
    Random::SetSeed(7);
    // 800 x 400 with grid steps of 400 and 200 gives three columns and three rows, as both edges
    // carry clouds.
    const MapArea bounds{{100, 50}, {900, 450}};
    // A visible island around the grid point (500, 250); a hidden one is not passed.
    WorldMapClouds clouds(bounds, {MapArea{{450, 200}, {550, 300}}});
    ASSERT_EQ(clouds.Columns(), 3);
    ASSERT_EQ(clouds.Rows(), 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const auto& c = clouds.Cloud(i, j);
            EXPECT_FLOAT_EQ(c.Position.x, 100 + 400 * i);
            EXPECT_FLOAT_EQ(c.Position.y, 50 + 200 * j);
            // Height is stored as a negative z, so the sign is turned before comparing with the
            // range.
            EXPECT_GE(-c.Position.z, WorldMapClouds::MinZ);
            EXPECT_LE(-c.Position.z, WorldMapClouds::MaxZ);
            EXPECT_GE(c.SizeFactor, 0.9f);
            EXPECT_LE(c.SizeFactor, 1.1f);
            EXPECT_EQ(c.IsVisible, !(i == 1 && j == 1)) << i << "," << j;
        }
    }
    // Farther clouds (greater z) come first.
    for (const auto& a : clouds.Clouds()) {
        // Compares each pair, so the order is checked over the whole grid; clouds of equal depth
        // may come in either order.
        for (const auto& b : clouds.Clouds()) {
            if (a.Position.z > b.Position.z) {
                EXPECT_LT(a.Index, b.Index);
            }
        }
    }
    // The clouds around an area, shown or not; an area between grid points has none.
    EXPECT_EQ(clouds.GetCloudsAround(MapArea{{450, 200}, {550, 300}}), (std::vector<int>{4}));
    // The numbers are column * rows + row: the area holds the points (100, 50) and (500, 50),
    // which are 0 and 1 * 3 + 0 = 3.
    EXPECT_EQ(clouds.GetCloudsAround(MapArea{{0, 0}, {520, 60}}), (std::vector<int>{0, 3}));
    EXPECT_TRUE(clouds.GetCloudsAround(MapArea{{150, 100}, {200, 150}}).empty());
}

TEST(WorldMapCloudsTest, BreathingRepeatsEvery20SecondsAndOffsetsShiftTheCycle) {
    // Wide when flat and tall when narrow.
    EXPECT_FLOAT_EQ(WorldMapClouds::BreathingScale(0.0f).x, 1.0f);
    EXPECT_FLOAT_EQ(WorldMapClouds::BreathingScale(0.0f).y, 1.3f);
    EXPECT_FLOAT_EQ(WorldMapClouds::BreathingScale(0.5f).x, 1.3f);
    EXPECT_FLOAT_EQ(WorldMapClouds::BreathingScale(0.5f).y, 1.0f);

    Random::SetSeed(3);
    // Bounds without height still give one row, here with two columns at x = 0 and 400.
    WorldMapClouds clouds(MapArea{{0, 0}, {400, 0}}, {});
    // Offsets are fractions of the cycle and replace the ones from the constructor, so 0.5 puts
    // the second cloud 10 s ahead.
    clouds.Cloud(0, 0).AnimationOffset = 0.0f;
    clouds.Cloud(1, 0).AnimationOffset = 0.5f;
    clouds.Cloud(1, 0).IsVisible = true;
    clouds.Animate(5.0f);
    const Vector2 at5 = clouds.Cloud(0, 0).Scale;
    // Time adds up to 15 s; with its 10 s lead the second cloud is at 25 s, which is 5 s into the
    // next cycle.
    clouds.Animate(10.0f);
    const Vector2 ahead = clouds.Cloud(1, 0).Scale;
    EXPECT_NEAR(ahead.x, at5.x, 1e-5f) << "half a cycle ahead: at 15 s it is where the other was at 5 s";
    clouds.Animate(10.0f);
    EXPECT_NEAR(clouds.Cloud(0, 0).Scale.x, at5.x, 1e-5f) << "20 s later the cycle repeats";
    // The progress wraps at the cycle length: 5 + 10 + 10 = 25 s becomes 5.
    EXPECT_NEAR(clouds.AnimationProgress(), 5.0f, 1e-4f);
    // A hidden cloud keeps its scale.
    clouds.Cloud(0, 0).IsVisible = false;
    const Vector2 kept = clouds.Cloud(0, 0).Scale;
    clouds.Animate(3.0f);
    EXPECT_EQ(clouds.Cloud(0, 0).Scale, kept);
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

TEST(WorldMapLayoutTest, TheShippedLayoutPlacesEveryIslandInRevealOrder) {
    const auto result = WorldMapLayout::Load(std::string(HF_DATA_DIR) + "/" + WorldMapLayout::FileName);
    // The message is evaluated just on failure, so front() is not called on an empty list. Passing
    // also guards the access to the layout below.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const WorldMapLayout& layout = *result.layout;
    ASSERT_EQ(layout.islands.size(), 9u);
    // The position in the list equals the enum value, so a reordered data file fails here.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(layout.islands[i].island, static_cast<IslandId>(i));
    // Under the shipped clouds, only Island01's area is clear for a new player.
    WorldMapClouds clouds(layout.clouds, {layout.Find(IslandId::Island01)->cloudArea});
    EXPECT_EQ(clouds.Columns() * clouds.Rows(), static_cast<int>(clouds.Clouds().size()));
    // This loop would pass without checking anything if no cloud were found; the last check of the
    // test rules that out.
    for (int k : clouds.GetCloudsAround(layout.Find(IslandId::Island03)->cloudArea)) {
        EXPECT_TRUE(clouds.Clouds()[k].IsVisible);
    }
    EXPECT_FALSE(clouds.GetCloudsAround(layout.Find(IslandId::Island03)->cloudArea).empty())
        << "a reveal has clouds to clear";
}

TEST(WorldMapLayoutTest, EachFaultIsNamed) {
    struct Case {
        const char* name;
        std::string json;
        const char* error;
    };
    // Valid areas shared by the cases that need them, so these fail for the fault they name and
    // not for their bounds.
    const char* bounds = R"("cameraBounds": {"minX": 0, "minY": 0, "maxX": 100, "maxY": 100},
                            "clouds": {"minX": 0, "minY": 0, "maxX": 100, "maxY": 100})";
    // Leaves the island list open; each case adds its entries and closes both list and object.
    const std::string base = std::string("{") + bounds + ", \"islands\": [";
    const std::vector<Case> cases{
        {"no object", "[1]", "the file is no JSON object"},
        {"no list", std::string("{") + bounds + "}", "islands: missing or not a list"},
        {"unknown island", base + R"({"island": "Atlantis"}]})", "islands[0].island: 'Atlantis' is not an island"},
        {"outside the bounds",
         base + R"({"island": "Island01", "x": 500, "y": 5, "cloudArea": {"minX": 0, "minY": 0, "maxX": 9, "maxY": 9}}]})",
         "islands[0]: Island01 lies outside the camera bounds"},
        {"a turned area",
         base + R"({"island": "Island01", "x": 5, "y": 5, "cloudArea": {"minX": 9, "minY": 0, "maxX": 0, "maxY": 9}}]})",
         "islands[0].cloudArea: its minimum must lie below and left of its maximum"},
        {"missing islands", base + "]}", "islands: Island09 has no place"},
    };
    for (const Case& c : cases) {
        const auto result = WorldMapLayout::Parse(c.json);
        EXPECT_FALSE(result.layout.has_value()) << c.name;
        // Searched for among all errors instead of compared with the first, since a case with one
        // island also leaves others without a place and may report more than one fault.
        EXPECT_NE(std::find(result.errors.begin(), result.errors.end(), c.error), result.errors.end()) << c.name;
    }
}

}  // namespace
}  // namespace Korv
