/*
 * Pins down the small conversion helpers around the game's enumerations: flag tests, parsing from
 * text, compass turns, mappings between related types, and their localised names. Most tests walk
 * a table of inputs and expected answers, and hold a LogCapture beside it so that the log is
 * checked along with the result. Valid input must leave the log empty, while many unsupported
 * values must give a fixed fallback and one exact message. The last two tests cover firing
 * callbacks and events, including those with nobody listening.
 */
#include <gtest/gtest.h>

#include "buildings/BuildingEnumExtensions.h"
#include "chests/ChestEnumExtensions.h"
#include "core/EnumExtensions.h"
#include "economy/CurrencyEnumExtensions.h"
#include "island/IslandEnumExtensions.h"
#include "privacy/PrivacyEnumExtensions.h"
#include "quests/QuestEnumExtensions.h"
#include "shop/ShopEnumExtensions.h"
#include "social/SocialEnumExtensions.h"
#include "core/EventTools.h"
#include "core/Log.h"
#include "support/localization/LocalizationFixture.h"

using namespace Korv;

namespace {

// Unsigned and one byte wide, with a flag in its highest bit, so Contains is tried on a value that
// would turn negative if read as a signed byte.
enum class Narrow : std::uint8_t { None = 0, A = 1, B = 2, High = 0x80 };
// Top is the sign bit of a 64-bit value and has no bits in the lower half, so a flag test that
// went through a 32-bit integer would lose it.
enum class Wide : std::int64_t { None = 0, Low = 1, Top = INT64_MIN, Both = INT64_MIN | 1 };

class EnumTextTest : public ::testing::Test {
protected:
    // The expected texts are English, so the language is fixed here and does not depend on the
    // machine's own.
    void SetUp() override { Korv::Testing::UseShippedLocalization("English"); }
};

}  // namespace

// A value contains a flag when all the flag's bits are set in it. Zero is the exception, as it is
// contained only in zero.
TEST(EnumHelpersTest, ContainsTestsFlagsOfEveryWidth) {
    EXPECT_TRUE(EnumExtensions::Contains(Direction::SW_NE, Direction::NE));
    EXPECT_FALSE(EnumExtensions::Contains(Direction::SE_NE, Direction::SW));
    EXPECT_TRUE(EnumExtensions::Contains(Direction::None, Direction::None));
    // A bare (value & flag) == flag would answer true here, since any value masked with zero gives
    // zero. The helper must treat an empty flag separately.
    EXPECT_FALSE(EnumExtensions::Contains(Direction::NE, Direction::None));
    EXPECT_TRUE(EnumExtensions::Contains(Direction::NW_SW_SE_NE, Direction::SE_SW));
    // Sharing one bit is not enough: SW covers half of SE_SW, and the answer is still false.
    EXPECT_FALSE(EnumExtensions::Contains(Direction::SW, Direction::SE_SW));
    EXPECT_TRUE(EnumExtensions::Contains(RoadType::RoadOverWater, RoadType::River));
    // 0x81 is High and A together and has no name of its own; masking it with 0x80 leaves 0x80, so
    // High is found.
    EXPECT_TRUE(EnumExtensions::Contains(static_cast<Narrow>(0x81), Narrow::High));
    EXPECT_FALSE(EnumExtensions::Contains(Narrow::A, Narrow::High));
    EXPECT_TRUE(EnumExtensions::Contains(Wide::Both, Wide::Top));
    EXPECT_FALSE(EnumExtensions::Contains(Wide::Low, Wide::Top));
    EXPECT_TRUE(EnumExtensions::Contains(Wide::None, Wide::None));
}

