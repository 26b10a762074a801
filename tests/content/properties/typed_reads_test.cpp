// Typed reads of balancing values, their log lines and fallbacks, and the
// balancing object base.
#include <gtest/gtest.h>

#include "content/properties/BaseProperties.h"
#include "core/InvariantNumber.h"
#include "core/Log.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

using Testing::CombinedFromText;
using Testing::PropertiesText;

// A balancing object exposing the protected reads.
class ProbeProperties : public BaseProperties {
public:
    // The probe reads through the dictionary after construction, so the tests declare dict first
    // and it is destroyed last.
    ProbeProperties(const PropertiesDictionary& dict, std::string baseKey) : BaseProperties(dict, std::move(baseKey)) {}
    using BaseProperties::GetNestedProperty;
    using BaseProperties::GetProperty;
};

TEST(TypedReads, MissingKeyWarnsUnlessOptional) {
    auto dict = CombinedFromText("a.b = 1");
    LogCapture log;
    // The third argument marks the value as optional. It silences the warning but does not change
    // the result, which is the given default of 7 either way.
    EXPECT_EQ(dict->GetValue<int>("a.missing", 7, true), 7);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(dict->GetValue<int>("a.missing", 7), 7);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Warning)[0], "Property of type int with key a.missing does not exist.");
}

TEST(TypedReads, UnparsableValueLogsAnErrorEvenWhenOptional) {
    auto dict = CombinedFromText("a.b = 12.5");
    LogCapture log;
    // Optional covers a missing key, not a bad value. 12.5 is not cut down to 12 either: the read
    // fails and gives the default 3.
    EXPECT_EQ(dict->GetValue<int>("a.b", 3, true), 3);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to parse property 'a.b = 12.5' as int: "));
}

TEST(TypedReads, OverrideIsParsedInsteadOfTheFileValue) {
    auto dict =
        CombinedFromText(PropertiesText({"a.price = 100", "a.list = [1,2]"}), {{"a.price", "250"}, {"a.list", "[3]"}});
    EXPECT_EQ(dict->GetValue<int>("a.price"), 250);
    // An override replaces the whole list; [3] is not merged with [1,2].
    EXPECT_EQ(dict->GetValue<std::vector<int>>("a.list"), std::vector<int>{3});
}

