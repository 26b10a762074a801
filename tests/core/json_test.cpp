#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Json.h"
#include "core/Log.h"
#include "core/MiniJSONHelper.h"
#include "core/MiniJsonDictionary.h"

using namespace Korv;

namespace {

// Compact, kind-revealing text of a tree: integers plain, doubles with a 'd'
// suffix, so "1" and "1.0" can never be confused in an expectation.
std::string Show(const JsonValue& v) {
    switch (v.GetKind()) {
        case JsonValue::Kind::Null: return "null";
        case JsonValue::Kind::Bool: return *v.Get<bool>() ? "true" : "false";
        case JsonValue::Kind::Integer: return std::to_string(*v.Get<int64_t>());
        case JsonValue::Kind::Double: {
            std::string text = Json::Serialize(v);
            return text + "d";
        }
        case JsonValue::Kind::String: return Json::Serialize(v);
        case JsonValue::Kind::Array: {
            std::string out = "[";
            for (const JsonValue& e : *v.Get<JsonArray>()) out += (out.size() > 1 ? "," : "") + Show(e);
            return out + "]";
        }
        case JsonValue::Kind::Object: {
            std::string out = "{";
            for (const auto& [k, e] : *v.Get<JsonObject>()) out += (out.size() > 1 ? "," : "") + k + ":" + Show(e);
            return out + "}";
        }
    }
    return "?";
}

struct ReadCase {
    const char* text;
    const char* expected;  // Show() of the result; "null" also for a failed parse
};

void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) EXPECT_EQ(Show(Json::Deserialize(c.text)), c.expected) << "input: " << c.text;
}

}  // namespace

TEST(JsonReader, NumbersAreIntegersUnlessWrittenWithPointOrExponent) {
    ExpectReads({
        {R"({"a": 1, "b": 1.0, "c": 1e2})", "{a:1,b:1.0d,c:100.0d}"},
        {"-0", "0"},
        {"-0.0", "-0.0d"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"1E3", "1000.0d"},
        {"2.5e-3", "0.0025d"},
        {"1.", "1.0d"},
        {"1.e2", "100.0d"},
        // Permissive style: a trailing sign and the invariant currency sign.
        {"5-", "-5"},
        {"2.5-", "-2.5d"},
        {"7\xC2\xA4", "7"},
        // Words that do not parse give 0 of their kind.
        {"-", "0"},
        {"12abc", "0"},
        {"1.2.3", "0.0d"},
        {"1e", "0.0d"},
        {"-5-", "0"},
        {"[-abc, 3]", "[0,3]"},
        // Beyond the double range: 0.0, never an infinity; too small: 0.
        {"1e400", "0.0d"},
        {"-1e-400", "-0.0d"},
        // "nan(...)" and the like are not numbers here.
        {"-nan(e)", "0.0d"},
    });
}

TEST(JsonReader, IntegerBeyondSixtyFourBitsReadsAsDouble) {
    // Twenty nines: too large for an integer, kept as the double it is close
    // to rather than a silent 0.
    const JsonValue v = Json::Deserialize("99999999999999999999");
    ASSERT_NE(v.Get<double>(), nullptr);
    EXPECT_DOUBLE_EQ(*v.Get<double>(), 1e20);
    EXPECT_DOUBLE_EQ(*Json::Deserialize("-9223372036854775809").Get<double>(), -9223372036854775809.0);
    EXPECT_DOUBLE_EQ(*Json::Deserialize("18446744073709551616").Get<double>(), 18446744073709551616.0);
    // Over 309 digits is past the double range too.
    EXPECT_EQ(Show(Json::Deserialize(std::string(400, '9'))), "0.0d");
}