// Parsing ignores case and surrounding spaces, and takes either names or whole numbers. A number
// needs no matching enumerator, so "42" succeeds with 42, whereas "99999999999" fails because it
// does not fit the 32-bit range. A comma with no name after it fails the whole text.
TEST(EnumHelpersTest, TryParseEnumTable) {
    struct SurfaceCase {
        const char* text;
        bool ok;
        int value;
    };
    const SurfaceCase surfaces[] = {
        {"grass", true, 1},        {"GRASS", true, 1},       {" Snow ", true, 7},     {"AnyTypeOfLand", true, 8},
        {"3", true, 3},            {"42", true, 42},         {"-1", true, -1},        {"+5", true, 5},
        {"nothing", false, 0},     {"", false, 0},           {"   ", false, 0},       {"Grass,", false, 0},
        {"1x", false, 0},          {"99999999999", false, 0}, {"gras", false, 0},
    };
    for (const auto& c : surfaces) {
        // Starts at a non-zero value so that the failing rows show that a failed parse overwrites
        // the output with 0 and does not leave the caller's old value in place.
        SurfaceType parsed = SurfaceType::Snow;
        EXPECT_EQ(EnumExtensions::TryParseEnum(c.text, parsed), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(static_cast<int>(parsed), c.value) << "'" << c.text << "'";
    }
    // Names separated by commas are combined as flags, in any order and with or without a space
    // after the comma. The variable is reused, so each parse must replace the previous result and
    // not add to it.
    Direction direction = Direction::NW;
    EXPECT_TRUE(EnumExtensions::TryParseEnum("ne, sw", direction));
    EXPECT_EQ(direction, Direction::SW_NE);
    EXPECT_TRUE(EnumExtensions::TryParseEnum("SE,NE", direction));
    EXPECT_EQ(direction, Direction::SE_NE);
    // One unknown name spoils the whole list: the NE already recognised is dropped and the result
    // is None.
    EXPECT_FALSE(EnumExtensions::TryParseEnum("NE, North", direction));
    EXPECT_EQ(direction, Direction::None);
    // The form without an output argument reports failure as nullopt. Two names run together
    // without a comma are not split.
    EXPECT_EQ(EnumExtensions::TryParseEnum<RoadType>("riverroad"), std::nullopt);
    EXPECT_EQ(EnumExtensions::TryParseEnum<RoadType>("Road, River"), RoadType::RoadOverWater);
    EXPECT_EQ(EnumExtensions::TryParseEnum<TextStyleType>("tmppinksmall"), TextStyleType::TMPPinkSmall);
    EXPECT_EQ(EnumExtensions::TryParseEnum<ButtonStyleType>("none"), ButtonStyleType::None);
}

// Code that stores or compares these styles by number depends on the values staying put, so
// inserting an enumerator in the middle shows up here. The counts cover the names table as well:
// -1 through 55 makes 57 entries, and -1 through 45 makes 47.
TEST(EnumHelpersTest, StyleEnumerationsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(TextStyleType::None), -1);
    EXPECT_EQ(static_cast<int>(TextStyleType::BlackDefault), 0);
    EXPECT_EQ(static_cast<int>(TextStyleType::ChestGoldHeader), 7);
    EXPECT_EQ(static_cast<int>(TextStyleType::WhiteHeaderSh), 25);
    EXPECT_EQ(static_cast<int>(TextStyleType::TMPPinkSmall), 55);
    EXPECT_EQ(EnumNames<TextStyleType>::Values().size(), 57u);
    EXPECT_EQ(static_cast<int>(ButtonStyleType::None), -1);
    EXPECT_EQ(static_cast<int>(ButtonStyleType::ShopPurple), 3);
    EXPECT_EQ(static_cast<int>(ButtonStyleType::StorageTabClosed), 45);
    EXPECT_EQ(EnumNames<ButtonStyleType>::Values().size(), 47u);
}

// Next turns NE, SE, SW, NW and back to NE; Previous goes the other way round. Only the four
// single directions have neighbours and an opposite.
TEST(EnumHelpersTest, CompassArithmetic) {
    struct Case {
        Direction dir, opposite, next, previous;
    };
    const Case cases[] = {
        {Direction::NE, Direction::SW, Direction::SE, Direction::NW},
        {Direction::SE, Direction::NW, Direction::SW, Direction::NE},
        {Direction::SW, Direction::NE, Direction::NW, Direction::SE},
        {Direction::NW, Direction::SE, Direction::NE, Direction::SW},
    };
    LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(EnumExtensions::Opposite(c.dir), c.opposite);
        EXPECT_TRUE(EnumExtensions::IsOpposite(c.dir, c.opposite));
        EXPECT_FALSE(EnumExtensions::IsOpposite(c.dir, c.next));
        EXPECT_EQ(EnumExtensions::Next(c.dir), c.next);
        EXPECT_EQ(EnumExtensions::Previous(c.dir), c.previous);
    }
    // None is an accepted input for Opposite and logs nothing, unlike Next and Previous below,
    // which warn about it.
    EXPECT_EQ(EnumExtensions::Opposite(Direction::None), Direction::None);
    EXPECT_TRUE(log.Entries().empty());

    // A combined direction has no opposite, so the answer falls back to None with a warning.
    // IsOpposite agrees with that fallback, which is why it accepts SE_NE paired with None.
    EXPECT_EQ(EnumExtensions::Opposite(Direction::SE_NE), Direction::None);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing Opposite case for 'SE_NE'"));
    EXPECT_TRUE(EnumExtensions::IsOpposite(Direction::SE_NE, Direction::None));
    EXPECT_EQ(EnumExtensions::Next(Direction::None), Direction::None);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing Next case for 'None'"));
    EXPECT_EQ(EnumExtensions::Previous(Direction::None), Direction::None);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing Previous case for 'None'"));
    // 16 matches no named direction, so the warning prints the bare number where it would
    // otherwise print a name.
    EXPECT_EQ(EnumExtensions::Next(static_cast<Direction>(16)), Direction::None);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing Next case for '16'"));
}

