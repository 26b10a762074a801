/*
 * Drives AssetManifest::ParseFromJson with JSON literals and checks both what it refuses and what
 * it builds. The first test collects the text of the thrown InvalidDataError for a table of broken
 * manifests, so the messages themselves are part of the contract. The second parses one
 * well-formed manifest and reads its texts and images back, including the defaults that stand in
 * for optional parts that are absent or of the wrong type. The last converts a slice border to the
 * engine's border, whose member order differs. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/assets/AssetManifest.h"
#include "core/Compression.h"

using namespace Korv;

namespace {

// Turns the outcome of a parse into one comparable string. A manifest that is accepted by mistake
// gives "(parsed)", which equals none of the expected messages, so the case fails with a readable
// difference. Only InvalidDataError is caught; another exception type leaves the function and
// fails the test.
std::string ParseError(const std::string& json) {
    try {
        AssetManifest::ParseFromJson(json);
    } catch (const InvalidDataError& e) {
        return e.what();
    }
    return "(parsed)";
}

// Both pointers refer to string literals, which outlive the table.
struct FaultCase {
    const char* json;
    const char* message;
};

}  // namespace

// Section names are matched with their case, so "texts" does not count as "Texts". A sheet size
// written as 2.0 is reported as missing, because a whole number is required there, while borders
// take fractions. The lower bounds differ too: a border may be 0, but rows and columns start at 1.
TEST(AssetManifestParsing, EveryFaultStopsWithItsMessage) {
    const FaultCase cases[] = {
        {"[1, 2]", "Cannot parse json to dictionary"},
        {"not json at all", "Cannot parse json to dictionary"},
        {R"({"Images":{}})", "Cannot find 'Texts' in AssetManifest json"},
        {R"({"Texts":[],"Images":{}})", "Cannot find 'Texts' in AssetManifest json"},
        {R"({"Texts":{}})", "Cannot find 'Images' in AssetManifest json"},
        {R"({"texts":{},"images":{}})", "Cannot find 'Texts' in AssetManifest json"},
        {R"({"Texts":{"a":"x"},"Images":{}})", "Cannot parse object to MiniJsonDictionary: String"},
        {R"({"Texts":{"a":5},"Images":{}})", "Cannot parse object to MiniJsonDictionary: Int64"},
        {R"({"Texts":{},"Images":{"i":[1]}})", "Cannot parse object to MiniJsonDictionary: List`1"},
        {R"({"Texts":{"a":{}},"Images":{}})", "Unable to get value for 'Text'"},
        {R"({"Texts":{"a":{"Text":3}},"Images":{}})", "Unable to get value for 'Text'"},
        {R"({"Texts":{"a":{"Text":"x","TextStyleType":"Nope"}},"Images":{}})",
         "Unable to parse value for 'TextStyleType' to 'TextStyleType': Nope"},
        {R"({"Texts":{},"Images":{"i":{}}})", "Unable to get value for 'ImagePath'"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":7}}})", "Unable to get value for 'ImagePath'"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":"a.png","Sliced":{"Left":1,"Right":1,"Top":1}}}})",
         "Missing data for key Bottom"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":"a.png","Sliced":{"Left":-1,"Right":1,"Top":1,"Bottom":1}}}})",
         "The value for Left (-1) should be >= 0"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":"a.png","Sliced":{"Left":1,"Right":-0.5,"Top":1,"Bottom":1}}}})",
         "The value for Right (-0.5) should be >= 0"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":"a.png","SpriteSheet":{"Rows":0,"Columns":2}}}})",
         "The value for Rows (0) should be >= 1"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":"a.png","SpriteSheet":{"Rows":2,"Columns":-3}}}})",
         "The value for Columns (-3) should be >= 1"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":"a.png","SpriteSheet":{"Rows":2,"Columns":2.0}}}})",
         "Missing data for key Columns"},
        {R"({"Texts":{},"Images":{"i":{"ImagePath":"a.png","SpriteSheet":{"Columns":2}}}})",
         "Missing data for key Rows"},
        // Texts are read before Images: a bad text wins over a missing Images section.
        {R"({"Texts":{"a":{}}})", "Unable to get value for 'Text'"},
    };
    // The comparison is by content and covers the full message. EXPECT lets the loop go on after a
    // mismatch, and the appended JSON tells which case it was.
    for (const auto& c : cases) EXPECT_EQ(ParseError(c.json), c.message) << c.json;
}

TEST(AssetManifestParsing, ReadsTextsAndImagesInManifestOrder) {
    // The unknown "Extra" member and the wrongly typed TextStyleType, Sliced and SpriteSheet
    // values must not stop the parse.
    const AssetManifest manifest = AssetManifest::ParseFromJson(R"({
        "Texts": {
            "Title": {"Text": "Summer Fair", "TextStyleType": "orangegradientheader"},
            "Plain": {"Text": "No style"},
            "Lower": {"Text": "x", "TextStyleType": "none"},
            "Number": {"Text": "y", "TextStyleType": "3"},
            "NotAString": {"Text": "z", "TextStyleType": 3}
        },
        "Images": {
            "Panel": {"ImagePath": "panel.png", "Sliced": {"Left": 1, "Right": 2.5, "Top": 3, "Bottom": 4}},
            "Sheet": {"ImagePath": "sheet.png", "SpriteSheet": {"Rows": 2, "Columns": 4}},
            "Plain": {"ImagePath": "plain.jpg", "Sliced": "flat", "SpriteSheet": [1, 2]}
        },
        "Extra": 1
    })");

    std::vector<std::string> textOrder;
    for (const auto& [key, text] : manifest.Texts.Texts()) textOrder.push_back(key);
    EXPECT_EQ(textOrder, (std::vector<std::string>{"Title", "Plain", "Lower", "Number", "NotAString"}));

    // One variable takes all the lookups. "Title" leaves a style other than None in it, so the
    // None expected for "Plain" also shows that a lookup overwrites the earlier result.
    AssetManifestTextMetadata text;
    ASSERT_TRUE(manifest.Texts.TryGetLocalization("Title", text));
    EXPECT_EQ(text.Text(), "Summer Fair");
    EXPECT_EQ(text.TextStyleType(), TextStyleType::OrangeGradientHeader) << "style names match in any case";
    ASSERT_TRUE(manifest.Texts.TryGetLocalization("Plain", text));
    EXPECT_EQ(text.TextStyleType(), TextStyleType::None);
    ASSERT_TRUE(manifest.Texts.TryGetLocalization("Lower", text));
    EXPECT_EQ(text.TextStyleType(), TextStyleType::None);
    ASSERT_TRUE(manifest.Texts.TryGetLocalization("Number", text));
    EXPECT_EQ(static_cast<int>(text.TextStyleType()), 3) << "a decimal text is the style's value";
    ASSERT_TRUE(manifest.Texts.TryGetLocalization("NotAString", text));
    EXPECT_EQ(text.TextStyleType(), TextStyleType::None) << "a style that is not a string counts as absent";
    EXPECT_FALSE(manifest.Texts.TryGetLocalization("Missing", text));

    std::vector<std::string> imageOrder;
    for (const auto& [key, image] : manifest.Images.Images) imageOrder.push_back(key);
    EXPECT_EQ(imageOrder, (std::vector<std::string>{"Panel", "Sheet", "Plain"}));

    const auto& panel = manifest.Images.Images.At("Panel");
    EXPECT_EQ(panel.ImagePath(), "panel.png");
    EXPECT_EQ(panel.GetBorder(), (SliceBorder{1.0f, 2.5f, 3.0f, 4.0f})) << "x Left, y Right, z Top, w Bottom";
    // Without a SpriteSheet the grid is one cell, not zero cells.
    EXPECT_EQ(panel.GetSpriteSheetDimensions(), (SpriteSheetDimensions{1, 1}));

    const auto& sheet = manifest.Images.Images.At("Sheet");
    EXPECT_EQ(sheet.GetSpriteSheetDimensions(), (SpriteSheetDimensions{4, 2})) << "x columns, y rows";
    EXPECT_EQ(sheet.GetBorder(), ImageSlicedMetadata::DefaultBorder);

    const auto& plain = manifest.Images.Images.At("Plain");
    EXPECT_FALSE(plain.HasSpriteSheet()) << "a SpriteSheet that is not an object counts as absent";
    EXPECT_EQ(plain.GetBorder(), ImageSlicedMetadata::DefaultBorder);
}

TEST(AssetManifestParsing, TheBorderReachesTheEngineByMemberName) {
    // The manifest's vector is (Left, Right, Top, Bottom); the engine's
    // border is (left, bottom, right, top). Passing it on unchanged would
    // put Right at the bottom.
    const SpriteBorder border = SliceBorder{1, 2, 3, 4}.ToSpriteBorder();
    // Four different values make a swap visible: Right is 2 and stands second in the source, yet
    // it must arrive in the member named right.
    EXPECT_EQ(border.left, 1);
    EXPECT_EQ(border.right, 2);
    EXPECT_EQ(border.top, 3);
    EXPECT_EQ(border.bottom, 4);
}