TEST(JsonReader, SeparatorsAreLenientAndStructureIsStrict) {
    ExpectReads({
        {"[1,,2,]", "[1,2]"},
        {"[,,1 2]", "[1,2]"},
        {R"({"a":1 "b":2})", "{a:1,b:2}"},
        {R"({,"a":1,,})", "{a:1}"},
        {R"({"a":1,"a":2,"b":3})", "{a:2,b:3}"},  // a repeated key keeps its place and the last value
        {"[]", "[]"},
        {"{}", "{}"},
        {"[null]", "[null]"},
        {R"({"a":null})", "{a:null}"},
        {"[true,false,null]", "[true,false,null]"},
        {"[1] trailing garbage", "[1]"},
        {"true false", "true"},
        // Failures: the whole parse gives no value.
        {R"({"a" 1})", "null"},
        {R"({1:2})", "null"},
        {R"({"a":})", "null"},
        {R"({"a":,})", "null"},
        {R"({"a":1])", "null"},
        {"[1}", "null"},
        {"[1:2]", "null"},
        {"[1,2", "null"},
        {R"({"a":1)", "null"},
        {R"([{"a":[1,2,{"b":tru}]}])", "null"},
        {"tru", "null"},
        {"True", "null"},
        {"   ", "null"},
        {"", "null"},
        {"]", "null"},
        {"+1", "null"},
        {".5", "null"},
    });
}

TEST(JsonReader, WhiteSpaceIsUnicodeAndBreaksWords) {
    ExpectReads({
        {"\t\n\r [ 1 ,\f2 ]\v", "[1,2]"},
        // No-break space, em space, line separator and ideographic space.
        {"[1\xC2\xA0" "2\xE2\x80\x83" "3\xE2\x80\xA8" "4\xE3\x80\x80]", "[1,2,3,4]"},
        {"\xC2\xA0true", "true"},
        // A word runs to the next break: "truex" is not true.
        {"[truex]", "null"},
        {"[true]", "[true]"},
        {"[1\"a\"]", "[1,\"a\"]"},
    });
}