// AnyTypeOfLand counts as land, while None, Water and a negative number outside the enumeration do
// not.
TEST(EnumHelpersTest, SurfacesAndCurrencies) {
    const std::pair<SurfaceType, bool> land[] = {
        {SurfaceType::None, false}, {SurfaceType::Grass, true}, {SurfaceType::Beach, true},
        {SurfaceType::Water, false}, {SurfaceType::Snow, true},  {SurfaceType::AnyTypeOfLand, true},
        {static_cast<SurfaceType>(-2), false}};
    for (const auto& [type, isLand] : land) EXPECT_EQ(EnumExtensions::IsLand(type), isLand) << static_cast<int>(type);

    EXPECT_EQ(EnumExtensions::ToCurrencyString(CurrencyType::Cash), "Cash");
    EXPECT_EQ(EnumExtensions::ToCurrencyString(CurrencyType::WeeklyChallengeEventScore), "WeeklyChallengeEventScore");
    // A number without a currency and the Unknown currency both give the text "Invalid", not an
    // empty string or a number.
    EXPECT_EQ(EnumExtensions::ToCurrencyString(static_cast<CurrencyType>(19)), "Invalid");
    EXPECT_EQ(EnumExtensions::ToCurrencyString(CurrencyType::Unknown), "Invalid");
    LogCapture log;
    // This lookup is case-sensitive, unlike TryParseEnum: "cash" is not Cash. Text it doesn't know
    // gives Unknown silently, as the empty log at the end confirms. The two names with a VIP
    // prefix map to the ordinary chest of the same tier.
    EXPECT_EQ(EnumExtensions::ToCurrencyType("DiamondKey"), CurrencyType::DiamondKey);
    EXPECT_EQ(EnumExtensions::ToCurrencyType("cash"), CurrencyType::Unknown);
    EXPECT_EQ(EnumExtensions::ToCurrencyType(""), CurrencyType::Unknown);
    EXPECT_EQ(EnumExtensions::ToCurrencyType("VIPSilverTreasureChest"), CurrencyType::SilverTreasureChest);
    EXPECT_EQ(EnumExtensions::ToCurrencyType("VIPPlatinumTreasureChest"), CurrencyType::PlatinumTreasureChest);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(EnumHelpersTest, ConversionsWithFallbacks) {
    LogCapture log;
    EXPECT_EQ(EnumExtensions::ToCurrencyType(ShopMenuTabs::Gold), CurrencyType::Gold);
    EXPECT_EQ(EnumExtensions::ToCurrencyType(ShopMenuTabs::Cash), CurrencyType::Cash);
    const std::pair<ShopMenuTabs, BuildingType> tabs[] = {
        {ShopMenuTabs::Residential, BuildingType::Residential}, {ShopMenuTabs::Commercial, BuildingType::Commercial},
        {ShopMenuTabs::Community, BuildingType::Community},     {ShopMenuTabs::Decorations, BuildingType::Decoration},
        {ShopMenuTabs::Landmarks, BuildingType::Landmark}};
    // Each pair is checked in both directions, so a tab and its building type must convert back to
    // each other.
    for (const auto& [tab, type] : tabs) {
        EXPECT_EQ(EnumExtensions::ToBuildingType(tab), type);
        EXPECT_EQ(EnumExtensions::ToShopMenuTab(type), tab);
    }
    EXPECT_EQ(EnumExtensions::ToShopButtonStyle(BuildingRarity::Common), ButtonStyleType::ShopGreen);
    EXPECT_EQ(EnumExtensions::ToShopButtonStyle(BuildingRarity::Rare), ButtonStyleType::ShopGold);
    EXPECT_EQ(EnumExtensions::ToShopButtonStyle(BuildingRarity::Legendary), ButtonStyleType::ShopPurple);
    EXPECT_EQ(EnumExtensions::ToRoadType(WalkerType::Pedestrian), RoadType::Path);
    EXPECT_EQ(EnumExtensions::ToRoadType(WalkerType::Car), RoadType::Road);
    EXPECT_EQ(EnumExtensions::ToRoadType(WalkerType::Boat), RoadType::River);
    EXPECT_EQ(EnumExtensions::ToWalkerType(RoadType::River), WalkerType::Boat);
    EXPECT_EQ(EnumExtensions::ToWalkerType(RoadType::Path), WalkerType::Pedestrian);
    EXPECT_EQ(EnumExtensions::ToWalkerType(RoadType::Road), WalkerType::Car);
    EXPECT_TRUE(log.Entries().empty());

    // The conversion is wrapped in a function so that it runs inside the loop below, once that
    // case's log capture exists, and not while the table is being built.
    struct Failure {
        std::function<bool()> fallsBack;
        const char* error;
    };
    // Each fallback is a usable value, such as Residential, ShopGreen or Road, except for
    // currencies, which become Unknown. The message ends with the enumerator's name if it has one
    // and with its number otherwise. Combined road types like RoadOverPath have no single walker
    // and count as failures.
    const Failure failures[] = {
        {[] { return EnumExtensions::ToCurrencyType(ShopMenuTabs::Chests) == CurrencyType::Unknown; },
         "Cannot convert ShopMenuTabs to CurrencyType: Chests"},
        {[] { return EnumExtensions::ToBuildingType(ShopMenuTabs::Chests) == BuildingType::Residential; },
         "Cannot convert ShopMenuTabs to BuildingType: Chests"},
        {[] { return EnumExtensions::ToShopMenuTab(static_cast<BuildingType>(9)) == ShopMenuTabs::Residential; },
         "Cannot convert BuildingType to ShopMenuTabs: 9"},
        {[] { return EnumExtensions::ToShopButtonStyle(static_cast<BuildingRarity>(3)) == ButtonStyleType::ShopGreen; },
         "Cannot convert BuildingRarity to ButtonStyleType: 3"},
        {[] { return EnumExtensions::ToRoadType(static_cast<WalkerType>(5)) == RoadType::Road; },
         "Cannot convert WalkerType to RoadType: 5"},
        {[] { return EnumExtensions::ToWalkerType(RoadType::RoadOverPath) == WalkerType::Car; },
         "Cannot convert RoadType to WalkerType: RoadOverPath"},
        {[] { return EnumExtensions::ToWalkerType(RoadType::None) == WalkerType::Car; },
         "Cannot convert RoadType to WalkerType: None"},
    };
    for (const auto& f : failures) {
        // A fresh capture per case lets the comparison demand exactly one error, with no messages
        // left from earlier cases.
        LogCapture failureLog;
        EXPECT_TRUE(f.fallsBack()) << f.error;
        EXPECT_EQ(failureLog.Messages(LogLevel::Error), std::vector<std::string>{f.error});
    }
}

TEST(EnumHelpersTest, HeaderStylesAndStatisticsKeys) {
    LogCapture log;
    EXPECT_EQ(EnumExtensions::ToHeaderStyle(TreasureChestType::Wooden), TextStyleType::ChestWoodenHeader);
    EXPECT_EQ(EnumExtensions::ToHeaderStyle(TreasureChestType::Silver), TextStyleType::ChestSilverHeader);
    EXPECT_EQ(EnumExtensions::ToHeaderStyle(TreasureChestType::Gold), TextStyleType::ChestGoldHeader);
    EXPECT_EQ(EnumExtensions::ToHeaderStyle(TreasureChestType::Platinum), TextStyleType::ChestPlatinumHeader);
    EXPECT_TRUE(log.Entries().empty());
    // An unknown chest borrows the gold header and logs a warning, not an error as the conversions
    // above do.
    EXPECT_EQ(EnumExtensions::ToHeaderStyle(static_cast<TreasureChestType>(7)), TextStyleType::ChestGoldHeader);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"No Header Style found for TreasureChestType 7. Using default colors."});

    // The statistics keys are numbers written as text, not names, and Unknown keeps its minus
    // sign. Changing one would separate new counts from those kept under the old key.
    EXPECT_EQ(EnumExtensions::ToGameStatsKey(IslandVisitingSource::Friends), "1");
    EXPECT_EQ(EnumExtensions::ToGameStatsKey(IslandVisitingSource::Leaderboard), "0");
    EXPECT_EQ(EnumExtensions::ToGameStatsKey(IslandVisitingSource::Cheater), "2");
    EXPECT_EQ(EnumExtensions::ToGameStatsKey(IslandVisitingSource::Unknown), "-1");
    EXPECT_EQ(EnumExtensions::ToGameStatsKey(WalkerType::Pedestrian), "0");
    EXPECT_EQ(EnumExtensions::ToGameStatsKey(WalkerType::Boat), "2");
}

