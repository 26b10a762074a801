// The libraries' JSON: the lenient reader, the writer's exact spacing and
// number forms, and typed path look-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/storage/StorageErrors.h"
#include "privacy/json/JsonHelper.h"
#include "privacy/json/JsonTool.h"

namespace Json {
namespace {

using Korv::JsonArray;
using Korv::JsonObject;
using Korv::JsonValue;

// Checks the reader, the writer and the path look-ups, mostly through tables of input and expected
// result. Decoded and Malformed wrap the reader for the tests: the first expects success and hands
// back the tree, the second asks for both a failed flag and a null value. Null alone would prove
// nothing, because the valid text "null" decodes to it as well.
JsonValue Decoded(std::string_view text) {
    bool success = false;
    JsonValue value = JsonTool::Decode(std::optional<std::string_view>(text), success);
    EXPECT_TRUE(success) << text;
    return value;
}

bool Malformed(std::string_view text) {
    // Starts at the opposite of the wanted result, so Decode has to clear it itself.
    bool success = true;
    const JsonValue value = JsonTool::Decode(std::optional<std::string_view>(text), success);
    return !success && value.IsNull();
}

TEST(JsonTool, ReadsLeniently) {
    struct Case {
        const char* text;
        JsonValue expected;
    };
    JsonObject a;
    a.Set("a", JsonValue(1.0));
    // A repeated name takes its last value, so "k" is 2 and not 1.
    JsonObject repeated;
    repeated.Set("k", JsonValue(2.0));
    repeated.Set("z", JsonValue(true));
    JsonObject unchecked;
    unchecked.Set("name", JsonValue("v"));
    // Text after the first complete value is ignored, an unknown escape such as \q vanishes with
    // its letter, and a minus sign behind the digits still counts, so "5-" is -5. One bad number,
    // as in "1e400x", fails the whole list.
    const Case cases[] = {
        // Numbers are always doubles.
        {"{\"a\":1}", JsonValue(a)},
        {" \t\r\n{ , \"a\" : 1 , , }", JsonValue(a)},
        {"[1,,2]", JsonValue(JsonArray{JsonValue(1.0), JsonValue(2.0)})},
        {"[true] and more {", JsonValue(JsonArray{JsonValue(true)})},
        {"{\"k\":1,\"z\":true,\"k\":2}", JsonValue(repeated)},
        // The first character of a name is skipped without looking at it,
        // once it starts a token.
        {"{1name\":\"v\"}", JsonValue(unchecked)},
        {"{xname\":\"v\"}", JsonValue()},
        {"\"a\\qb\\/\\\"\\\\\\t\"", JsonValue("ab/\"\\\t")},
        {"\"\\u00e9\\uD83D\\uDE00\"", JsonValue("\xC3\xA9\xF0\x9F\x98\x80")},
        {"\"\\ud800x\"", JsonValue("\xEF\xBF\xBDx")},  // a lone surrogate: U+FFFD
        {"[-1.5e3, 5-, 0.25E-1, 1e400x]", JsonValue()},
        {"[-1.5e3, 5-, 0.25E-1]", JsonValue(JsonArray{JsonValue(-1500.0), JsonValue(-5.0), JsonValue(0.025)})},
        {"null", JsonValue()},
        {"false", JsonValue(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // An expected null marks a malformed case, except for the text "null", whose proper value
        // it is. The string_view makes this compare characters, not pointers.
        if (c.expected.IsNull() && std::string_view(c.text) != "null") {
            EXPECT_TRUE(Malformed(c.text));
            continue;
        }
        EXPECT_EQ(Decoded(c.text), c.expected);
    }
}

TEST(JsonTool, MalformedTextIsNullAndNeverThrows) {
    const char* cases[] = {
        "", " ", "+1", "-", "1e", "[1 2", "{\"a\" 1}", "{\"a\":}", "{\"a\":1", "[}", "[:]", "\"open",
        "\"\\u12\"", "\"\\uzzzz\"", "tru", "nul", "\"a\\",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Malformed(text));
        // The overload without the flag also answers null, so its caller cannot tell malformed
        // text from a written null.
        EXPECT_TRUE(JsonTool::Decode(text).IsNull());
    }
    bool success = false;
    // Absent text is no failure, unlike the empty string above: the value is null but success is
    // true.
    EXPECT_TRUE(JsonTool::Decode(std::nullopt, success).IsNull());
    EXPECT_TRUE(success);
}

TEST(JsonTool, RefusesTextNestedTooDeep) {
    // Exactly MaxDepth nested lists, the deepest text that must still be read.
    const std::string fits = std::string(JsonTool::MaxDepth, '[') + std::string(JsonTool::MaxDepth, ']');
    EXPECT_FALSE(Decoded(fits).IsNull());
    // A nesting bomb is malformed, not a crash.
    EXPECT_TRUE(Malformed(std::string(1000000, '[')));
    EXPECT_TRUE(Malformed(std::string(JsonTool::MaxDepth + 1, '{')));
}

TEST(JsonTool, WritesCompactlyWithItsOwnSpacingAndNumbers) {
    struct Case {
        const char* name;
        JsonValue value;
        const char* text;
    };
    JsonObject members;
    members.Set("a", JsonValue(1));
    members.Set("b", JsonValue("x"));
    const Case cases[] = {
        {"object", JsonValue(members), "{\"a\":1, \"b\":\"x\"}"},
        {"list", JsonValue(JsonArray{JsonValue(true), JsonValue(), JsonValue(JsonArray{})}), "[true, null, []]"},
        {"escapes", JsonValue("\xC3\xA9/\"\\\b\f\n\r\t\x01~\x7F"), "\"\\u00e9/\\\"\\\\\\b\\f\\n\\r\\t\\u0001~\\u007f\""},
        {"outside the first plane", JsonValue("\xF0\x9F\x98\x80"), "\"\\ud83d\\ude00\""},
        {"unsigned", JsonValue(123u), "123"},
        {"half", JsonValue(0.5), "0.5"},
        {"whole below 10^15", JsonValue(999999999999999.0), "999999999999999"},
        {"10^15", JsonValue(1e15), "1E+15"},
        {"small", JsonValue(0.0001), "0.0001"},
        {"smaller", JsonValue(0.00001), "1E-05"},
        {"15 digits", JsonValue(1.0 / 3.0), "0.333333333333333"},
        {"negative", JsonValue(-2.5e-300), "-2.5E-300"},
        {"float widened", JsonValue(0.1f), "0.100000001490116"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonTool::Encode(c.value), std::optional<std::string>(c.text));
    }
}

TEST(JsonTool, NumbersJsonCannotSpellFailTheWholeText) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // The bad number follows a good one, which shows that no half-written list is returned.
        EXPECT_EQ(JsonTool::Encode(JsonValue(JsonArray{JsonValue(1), JsonValue(bad)})), std::nullopt);
    }
}

TEST(JsonTool, WhatItWritesItReadsBack) {
    const JsonValue tree = Decoded(
        R"({"rules":{"version":"0.2","games":[{"id":"a","w":1.25},{"id":"b\u00e9","w":-3}],"on":true,"none":null}})");
    const std::optional<std::string> text = JsonTool::Encode(tree);
    ASSERT_TRUE(text);
    // Trees are compared, not texts, since the writer puts a space after each comma and the source
    // has none.
    EXPECT_EQ(Decoded(*text), tree);
}

TEST(JsonHelper, FollowsDottedPathsWithIndexes) {
    const JsonHelper json(R"({"rules":{"games":[{"id":"a"},{"id":"b"},{"id":"c","n":[1.9,"7","x",-2.7,true]}],
        "count":"  42 ", "negative":-1, "big":1e20, "flag":true, "word":" TRUE ", "nothing":null, "half":2.5}})");
    EXPECT_EQ(json.GetString("rules.games[2].id", "d"), "c");
    EXPECT_EQ(json.GetString("..rules..games[0].id.", "d"), "a");  // empty parts drop out
    EXPECT_EQ(json.GetArrayCount("rules.games"), 3);
    EXPECT_EQ(json.GetArrayCount("rules.absent"), 0);
    // Fractions are cut towards zero, so 1.9 gives 1 and -2.7 gives -2. The text "7" is parsed,
    // while "x" and true become 0 and keep their places.
    EXPECT_EQ(json.GetIntArray("rules.games[2].n"), (std::vector<int>{1, 7, 0, -2, 0}));
    // A missing list counts as 0 elements, but asking for the list itself gives nullopt or a null
    // pointer, not an empty list.
    EXPECT_EQ(json.GetIntArray("rules.absent"), std::nullopt);
    EXPECT_EQ(json.GetArrayAsList("rules.absent"), nullptr);
    ASSERT_NE(json.GetArrayAsList("rules.games"), nullptr);

    // The result is a helper of its own, whose paths start inside "rules".
    const std::optional<JsonHelper> rules = json.GetObject("rules");
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->GetInt("count", 0), 42);
    EXPECT_EQ(rules->GetInt("half", 0), 2);
    // 1e20 is held at the largest int, whereas the unsigned look-up below wraps -1 round to 2^32 -
    // 1.
    EXPECT_EQ(rules->GetInt("big", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(rules->GetUInt("negative", 0), 4294967295u);
    EXPECT_EQ(rules->GetString("half", "d"), "2.5");
    // A number is turned into text, but a boolean is not and yields the default.
    EXPECT_EQ(rules->GetString("flag", "d"), "d");
    EXPECT_EQ(rules->GetString("nothing", std::nullopt), std::nullopt);
    EXPECT_TRUE(rules->GetBool("flag", false));
    EXPECT_TRUE(rules->GetBool("word", false));
    EXPECT_TRUE(rules->GetBool("half", true));
    EXPECT_EQ(rules->GetInt("flag", 5), 5);
    EXPECT_EQ(json.GetObject("rules.nothing"), std::nullopt);
    // An index that is not a number finds nothing and does not throw.
    EXPECT_EQ(json.GetObject("rules.games[x]"), std::nullopt);
    // A path that goes on below a plain value ends in the default.
    EXPECT_EQ(json.GetInt("rules.count.deeper", 3), 3);
}

TEST(JsonHelper, IndexingSomethingThatIsNoListThrowsForTheRuleParserToCatch) {
    const JsonHelper json(R"({"games":[1,2], "name":"x"})");
    EXPECT_THROW(json.GetInt("name[0]", 0), Korv::InvalidCastError);
    // Two elements allow the indexes 0 and 1; a list of the wrong length and a value that is no
    // list raise different errors.
    EXPECT_THROW(json.GetInt("games[2]", 0), std::out_of_range);
    EXPECT_THROW(json.GetInt("games[-1]", 0), std::out_of_range);
    // Only a missing list counts as 0; a value that is present but no list throws.
    EXPECT_THROW(json.GetArrayCount("name"), Korv::InvalidCastError);
    EXPECT_THROW(json.GetIntArray("name"), Korv::InvalidCastError);
}

TEST(JsonHelper, MalformedTextAnswersEveryLookUpWithItsDefault) {
    const JsonHelper json("{\"broken\":");
    EXPECT_EQ(json.Value(), nullptr);
    EXPECT_EQ(json.GetString("broken", "d"), "d");
    EXPECT_EQ(json.GetInt("", 4), 4);
    // With no document there is nothing to index, so this gives 0 where an index on a plain value
    // would throw.
    EXPECT_EQ(json.GetArrayCount("x[0]"), 0);
    EXPECT_EQ(json.GetObject("broken"), std::nullopt);
}

}  // namespace
}  // namespace Json
