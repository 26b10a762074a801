// The balancing line format, the base-key index and the override layer.
#include <gtest/gtest.h>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/PropertiesParser.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

using Testing::CombinedFromText;
using Testing::PropertiesText;

// The expected entries are a list, not a map, so a table that returns the right pairs in the wrong
// order fails.
struct LineCase {
    const char* text;
    std::vector<std::pair<std::string, std::string>> entries;
};

TEST(PropertiesFileFormat, LinesParseIntoKeysAndValuesInOrder) {
    // The first "=" splits the line, so "a.b=c=d" has the value "c=d", and an empty key or value
    // is allowed. A "#" marks a comment in the first column alone; after a blank it is part of the
    // key. Lines without "=" are skipped. Trimming also removes Unicode blanks such as U+00A0 and
    // U+3000.
    const std::vector<LineCase> cases = {
        {"a.b=c=d", {{"a.b", "c=d"}}},
        {"  a.b   =   x  ", {{"a.b", "x"}}},
        {"=value", {{"", "value"}}},
        {"a.b=\r\nc.d = 2\r\n", {{"a.b", ""}, {"c.d", "2"}}},
        {"\ta.b\t=\t1\t", {{"a.b", "1"}}},
        {"#a.b = 1\nc.d = 2", {{"c.d", "2"}}},
        {" #a.b = 1", {{"#a.b", "1"}}},
        {"stray text\n\n   \nx.y = 1", {{"x.y", "1"}}},
        {"a.b = \xC2\xA0wide\xE3\x80\x80", {{"a.b", "wide"}}},
        {"", {}},
        {"z = 1\ny = 2\nx = 3", {{"z", "1"}, {"y", "2"}, {"x", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PropertiesTable table = PropertiesParser::ParsePropertyFileFormat(c.text);
        std::vector<std::pair<std::string, std::string>> got(table.begin(), table.end());
        EXPECT_EQ(got, c.entries);
    }
}

TEST(PropertiesFileFormat, ReportsCommentsAndAcceptsLinesAlreadyCut) {
    bool hasComments = false;
    PropertiesParser::ParsePropertyFileFormat("a.b = 1\n#note", hasComments);
    EXPECT_TRUE(hasComments);
    PropertiesParser::ParsePropertyFileFormat("a.b = 1\n #not a comment", hasComments);
    // The flag was true from the call before, so the parser has to write it on each call, not just
    // raise it.
    EXPECT_FALSE(hasComments);

    PropertiesTable table =
        PropertiesParser::ParsePropertyFileFormat(std::vector<std::string>{"a.b = 1", "# c", "c.d=2"}, hasComments);
    EXPECT_TRUE(hasComments);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.At("c.d"), "2");
}

TEST(PropertiesFileFormat, RepeatedKeyFailsTheWholeParse) {
    // Keys are compared after trimming, so " a.b " repeats "a.b" although the lines differ. The
    // exception means that no partial table comes back.
    EXPECT_THROW(PropertiesParser::ParsePropertyFileFormat("a.b = 1\nc.d = 2\n a.b =3"), DuplicatePropertyKeyError);
    std::unique_ptr<PropertiesDictionary> dictionary;
    // TryCreate turns the same failure into false and leaves the pointer null, so callers need no
    // exception handling.
    EXPECT_FALSE(PropertiesDictionary::TryCreate({"a.b = 1", "a.b = 2"}, dictionary));
    EXPECT_EQ(dictionary, nullptr);
    EXPECT_TRUE(PropertiesDictionary::TryCreate({"a.b = 1", "a.c = 2"}, dictionary));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->GetValue("a", "c"), "2");
}

// Keys are looked up a batch of lines at a time: a repeat inside one batch,
// across two, or behind another repeat must still be reported at the first
// line that repeats a key, whichever key that is.
TEST(PropertiesFileFormat, TheFirstRepeatInLineOrderIsTheOneReported) {
    // Line i holds key k.i with value i, so a replaced line can be aimed at a known earlier key.
    auto lines = [](int count) {
        std::vector<std::string> text;
        for (int i = 0; i < count; ++i) text.push_back(Fmt("k.{0} = {0}", i));
        return text;
    };
    struct Case {
        const char* what;
        int count;
        std::vector<std::pair<int, std::string>> replaced;  // line, new text
        std::string reported;
    };
    const std::vector<Case> cases = {
        {"next line, small file", 4, {{1, "k.0 = x"}}, "k.0"},
        {"inside one batch", 40, {{5, "k.2 = x"}}, "k.2"},
        {"across batches", 40, {{33, "k.1 = x"}}, "k.1"},
        {"the earlier of two repeats", 60, {{50, "k.3 = x"}, {20, "k.10 = x"}}, "k.10"},
        {"two repeats in one batch", 60, {{18, "k.5 = x"}, {17, "k.1 = x"}}, "k.1"},
        {"the last line", 1000, {{999, "  k.998=x"}}, "k.998"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> text = lines(c.count);
        for (const auto& [line, replacement] : c.replaced) text[static_cast<std::size_t>(line)] = replacement;
        try {
            PropertiesParser::ParsePropertyFileFormat(text);
            // Records the failure if no exception came, and the loop goes on with the next case.
            ADD_FAILURE() << "no repeat reported";
        } catch (const DuplicatePropertyKeyError& e) {
            EXPECT_EQ(e.Key(), c.reported);
        }
    }
    // Without repeats every line of a large file is there, in order.
    PropertiesTable table = PropertiesParser::ParsePropertyFileFormat(lines(1000));
    // Stops the test here if lines are missing, since EntryAt(999) needs all 1000 of them.
    ASSERT_EQ(table.size(), 1000u);
    EXPECT_EQ(table.EntryAt(999).first, "k.999");
    EXPECT_EQ(table.At("k.517"), "517");
}

// The base key is the part before the first dot: "b.nested.key" belongs to "b", with "nested.key"
// as the rest. A key without a dot can be read by its full name but belongs to no base key.
TEST(PropertiesDictionary, IndexesFullKeysUnderTheirBaseKeyInFirstSeenOrder) {
    PropertiesDictionary dict(PropertiesParser::ParsePropertyFileFormat(PropertiesText({
        "b.type = x",
        "a.type = y",
        "b.nested.key = 1",
        "nodot = 2",
        "c.type = x",
    })));
    EXPECT_EQ(dict.BaseKeys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(dict.FullKeysOf("b"), (std::vector<std::string>{"b.type", "b.nested.key"}));
    EXPECT_TRUE(dict.HasFullKey("nodot"));
    EXPECT_FALSE(dict.HasBaseKey("nodot"));
    EXPECT_TRUE(dict.HasKey("b", "nested.key"));
    EXPECT_EQ(dict.GetBaseKeysByKeyValue("type", "x"), (std::vector<std::string>{"b", "c"}));
    // Values are compared with regard to case.
    EXPECT_TRUE(dict.GetBaseKeysByKeyValue("type", "X").empty());
    // Without a default, reading an absent key throws.
    EXPECT_THROW(dict.GetValue("missing.key"), std::out_of_range);
    EXPECT_EQ(PropertiesDictionary::CombineKeys("b", "n", "k"), "b.n.k");
}

// Tables large enough to be read through their index, where an object's
// keys sit close together in it and reads try the entry after the last one
// found: values come back in any reading order, absent keys stay absent,
// and the base-key index holds an object whose lines are split up.
TEST(PropertiesDictionary, ALargeTableAnswersEveryReadInAnyOrder) {
    std::vector<std::string> lines;
    for (int object = 0; object < 300; ++object) {
        // Object 7 gets 400 keys and the others six, which makes 299 * 6 + 400 = 2194 lines before
        // the two added below.
        for (int key = 0; key < (object == 7 ? 400 : 6); ++key) {
            // The value encodes its own place, as in 7399 for o7.k399. Keys stay below 1000, so no
            // two of these entries share a value and a read that lands on a neighbour shows up.
            lines.push_back(Fmt("o{0}.k{1} = {2}", object, key, object * 1000 + key));
        }
    }
    // Stands apart from o3's other lines, so the index has to add it to a base key it already
    // knows.
    lines.push_back("o3.late = 1");
    lines.push_back("nodot = 5");
    auto dict = CombinedFromText(PropertiesText(lines));
    auto expectValue = [&](int object, int key) {
        // The default of -1 is not a value in the table, so a missed key cannot pass for a found
        // one.
        EXPECT_EQ(dict->GetValue<int>(Fmt("o{0}.k{1}", object, key), -1), object * 1000 + key) << object << "." << key;
    };
    for (int key = 0; key < 400; ++key) expectValue(7, key);
    // Reading backwards makes the guess that the next entry is wanted wrong at each step, so the
    // ordinary lookup has to answer.
    for (int key = 399; key >= 0; --key) expectValue(7, key);
    for (int object = 299; object >= 0; --object) {
        // Repeats key 0, jumps ahead and goes back, to mix right and wrong guesses about the next
        // entry.
        for (int key : {5, 0, 0, 3, 4, 1}) expectValue(object, key);
        EXPECT_EQ(dict->HasKey(Fmt("o{0}", object), "k6"), object == 7);
        EXPECT_FALSE(dict->HasKey(Fmt("o{0}", object), "missing"));
    }
    // Between reads of one object: a key of no object, one of an object the
    // table lacks, and absent keys of objects whose names start alike.
    for (int object : {1, 10, 1, 7}) {
        expectValue(object, 2);
        EXPECT_EQ(dict->GetValue<int>("nodot", -1), 5);
        EXPECT_EQ(dict->GetValue<int>("o300.k0", -1, true), -1);
        // "o1.k" is the beginning of real keys such as "o1.k0" but not a key itself, so a match on
        // the prefix must not count.
        EXPECT_EQ(dict->GetValue<int>(Fmt("o{0}.k", object), -1, true), -1);
        expectValue(object, 4);
    }
    EXPECT_EQ(dict->FullKeysOf("o3"),
              (std::vector<std::string>{"o3.k0", "o3.k1", "o3.k2", "o3.k3", "o3.k4", "o3.k5", "o3.late"}));
    EXPECT_EQ(dict->FullKeysOf("o7").size(), 400u);
    // Still 300: the late line of o3 adds no second entry, and "nodot" adds none.
    EXPECT_EQ(dict->BaseKeys().size(), 300u);
    EXPECT_EQ(dict->BaseKeys()[7], "o7");
}

TEST(PropertiesDictionary, EmptyTextGivesAnEmptyTable) {
    auto dict = CombinedFromText("");
    EXPECT_TRUE(dict->Data().empty());
    EXPECT_TRUE(dict->BaseKeys().empty());
    EXPECT_TRUE(dict->IsExternal());
    EXPECT_EQ(dict->Source(), "Downloaded data");
}

// An override replaces a value but cannot add a key. "a.x" and "other.key" are not in the file, so
// they are dropped and reads of them fall back to the default.
TEST(CombinedPropertiesDictionary, OverridesApplyOnlyToKeysTheFileHas) {
    auto dict = CombinedFromText(PropertiesText({"a.b = file", "a.c = file"}),
                                 {{"a.b", "server"}, {"a.x", "server"}, {"other.key", "server"}});
    EXPECT_EQ(dict->GetValue("a.b"), "server");
    EXPECT_EQ(dict->GetValue("a.c"), "file");
    EXPECT_FALSE(dict->HasKey("a", "x"));
    EXPECT_FALSE(dict->HasBaseKey("other"));
    EXPECT_EQ(dict->GetValue<std::string>("a.x", "default", true), "default");
}

TEST(CombinedPropertiesDictionary, NotOverridableTagIsRemovedAndBlocksOverrides) {
    // The tagged line wins over a plain one for the same key, whichever comes first, and the two
    // do not count as a repeat. The tagged key is stored without its tag, and the server's value
    // for it is ignored.
    for (const auto& lines : std::vector<std::vector<std::string>>{
             {"[NotOverridable]a.b = tagged", "a.b = plain", "a.c = 1"},
             {"a.b = plain", "[NotOverridable]a.b = tagged", "a.c = 1"},
             {"[NotOverridable]a.b = tagged", "a.c = 1"},
         }) {
        SCOPED_TRACE(lines.front());
        auto dict = CombinedFromText(PropertiesText(lines), {{"a.b", "server"}, {"a.c", "server"}});
        EXPECT_EQ(dict->GetValue("a.b"), "tagged");
        EXPECT_EQ(dict->GetValue("a.c"), "server");
        EXPECT_FALSE(dict->HasOverridenFullKey("a.b"));
        EXPECT_FALSE(dict->HasFullKey("[NotOverridable]a.b"));
        EXPECT_FALSE(dict->HasBaseKey("[NotOverridable]a"));
        // Two keys, a.b and a.c: neither the plain line nor the tagged spelling leaves an extra
        // entry in the index.
        EXPECT_EQ(dict->FullKeysOf("a").size(), 2u);
        // The list holds the bare key, so it can be compared directly with the keys of an
        // override.
        EXPECT_EQ(dict->NotOverridableKeys(), std::vector<std::string>{"a.b"});
    }
    // A blank after the tag belongs to the key.
    auto dict = CombinedFromText("[NotOverridable] a.b = 1");
    EXPECT_TRUE(dict->HasFullKey(" a.b"));
}

TEST(CombinedPropertiesDictionary, TypeOverrideMovesAnObjectToAnotherKind) {
    auto dict = CombinedFromText(PropertiesText({"house.type = residential", "shop.type = commercial"}),
                                 {{"house.type", "commercial"}});
    // The search by value sees the table after the overrides, so house is found under its new type
    // and no longer under the old one. The order is still that of the file.
    EXPECT_EQ(dict->GetBaseKeysByKeyValue("type", "commercial"), (std::vector<std::string>{"house", "shop"}));
    EXPECT_TRUE(dict->GetBaseKeysByKeyValue("type", "residential").empty());
}

TEST(CombinedPropertiesDictionary, MissingPackagedResourceLogsAndGivesAnEmptyTable) {
    // Has to exist before Create runs, because the error is logged during that call.
    LogCapture log;
    auto dict = CombinedPropertiesDictionary::Create("no-such-balancing.properties", true);
    // A missing resource is not fatal: the caller gets a usable dictionary with no entries, and
    // the log is where the failure shows.
    EXPECT_TRUE(dict->Data().empty());
    EXPECT_FALSE(dict->IsExternal());
    EXPECT_EQ(dict->Source(), "Internal asset");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to open TextAsset no-such-balancing.properties."));
}

}  // namespace
}  // namespace Korv