// The limit of 1000 appears only in the text about the player's own full list, with English digit
// grouping as "1,000". A missing gender reads "Unknown", whereas the stored values NotProvided and
// None both read "Other".
TEST_F(EnumTextTest, LocalisedTexts) {
    struct Case {
        Translation::ILocalizedStringPtr text;
        const char* english;
    };
    const Case cases[] = {
        {EnumExtensions::ToLocalizedString(SurfaceType::Grass), "Grass"},
        {EnumExtensions::ToLocalizedString(SurfaceType::AnyTypeOfLand), "Any land"},
        {EnumExtensions::ToLocalizedString(FriendError::MyFriendListFull, 1000),
         "Your friend list is full. You can have up to 1,000 friends."},
        {EnumExtensions::ToLocalizedString(FriendError::TheirFriendListFull, 1000), "This player's friend list is full."},
        {EnumExtensions::ToLocalizedString(FriendError::AlreadyFriends, 1000),
         "The friend request could not be sent. Please check the friend code."},
        {EnumExtensions::ToLocalizedString(std::optional<Gender>()), "Unknown"},
        {EnumExtensions::ToLocalizedString(std::optional<Gender>(Gender::Male)), "Male"},
        {EnumExtensions::ToLocalizedString(std::optional<Gender>(Gender::Female)), "Female"},
        {EnumExtensions::ToLocalizedString(std::optional<Gender>(Gender::NotProvided)), "Other"},
        {EnumExtensions::ToLocalizedString(std::optional<Gender>(Gender::None)), "Other"},
        {EnumExtensions::ToCharacterName(TutorialCharacterType::Male), "John"},
        {EnumExtensions::ToCharacterName(TutorialCharacterType::Female), "Jane"},
        {EnumExtensions::ToCharacterName(TutorialCharacterType::MaleCircle), "Jane"},
    };
    LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(c.text->Translate(), c.english) << c.text->ToString();
    EXPECT_TRUE(log.Entries().empty());
    // ToString describes the lookup key and not the translation, which makes it useful as the
    // failure message in the loop above.
    EXPECT_EQ(EnumExtensions::ToLocalizedString(SurfaceType::Grass)->ToString(), "[KeyString=surfacetype_grass]");
}