TEST(TypedReads, BadOverrideFallsBackToTheFileValue) {
    auto dict = CombinedFromText(PropertiesText({"a.price = 100", "a.broken = x"}),
                                 {{"a.price", "1,5OO"}, {"a.broken", "also bad"}});
    LogCapture log;
    // The override contains letters O instead of zeros, so it fails to parse. The file value 100
    // is tried next and wins over the caller's default 0. The failure still leaves an error and a
    // warning that name the override text.
    EXPECT_EQ(dict->GetValue<int>("a.price", 0), 100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to parse property 'a.price = 1,5OO' as int: "));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'a.price = 1,5OO'"));

    // Neither text parses: the caller's default, both failures logged.
    log.Clear();
    EXPECT_EQ(dict->GetValue<int>("a.broken", 9), 9);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(TypedReads, TryGetValueFailsOnAMissingOrUnparsableValue) {
    auto dict = CombinedFromText(PropertiesText({"a.good = 5", "a.bad = five"}));
    LogCapture log;
    int value = -1;
    EXPECT_TRUE(dict->TryGetValue("a.good", value));
    EXPECT_EQ(value, 5);
    // A failed read also writes to the output: value goes from 5 to 0, so callers cannot keep a
    // default in it.
    EXPECT_FALSE(dict->TryGetValue("a.bad", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // Set back to -1 so that the 0 below is known to come from this call. A missing key, unlike a
    // bad value, logs no warning here.
    value = -1;
    EXPECT_FALSE(dict->TryGetValue("a", "missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(BaseProperties, ReadsUnderItsBaseKeyWithNestedKeys) {
    auto dict = CombinedFromText(PropertiesText({"b.type = thing", "b.count = 4", "b.n.k = 2.5"}));
    LogCapture log;
    ProbeProperties probe(*dict, "b");
    EXPECT_EQ(probe.BaseKey(), "b");
    EXPECT_EQ(probe.Type(), "thing");
    EXPECT_EQ(probe.GetProperty<int>("count"), 4);
    // The nested read joins three parts, base key, nested key and key, into b.n.k.
    EXPECT_FLOAT_EQ(probe.GetNestedProperty<float>("n", "k"), 2.5f);
    EXPECT_TRUE(log.Entries().empty());
}

// Reads join their key in place; keys of every length, short or beyond
// the joining buffer, and nested ones find their values (an override too).
TEST(BaseProperties, KeysOfAnyLengthAreJoinedAndFound) {
    // The lengths cover several joins: s.k has 3 characters, s with the long key 122, the long
    // base with k 152, and the nested key 150 + 1 + 1 + 1 + 120 = 273.
    const std::string longBase(150, 'b');
    const std::string longKey(120, 'k');
    auto dict = CombinedFromText(PropertiesText({"s.k = 1", longBase + ".type = t", longBase + ".k = 2",
                                                 "s." + longKey + " = 3", longBase + ".n." + longKey + " = 4",
                                                 "s.o = 5"}),
                                 {{"s.o", "6"}});
    LogCapture log;
    ProbeProperties shortOne(*dict, "s");
    ProbeProperties longOne(*dict, longBase);
    EXPECT_EQ(shortOne.GetProperty<int>("k"), 1);
    EXPECT_EQ(longOne.GetProperty<int>("k"), 2);
    EXPECT_EQ(shortOne.GetProperty<int>(longKey), 3);
    EXPECT_EQ(longOne.GetNestedProperty<int>("n", longKey), 4);
    EXPECT_EQ(shortOne.GetProperty<int>("o"), 6) << "the override";
    EXPECT_TRUE(dict->HasKey(longBase, "k"));
    EXPECT_EQ(dict->GetValue<int>("s", longKey, 0), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(BaseProperties, MissingBaseKeyIsBuiltWithDefaults) {
    auto dict = CombinedFromText("other.key = 1");
    LogCapture log;
    // Construction succeeds without any row for the base key; it logs one error, and the object
    // then answers with defaults.
    ProbeProperties probe(*dict, "absent");
    EXPECT_EQ(probe.Type(), "");
    EXPECT_EQ(probe.GetProperty<int>("count", 3), 3);
    EXPECT_EQ(probe.GetProperty<std::string>("name", std::string(BaseProperties::UnknownString), true), "unknown");
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Properties does not have a base key 'absent'"});
    // The one warning comes from the count read. The name read is optional, and the missing type
    // adds no warning of its own.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(BaseProperties, KeyValueLists) {
    BaseProperties::TryParseDelegate<float> parseFloat = [](std::string_view text, float& out) {
        double d = 0;
        // Returning false tells the list parser to reject the value; out is left untouched then.
        if (!InvariantNumber::TryParseDouble(text, d)) return false;
        out = static_cast<float>(d);
        return true;
    };
    LogCapture log;

    // The list is read in pairs. Gold is dropped because x does not parse, and the second wood is
    // refused, so the first value 0.5 stays. Each costs an error, but the other pairs survive,
    // leaving wood and iron.
    auto table =
        BaseProperties::ParseKeyValue<float>({"wood", "0.5", "gold", "x", "iron", "0.25", "wood", "1"}, parseFloat);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_FLOAT_EQ(table.At("wood"), 0.5f);
    EXPECT_FLOAT_EQ(table.At("iron"), 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot parse value 'x' to 'float'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'wood'"));

    log.Clear();
    // Five elements cannot form pairs, so the whole list is rejected, including the valid a and b.
    EXPECT_TRUE(BaseProperties::ParseKeyValue<float>({"a", "1", "b", "2", "c"}, parseFloat).empty());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Cannot parse to Key-Value as the list contains an uneven amount of elements."});

    struct Odds {
        std::string name;
        float chance;
    };
    // This form takes a second function that builds an element from each key and parsed value, so
    // the result can be a vector of any struct. The pairs keep their order, which puts rare at
    // index 1.
    auto odds = BaseProperties::ParseKeyValue<std::vector<Odds>, float, Odds>(
        {"common", "0.75", "rare", "0.25"}, parseFloat, [](const std::string& key, float value) {
            return Odds{key, value};
        });
    ASSERT_EQ(odds.size(), 2u);
    EXPECT_EQ(odds[1].name, "rare");
    EXPECT_FLOAT_EQ(odds[1].chance, 0.25f);
}

}  // namespace
}  // namespace Korv