TEST(JsonReader, StringEscapes) {
    struct Case {
        const char* text;
        std::string expected;  // the UTF-8 content
    };
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"("q\"b\\s\/")", "q\"b\\s/"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00e9")", "\xC3\xA9"},
        {R"("\u00E9\u20AC")", "\xC3\xA9\xE2\x82\xAC"},
        {R"("a\qb")", "ab"},                           // unknown escapes vanish with their backslash
        {"\"a\\\xC3\xA9" "b\"", "ab"},                 // ... a multi-byte character included
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},   // a surrogate pair joins
        {R"("\ud83dx")", "\xEF\xBF\xBDx"},           // lone high surrogate
        {R"("\ude00")", "\xEF\xBF\xBD"},             // lone low surrogate
        {R"("\ud83d\ud83d\ude00")", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {R"("\ud83d)", "\xEF\xBF\xBD"},              // unterminated after a high surrogate
        {"\"raw \xC3\xA9 \xF0\x9F\x98\x80\"", "raw \xC3\xA9 \xF0\x9F\x98\x80"},
        {R"("\u0000")", std::string(1, '\0')},
        {R"("unterminated)", "unterminated"},
        {"\"ends in backslash\\", "ends in backslash"},
    };
    for (const Case& c : cases) {
        const JsonValue v = Json::Deserialize(c.text);
        ASSERT_NE(v.Get<std::string>(), nullptr) << c.text;
        EXPECT_EQ(*v.Get<std::string>(), c.expected) << c.text;
    }
    // A bad or cut-off \u escape fails the string, and so the structure around it.
    ExpectReads({{R"("\u00zz")", "null"}, {R"("\u00e")", "null"}, {R"(["\u12)", "null"}, {R"({"k\uXYZW":1})", "null"}});
    // An unterminated string inside a structure leaves the structure unfinished.
    ExpectReads({{R"(["abc)", "null"}});
}

TEST(JsonReader, DepthIsCappedWithAClearWarning) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    LogCapture log;
    EXPECT_EQ(Json::Deserialize(nested(Json::MaxDepth)).GetKind(), JsonValue::Kind::Array);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    EXPECT_TRUE(Json::Deserialize(nested(Json::MaxDepth + 1)).IsNull());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested deeper than 256 levels"));

    // Far deeper than any stack allows: refused, not a crash.
    EXPECT_TRUE(Json::Deserialize(std::string(1'000'000, '[')).IsNull());
    std::string objects;
    for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
    EXPECT_TRUE(Json::Deserialize(objects).IsNull());
}

TEST(JsonReader, LargeObjectsKeepOrderAndLastValueOfRepeatedKeys) {
    // Enough members to go past the small-object scan.
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k3\":-3,\"k39\":-39,\"k40\":40}";
    const JsonValue v = Json::Deserialize(text);
    const JsonObject& object = *v.Get<JsonObject>();
    ASSERT_EQ(object.size(), 41u);
    int i = 0;
    for (const auto& [key, value] : object) EXPECT_EQ(key, "k" + std::to_string(i++));
    EXPECT_EQ(*object.Find("k3")->Get<int64_t>(), -3);
    EXPECT_EQ(*object.Find("k39")->Get<int64_t>(), -39);
    EXPECT_EQ(*object.Find("k40")->Get<int64_t>(), 40);
}

TEST(JsonWriter, WritesCompactTextWithEscapes) {
    JsonObject map;
    map.Set("k", JsonArray{true, JsonValue(), 1.5});
    EXPECT_EQ(Json::Serialize(map), R"({"k":[true,null,1.5]})");

    struct Case {
        JsonValue value;
        const char* expected;
    };
    const Case cases[] = {
        {JsonValue(), "null"},
        {false, "false"},
        {int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
        {42, "42"},
        {'x', R"("x")"},
        {0.1, "0.1"},
        {0.1f, "0.1"},  // a float in its own shortest form
        {1e20, "1e+20"},
        {100.0, "100.0"},  // whole doubles keep a point so they read back as doubles
        {-0.0, "-0.0"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {"q\"b\\/", R"("q\"b\\/")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {"\xC3\xA9\xE2\x82\xAC", R"("\u00e9\u20ac")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"bad\xFF", R"("bad\ufffd")"},
        {JsonArray{}, "[]"},
        {JsonObject{}, "{}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::Serialize(c.value), c.expected) << c.expected;
}

TEST(JsonWriter, RoundTripsThroughTheReader) {
    const char* text =
        R"({"name":"Harbor \u00e9\ud83d\ude00 \"quoted\"\n","level":12,"big":-9223372036854775808,)"
        R"("ratio":0.30000000000000004,"whole":3.0,"tiny":5e-324,"flags":[true,false,null],)"
        R"("nested":{"list":[[],{},[1,[2,[3]]]],"empty":""}})";
    const JsonValue first = Json::Deserialize(text);
    ASSERT_EQ(first.GetKind(), JsonValue::Kind::Object);
    // The text is already in the writer's own form, so it comes back unchanged.
    const std::string written = Json::Serialize(first);
    EXPECT_EQ(written, text);
    const JsonValue second = Json::Deserialize(written);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Json::Serialize(second), written);
    EXPECT_NE(second.Get<JsonObject>()->Find("whole")->Get<double>(), nullptr);
}

TEST(MiniJsonDictionary, TypedLookupsFollowTheReadersKinds) {
    MiniJsonDictionary d;
    ASSERT_TRUE(MiniJsonDictionary::TryParseJson(
        R"({"a":1,"b":1.0,"c":1e2,"s":"text","t":true,"n":null,"big":4294967297,"huge":1e300,)"
        R"("list":["x","y"],"mixed":["x",null],"empty":[],"inner":{"v":7}})",
        d));

    EXPECT_EQ(d.GetIntegerNumber("b", 7), 7);
    EXPECT_EQ(d.GetIntegerNumber("a", 7), 1);
    EXPECT_EQ(d.GetFloatingPointNumber("a", 0.0), 1.0);
    EXPECT_EQ(d.GetFloatingPointNumber("c", 0.0), 100.0);
    EXPECT_EQ(d.GetFloatingPointNumber("s", -1.0), -1.0);

    std::string s = "unchanged";
    EXPECT_FALSE(d.TryGetValue("n", s));  // present, but null is not a string
    EXPECT_EQ(s, "");
    EXPECT_TRUE(d.Dictionary().Contains("n"));
    EXPECT_EQ(d.GetValue("s", "fallback"), "text");
    EXPECT_EQ(d.GetValue("missing", "fallback"), "fallback");
    EXPECT_EQ(d.GetValue("t", false), true);
    EXPECT_EQ(d.GetValue("a", false), false);
    EXPECT_EQ(d.GetValue("b", 0.5f), 1.0f);
    EXPECT_EQ(d.GetValue("big", int64_t{0}), 4294967297);
    EXPECT_EQ(d.GetValue("big", int32_t{0}), 1);  // low 32 bits
    EXPECT_EQ(d.GetValue("b", int32_t{9}), 9);

    EXPECT_EQ(d.GetValue("b", Decimal(0)), Decimal(1));
    Decimal decimal;
    EXPECT_FALSE(d.TryGetValue("huge", decimal)) << "beyond the decimal range: refused, not thrown";
    EXPECT_EQ(d.GetValue("missing", Decimal::Parse("2.5")), Decimal::Parse("2.5"));

    std::vector<std::string> list;
    EXPECT_TRUE(d.TryGetList("list", list));
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(d.TryGetList("mixed", list));
    EXPECT_TRUE(d.TryGetList("empty", list));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(d.TryGetList("s", list));

    MiniJsonDictionary inner;
    ASSERT_TRUE(d.TryGetNestedDictionary("inner", inner));
    d = MiniJsonDictionary();  // the nested wrapper keeps the tree alive on its own
    EXPECT_EQ(inner.GetIntegerNumber("v", 0), 7);
    EXPECT_FALSE(inner.TryGetNestedDictionary("v", d));
}

TEST(MiniJsonDictionary, RefusesWhatIsNotAnObject) {
    MiniJsonDictionary d;
    for (const char* text : {"", "[1]", "\"s\"", "{\"a\":}", "null"}) EXPECT_FALSE(MiniJsonDictionary::TryParseJson(text, d)) << text;
    EXPECT_FALSE(MiniJsonDictionary::TryCastObject(JsonValue(JsonArray{}), d));
    EXPECT_TRUE(MiniJsonDictionary::TryCastObject(JsonValue(JsonObject{}), d));
    EXPECT_STREQ(JsonValue(JsonArray{}).TypeName(), "List`1");
    EXPECT_STREQ(JsonValue(int64_t{1}).TypeName(), "Int64");
}

TEST(MiniJSONHelper, CastsOnlyExactKinds) {
    const JsonValue root = Json::Deserialize(R"({"i":3,"d":2.5,"s":"x","l":["a","b"],"ln":["a",null],"le":[]})");
    const JsonObject& dict = *root.Get<JsonObject>();

    int64_t i = -1;
    EXPECT_TRUE(MiniJSONHelper::TryGetFromDictionary<int64_t>("i", dict, i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(MiniJSONHelper::TryGetFromDictionary<int64_t>("d", dict, i));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(MiniJSONHelper::GetFromDictionary<std::string>("i", dict, "def"), "def");
    // The double overload accepts integers; the generic one does not.
    EXPECT_EQ(MiniJSONHelper::GetFromDictionary("i", dict, 0.0), 3.0);
    EXPECT_EQ(MiniJSONHelper::GetFromDictionary<double>("i", dict, -1.0), -1.0);
    EXPECT_EQ(MiniJSONHelper::GetFromDictionary("missing", dict, 9.5), 9.5);

    std::vector<std::string> strings{"stale"};
    EXPECT_TRUE(MiniJSONHelper::TryCastList(*dict.Find("l")->Get<JsonArray>(), strings));
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(MiniJSONHelper::TryCastList(*dict.Find("ln")->Get<JsonArray>(), strings));
    EXPECT_TRUE(strings.empty());
    EXPECT_TRUE(MiniJSONHelper::TryCastList(*dict.Find("le")->Get<JsonArray>(), strings));

    JsonObject object;
    EXPECT_TRUE(MiniJSONHelper::TryDeserializeJson(R"({"a":1})", object));
    EXPECT_FALSE(MiniJSONHelper::TryDeserializeJson("", object));
    EXPECT_FALSE(MiniJSONHelper::TryDeserializeJson("[1]", object));
    std::string text;
    EXPECT_FALSE(MiniJSONHelper::TryCast(JsonValue(), text)) << "a missing value is never a string";
}
