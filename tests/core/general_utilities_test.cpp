/*
 * Exercises unrelated helpers shared across the game: a repeatable string hash, decimal rounding
 * and clamping, player-facing texts, form fields, counters, polygon outlines and object names.
 * Most are pure functions checked against tables of inputs and results. Tests that translate text
 * use a fixture which loads English first, and the one that builds game objects uses the engine
 * fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

#include "core/extensions/Extensions.h"
#include "core/services/KorvUtilities.h"
#include "core/Log.h"
#include "economy/money/Currency.h"
#include "game/constants/KorvGameConstants.h"
#include "game/User.h"
#include "support/engine/EngineTestSupport.h"
#include "support/localization/LocalizationFixture.h"

using namespace Korv;

namespace {

class LocalizedUtilitiesTest : public ::testing::Test {
protected:
    // The translated texts are compared in English, so the language has to be loaded before each
    // test body runs.
    void SetUp() override { Korv::Testing::UseShippedLocalization("English"); }
};

// A polygon collision outline as the copy helper sees it.
struct Outline {
    std::vector<std::vector<Vector2>> paths;
    int PathCount() const { return static_cast<int>(paths.size()); }
    void SetPathCount(int count) { paths.resize(static_cast<size_t>(count)); }
    // at() throws for a bad index, so a copy helper that writes a path before setting the path
    // count fails here instead of writing past the end.
    std::vector<Vector2> GetPath(int i) const { return paths.at(static_cast<size_t>(i)); }
    void SetPath(int i, const std::vector<Vector2>& points) { paths.at(static_cast<size_t>(i)) = points; }
};

}  // namespace

TEST(GeneralUtilitiesTest, DeterministicHashes) {
    // Two running values start at the same seed and are joined as first + second * 1566083941.
    // Empty text leaves both at the seed; a single unit changes the first to seed * 33 ^ unit. The
    // arithmetic is unsigned so that it wraps at 32 bits, and the cast to signed comes last.
    const std::int32_t emptyHash =
        static_cast<std::int32_t>(352654597u + 352654597u * 1566083941u);
    const std::int32_t oneUnit =
        static_cast<std::int32_t>(((352654597u * 33u) ^ static_cast<std::uint32_t>('c')) + 352654597u * 1566083941u);
    struct Case {
        const char* text;
        std::int32_t hash;
    };
    const Case cases[] = {{"", 757602046}, {"abc", 477254105}, {"", emptyHash}, {"c", oneUnit}};
    for (const auto& c : cases) EXPECT_EQ(KorvUtilities::GetDeterministicHashCode(c.text), c.hash) << c.text;
    // Over UTF-16 code units: a character beyond the basic plane counts twice.
    EXPECT_EQ(KorvUtilities::GetDeterministicHashCode("\xF0\x9F\x98\x80"),
              KorvUtilities::GetDeterministicHashCode(std::u16string_view(u"\xD83D\xDE00")));
    // Two bytes in UTF-8 but one UTF-16 unit, so hashing the bytes would give a different result.
    EXPECT_EQ(KorvUtilities::GetDeterministicHashCode("\xC3\xA9"),
              KorvUtilities::GetDeterministicHashCode(std::u16string_view(u"\u00E9")));
    EXPECT_NE(KorvUtilities::GetDeterministicHashCode("ab"), KorvUtilities::GetDeterministicHashCode("ba"));
}

TEST(GeneralUtilitiesTest, RoundingTable) {
    struct Case {
        const char* value;
        RoundingMethod method;
        int precision;
        const char* expected;
    };
    // Nearest sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, 1.25 gives 1.2. Floor
    // and Ceiling go towards minus and plus infinity, so -1.5 gives -2 and -1. None ignores the
    // precision, and a negative precision counts as 0: 7.9 at -2 gives 7.
    const Case cases[] = {
        {"2.5", RoundingMethod::Nearest, 0, "2"},      {"3.5", RoundingMethod::Nearest, 0, "4"},
        {"1.25", RoundingMethod::Nearest, 1, "1.2"},   {"1.35", RoundingMethod::Nearest, 1, "1.4"},
        {"1.21", RoundingMethod::Ceiling, 1, "1.3"},   {"-1.5", RoundingMethod::Floor, 0, "-2"},
        {"-1.5", RoundingMethod::Ceiling, 0, "-1"},    {"1.2345", RoundingMethod::None, 3, "1.2345"},
        {"7.9", RoundingMethod::Floor, -2, "7"},       {"0.125", RoundingMethod::Nearest, 2, "0.12"},
        {"123.456", RoundingMethod::Floor, 2, "123.45"},
    };
    for (const auto& c : cases) {
        // Values are parsed from text because a half such as 1.35 has no exact binary form, and a
        // double would blur which way it rounds.
        const Decimal result = KorvUtilities::Round(Decimal::Parse(c.value), c.method, c.precision);
        EXPECT_EQ(result, Decimal::Parse(c.expected)) << c.value << " -> " << result.ToString();
    }
}

TEST(GeneralUtilitiesTest, Clamping) {
    // The bounds are the wrong way round here, and the lower one wins: 5 is below 10, so the
    // result is 10 even though that exceeds the upper bound of 0.
    EXPECT_EQ(KorvUtilities::Clamp(Decimal(5), Decimal(10), Decimal(0)), Decimal(10));
    EXPECT_EQ(KorvUtilities::Clamp(Decimal::Parse("2.5"), Decimal(0), Decimal(2)), Decimal(2));
    EXPECT_EQ(KorvUtilities::Clamp(Decimal::Parse("1.5"), Decimal(0), Decimal(2)), Decimal::Parse("1.5"));
    EXPECT_EQ(KorvUtilities::Clamp(std::int64_t{5}, 10, 0), 10);
    EXPECT_EQ(KorvUtilities::Clamp(std::int64_t{-5}, 0, 10), 0);
    EXPECT_EQ(KorvUtilities::Clamp(INT64_MAX, 0, 10), 10);
}

TEST_F(LocalizedUtilitiesTest, SharedTexts) {
    // Builds a user from stored data holding nothing but the key.
    auto userWithKey = [](const std::string& key) {
        StorageDictionary stored;
        stored.Set(User::UserKeyKey, key);
        return User(stored, KorvGameVersion::GetCurrentVersion());
    };
    EXPECT_EQ(KorvUtilities::UserKeyLocalization(userWithKey("a1b2"))->Translate(), "Your player ID: a1b2");
    // A user without a key gets a placeholder word, not an empty ending.
    EXPECT_EQ(KorvUtilities::UserKeyLocalization(User())->Translate(), "Your player ID: Unknown");
    // The key is shown as it is, never looked up.
    EXPECT_EQ(KorvUtilities::UserKeyLocalization(userWithKey("ok"))->Translate(), "Your player ID: ok");
    EXPECT_EQ(KorvUtilities::GameVersionLocalization(false)->Translate(), "Game version: 3.6.0");
    // Compared with the constant, so this holds in either build; the literal text checked below
    // depends on NDEBUG.
    EXPECT_EQ(KorvUtilities::GameVersionLocalization(true)->Translate(),
              "Game version: " + KorvGameConstants::VersionString());
#ifdef NDEBUG
    EXPECT_EQ(KorvGameConstants::VersionString(), "3.6.0 (Build 45974)");
#else
    EXPECT_EQ(KorvGameConstants::VersionString(), "3.6.0 (Debug Build 45974)");
#endif
}

TEST_F(LocalizedUtilitiesTest, CurrencyLists) {
    struct Case {
        std::vector<Currency> currencies;
        const char* expected;
    };
    // The texts follow a fixed order, not that of the input: cash, gold, diamond keys, experience.
    // Amounts of zero or less are left out, and so is SilverKey. If nothing remains, the text is
    // "0".
    const Case cases[] = {
        {{{"Gold", 100}, {"Cash", 0}}, "100 gold"},
        {{{"XP", 10}, {"DiamondKey", 2}, {"Gold", 3}, {"Cash", 1500}}, "1,500 cash, 3 gold, 2 diamond keys, 10 experience"},
        {{{"Cash", -5}, {"SilverKey", 4}}, "0"},
        {{}, "0"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(KorvUtilities::LocalizedString(Currencies(c.currencies))->Translate(), c.expected);
    }
    // Currencies that are left out must go quietly, without a log entry.
    EXPECT_TRUE(log.Entries().empty());
}

TEST(GeneralUtilitiesTest, FormFieldsAndCounters) {
    Http::FormFields form;
    Extensions::AddField(form, "a", std::int64_t{-5});
    Extensions::AddField(form, "b", true);
    Extensions::AddField(form, "c", false);
    Extensions::AddField(form, "d", std::int64_t{1234567});
    Currencies currencies(std::vector<Currency>{{"Gold", 42}});
    Extensions::AddField(form, "gold", currencies, "Gold");
    Extensions::AddField(form, "cash", currencies, "Cash");
    // Booleans are sent capitalised, numbers without thousands separators, and a currency missing
    // from the set as 0.
    EXPECT_EQ(form, (Http::FormFields{{"a", "-5"}, {"b", "True"}, {"c", "False"}, {"d", "1234567"}, {"gold", "42"},
                                      {"cash", "0"}}));

    std::map<std::string, int> counters;
    // A key that is not there yet starts from zero, so the first call yields 1. The same helper
    // works on ordered and unordered maps.
    Extensions::Increment(counters, std::string("x"));
    EXPECT_EQ(counters.at("x"), 1);
    Extensions::Increment(counters, std::string("x"));
    EXPECT_EQ(counters.at("x"), 2);
    std::unordered_map<int, int> byNumber{{7, 41}};
    Extensions::Increment(byNumber, 7);
    EXPECT_EQ(byNumber.at(7), 42);
}

TEST(GeneralUtilitiesTest, CopyPathsReplacesTheOutline) {
    Outline source{{{{0, 0}, {1, 0}, {1, 1}}, {{2, 2}, {3, 3}}}};
    // The target starts with one path more than the source and with other lengths, so a copy that
    // leaves the third path or appends to old points is noticed.
    Outline target{{{{9, 9}}, {{8, 8}}, {{7, 7}}}};
    KorvUtilities::CopyPathsFrom(target, source);
    ASSERT_EQ(target.PathCount(), 2);
    EXPECT_EQ(target.paths[0].size(), 3u);
    EXPECT_EQ(target.paths[1].size(), 2u);
    EXPECT_EQ(target.paths[1][1].x, 3);
}

class HierarchyNameTest : public Korv::Testing::EngineTest {};

TEST_F(HierarchyNameTest, NamesFromTheRootDown) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    // The name is asked of the deepest object, yet reads from the root down. A root gives its bare
    // name, without an arrow.
    EXPECT_EQ(Extensions::GetHierarchyName(*c), "A -> B -> C");
    EXPECT_EQ(Extensions::GetHierarchyName(*a), "A");
}