// Calling an empty std::function throws, so Fire has to check before it calls. For callbacks that
// return a value, the last argument is the default and is not passed on: in Fire(f, 1, 8), 1 goes
// to the callback and 8 is the answer when f is unset.
TEST(EventToolsTest, UnsetCallbacksDoNothingOrAnswerTheDefault) {
    std::vector<std::string> calls;
    EventTools::Fire(std::function<void()>());
    EventTools::Fire(std::function<void(int)>(), 1);
    EventTools::Fire(std::function<void(int, std::string)>(), 1, "x");
    EXPECT_EQ(EventTools::Fire(std::function<int()>(), 7), 7);
    EXPECT_EQ(EventTools::Fire(std::function<int(int)>(), 1, 8), 8);
    EXPECT_EQ(EventTools::Fire(std::function<std::string(int, int)>(), 1, 2, "none"), "none");

    EventTools::Fire(std::function<void()>([&] { calls.push_back("action"); }));
    EventTools::Fire(std::function<void(int)>([&](int v) { calls.push_back("one " + std::to_string(v)); }), 3);
    EventTools::Fire(std::function<void(int, std::string)>([&](int v, std::string s) {
                         calls.push_back("two " + std::to_string(v) + s);
                     }),
                     4, "b");
    // Once a callback is set, its own result wins and the default is ignored: 1 and not 7, then 5
    // * 2 = 10 and not 8, then 5 - 2 = 3 and not 0.
    EXPECT_EQ(EventTools::Fire(std::function<int()>([] { return 1; }), 7), 1);
    EXPECT_EQ(EventTools::Fire(std::function<int(int)>([](int v) { return v * 2; }), 5, 8), 10);
    EXPECT_EQ(EventTools::Fire(std::function<int(int, int)>([](int a, int b) { return a - b; }), 5, 2, 0), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"action", "one 3", "two 4b"}));
}

TEST(EventToolsTest, EventsCallEverySubscriberInOrder) {
    Event<int> event;
    EventTools::Fire(event, 1);  // no subscribers: nothing happens
    std::vector<std::string> calls;
    event.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    EventTools::Fire(event, 2);
    // Subscribers run in the order they were added. The value 1 fired before anyone subscribed is
    // absent, so events are not kept for later subscribers.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "second 2"}));
}
