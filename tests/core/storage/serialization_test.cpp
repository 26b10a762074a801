#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Base64.h"
#include "core/storage/Serialization.h"
#include "core/storage/Storage.h"
#include "core/storage/StorageErrors.h"

using namespace Korv;
using OBRIX::Storage::CaughtException;
using OBRIX::Storage::Serialization;
using OBRIX::Storage::Storage;

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

MapPtr Map(std::initializer_list<std::pair<std::string, StoredValue>> entries) {
    auto map = MakeMap();
    for (const auto& [k, v] : entries) map->Set(k, v);
    return map;
}

std::string DecodeError(const std::string& bytes) {
    try {
        Serialization::Decode(bytes);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(Serialization, WritesTheDocumentedExampleAndReadsItBackKindForKind) {
    MapPtr map = Map({{"a", StoredValue(1)}, {"b", StoredValue("a")}});
    std::string bytes = Serialization::Encode(map);
    EXPECT_EQ(bytes, Bytes({0x7B, 0x02, 0x24, 0x01, 0x61, 0x69, 0x00, 0x00, 0x00, 0x01, 0x24, 0x01, 0x62, 0x23, 0x00}));

    StoredValue back = Serialization::Decode(bytes);
    ASSERT_EQ(back.Kind(), StoredKind::Map);
    const StoredMap& m = **back.AsMap();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.EntryAt(0).first, "a");
    EXPECT_EQ(m.EntryAt(0).second.Kind(), StoredKind::Int);
    EXPECT_EQ(*m.EntryAt(0).second.As<std::int32_t>(), 1);
    EXPECT_EQ(m.EntryAt(1).first, "b");
    EXPECT_EQ(m.EntryAt(1).second.Kind(), StoredKind::Text);
    EXPECT_EQ(*m.EntryAt(1).second.AsText(), "a");
}

TEST(Serialization, EveryTagHasItsBytesAndRoundTrips) {
    auto list = MakeList();
    list->push_back(StoredValue(std::int8_t{-2}));
    list->push_back(StoredValue());
    auto array = MakeArray();
    array->push_back(StoredValue("x"));
    array->push_back(StoredValue(true));
    struct Case {
        const char* name;
        StoredValue value;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"null", StoredValue(), "n"},
        {"true", StoredValue(true), "1"},
        {"false", StoredValue(false), "0"},
        {"sbyte", StoredValue(std::int8_t{-1}), Bytes({'b', 0xFF})},
        {"byte", StoredValue(std::uint8_t{200}), Bytes({'B', 200})},
        {"short", StoredValue(std::int16_t{-2}), Bytes({'s', 0xFF, 0xFE})},
        {"ushort", StoredValue(std::uint16_t{0x1234}), Bytes({'S', 0x12, 0x34})},
        {"char", StoredValue(u'\u20AC'), Bytes({'c', 0x20, 0xAC})},
        {"lone surrogate char", StoredValue(char16_t{0xD800}), Bytes({'c', 0xD8, 0x00})},
        {"int", StoredValue(std::int32_t{-2}), Bytes({'i', 0xFF, 0xFF, 0xFF, 0xFE})},
        {"uint", StoredValue(std::uint32_t{0x01020304}), Bytes({'I', 1, 2, 3, 4})},
        {"long", StoredValue(std::int64_t{1} << 40), Bytes({'l', 0, 0, 1, 0, 0, 0, 0, 0})},
        {"ulong", StoredValue(std::numeric_limits<std::uint64_t>::max()),
         Bytes({'L', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"float", StoredValue(1.0f), Bytes({'f', 0x3F, 0x80, 0, 0})},
        {"double", StoredValue(-2.0), Bytes({'d', 0xC0, 0, 0, 0, 0, 0, 0, 0})},
        // -1.5: integer 15, scale 1, sign bit.
        {"decimal", StoredValue(Decimal::FromParts(15, 0, 0, true, 1)),
         Bytes({'a', 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0, 0})},
        {"text", StoredValue("h\xC3\xA9"), Bytes({'$', 3, 'h', 0xC3, 0xA9})},
        {"empty text", StoredValue(""), Bytes({'$', 0})},
        {"map", StoredValue(MakeMap()), Bytes({'{', 0})},
        {"list", StoredValue(list), Bytes({'[', 2, 'b', 0xFE, 'n'})},
        {"array", StoredValue(array), Bytes({']', 2, '$', 1, 'x', '1'})},
    };
    for (const auto& c : cases) {
        std::string bytes = Serialization::Encode(c.value);
        EXPECT_EQ(bytes, c.bytes) << c.name;
        StoredValue back = Serialization::Decode(bytes);
        EXPECT_TRUE(back.IdenticalTo(c.value)) << c.name;
    }
}

TEST(Serialization, FloatingPointBitsSurviveIncludingNaNAndNegativeZero) {
    for (double d : {-0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::denorm_min(), 0.1}) {
        StoredValue back = Serialization::Decode(Serialization::Encode(StoredValue(d)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back.As<double>()), std::bit_cast<std::uint64_t>(d));
    }
    float f = std::numeric_limits<float>::quiet_NaN();
    StoredValue back = Serialization::Decode(Serialization::Encode(StoredValue(f)));
    EXPECT_TRUE(std::isnan(*back.As<float>()));
}

TEST(Serialization, LengthsUseSevenBitGroupsLeastSignificantFirst) {
    struct Case {
        std::uint32_t count;
        std::string prefix;
    };
    for (const Case& c : std::vector<Case>{{0, Bytes({'[', 0x00})},
                                           {127, Bytes({'[', 0x7F})},
                                           {128, Bytes({'[', 0x80, 0x01})},
                                           {300, Bytes({'[', 0xAC, 0x02})},
                                           {16384, Bytes({'[', 0x80, 0x80, 0x01})}}) {
        auto list = std::make_shared<StoredList>(c.count);
        std::string bytes = Serialization::Encode(StoredValue(list));
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.count;
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.count);
        EXPECT_EQ((*Serialization::Decode(bytes).AsList())->size(), c.count);
    }
    // The reader takes a fifth byte and drops what lies above bit 31: a
    // string-table index of 2^32 + 0 reads as 0.
    std::string bytes = Bytes({'[', 2, '$', 1, 'q', '#', 0x80, 0x80, 0x80, 0x80, 0x10});
    StoredValue back = Serialization::Decode(bytes);
    EXPECT_EQ(*(**back.AsList())[1].AsText(), "q");
}

TEST(Serialization, RepeatedTextsBecomeReferencesAcrossKeysValuesAndDepths) {
    auto inner = Map({{"a", StoredValue("b")}});
    auto outer = Map({{"a", StoredValue("a")}, {"b", StoredValue(inner)}});
    std::string bytes = Serialization::Encode(outer);
    // a -> index 0, value "a" -> #0, key "b" -> index 1, inner key "a" -> #0, "b" -> #1.
    EXPECT_EQ(bytes, Bytes({'{', 2, '$', 1, 'a', '#', 0, '$', 1, 'b', '{', 1, '#', 0, '#', 1}));
    EXPECT_TRUE(Serialization::Decode(bytes).IdenticalTo(StoredValue(outer)));
}

TEST(Serialization, TextsThatDifferInOneByteOrInLengthGetEntriesOfTheirOwn) {
    // Lengths up to and past the table's short texts (at most 16 bytes, kept
    // as two words); each text also with its first, middle or last byte
    // zeroed, so some differ from a shorter one only in a trailing zero.
    std::vector<std::string> texts;
    for (std::size_t n = 0; n <= 20; ++n) {
        std::string base;
        for (std::size_t i = 0; i < n; ++i) base += static_cast<char>('a' + i);
        texts.push_back(base);
        for (std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
            if (n == 0) break;
            std::string changed = base;
            changed[at] = '\0';
            if (std::find(texts.begin(), texts.end(), changed) == texts.end()) texts.push_back(changed);
        }
    }
    // Families of one length sharing their first eight bytes, enough to
    // fill the table's first size and crowd its slots.
    for (int i = 0; i < 300; ++i) {
        const std::string number = std::to_string(1000000 + i);
        texts.push_back("Building" + number + "x");  // 16 bytes
        texts.push_back("Building" + number.substr(3));  // 12 bytes
    }
    auto length = [](std::size_t n) {
        std::string out;
        for (; n >= 0x80; n >>= 7) out += static_cast<char>((n & 0x7F) | 0x80);
        return out + static_cast<char>(n);
    };
    auto list = MakeList();
    std::string expected = "[" + length(2 * texts.size());
    for (const std::string& text : texts) {
        list->emplace_back(text);
        expected += "$" + length(text.size()) + text;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        list->emplace_back(texts[i]);
        expected += "#" + length(i);
    }
    const std::string bytes = Serialization::Encode(StoredValue(list));
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(Serialization::Decode(bytes).IdenticalTo(StoredValue(list)));

    // As keys, the texts of each length in a map of their own, read back
    // with none taken for a repeat of another.
    auto maps = MakeList();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == 0 || texts[i].size() != texts[i - 1].size()) maps->emplace_back(MakeMap());
        (*maps->back().AsMap())->Set(texts[i], StoredValue(static_cast<std::int32_t>(i)));
    }
    const StoredValue read = Serialization::Decode(Serialization::Encode(StoredValue(maps)));
    EXPECT_TRUE(read.IdenticalTo(StoredValue(maps)));
}

TEST(Serialization, DecodingErrorsCarryTheirMessages) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    std::vector<Case> cases = {
        {"no tag", "", "Unexpected end of stream."},
        {"cut int", Bytes({'i', 0, 0}), "Unexpected end of stream."},
        {"cut decimal", Bytes({'a', 0, 0, 0, 0}), "Unexpected end of stream."},
        {"cut length", Bytes({'[', 0x80}), "Unexpected end of stream."},
        {"cut text", Bytes({'$', 5, 'a', 'b'}), "Unexpected end of stream."},
        {"cut map", Bytes({'{', 1, '$', 1, 'k'}), "Unexpected end of stream."},
        {"five long bytes", Bytes({'[', 0x80, 0x80, 0x80, 0x80, 0x80}), "Invalid length."},
        {"index too far", Bytes({'[', 2, '$', 1, 'a', '#', 1}), "String table index out of bounds."},
        {"index with empty table", Bytes({'#', 0}), "String table index out of bounds."},
        {"unknown tag", "x", "Unknown type (x) encountered."},
        {"unknown tag in a list", Bytes({'[', 1, 'z'}), "Unknown type (z) encountered."},
        {"non-text key", Bytes({'{', 1, 'i', 0, 0, 0, 1, 'n'}), "Unable to cast object of type 'int' to type 'text'."},
        {"null key", Bytes({'{', 1, 'n', 'n'}), "Value cannot be null."},
        {"repeated key", Bytes({'{', 2, '$', 1, 'k', 'n', '#', 0, 'n'}),
         "An item with the same key has already been added. Key: k"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeError(c.bytes), c.message) << c.name;

    // Decimal words that are not a decimal: scale 29, or stray flag bits.
    EXPECT_THROW(Serialization::Decode(Bytes({'a', 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 29, 0, 0})),
                 std::invalid_argument);
    EXPECT_THROW(Serialization::Decode(Bytes({'a', 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})),
                 std::invalid_argument);
}

TEST(Serialization, HostileCountsAndNestingFailCleanly) {
    // Counts near 2^32 with no data behind them: no giant reservation, just
    // the end of the stream.
    for (char tag : {'[', ']', '{'}) {
        std::string bytes = Bytes({tag, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
        EXPECT_EQ(DecodeError(bytes), "Unexpected end of stream.") << tag;
    }
    EXPECT_EQ(DecodeError(Bytes({'$', 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'})), "Unexpected end of stream.");

    // Lists inside lists beyond the cap.
    std::string deep;
    for (int i = 0; i <= Serialization::MaxDepth; ++i) deep += Bytes({'[', 1});
    deep += "n";
    EXPECT_EQ(DecodeError(deep), "Stored values are nested deeper than 512 levels.");
    // At the cap itself it still reads.
    std::string atCap;
    for (int i = 0; i < Serialization::MaxDepth; ++i) atCap += Bytes({'[', 1});
    atCap += "n";
    EXPECT_NO_THROW(Serialization::Decode(atCap));
}

TEST(Serialization, TextIsRepairedToUtf8BothWays) {
    // Bytes that are not UTF-8 read as U+FFFD.
    StoredValue read = Serialization::Decode(Bytes({'$', 3, 'a', 0xFF, 'b'}));
    EXPECT_EQ(*read.AsText(), "a\xEF\xBF\xBD" "b");
    // A reference to an ill-formed text, as key or as value, reads the text
    // as it was repaired where it first appeared.
    const std::string repaired = "a\xEF\xBF\xBD";
    StoredValue list = Serialization::Decode(Bytes({'[', 2, '$', 2, 'a', 0xFE, '#', 0}));
    EXPECT_EQ(*(*list.AsList())->at(0).AsText(), repaired);
    EXPECT_EQ(*(*list.AsList())->at(1).AsText(), repaired);
    StoredValue map = Serialization::Decode(Bytes({'{', 2, '$', 2, 'a', 0xFF, 'i', 0, 0, 0, 1, '$', 1, 'b', '#', 0}));
    ASSERT_TRUE(map.AsMap());
    EXPECT_EQ((*map.AsMap())->EntryAt(0).first, repaired);
    EXPECT_EQ(*(*map.AsMap())->Find("b")->AsText(), repaired);
    // A surrogate smuggled in as UTF-8 bytes is written as replacement
    // characters, one per ill-formed byte.
    std::string bytes = Serialization::Encode(StoredValue(std::string("\xED\xA0\x80")));
    EXPECT_EQ(bytes, Bytes({'$', 9, 0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD}));
}

TEST(Serialization, KeysThatDifferOnlyInIllFormedBytesCollideAtInsertAndTheFileDecodes) {
    const std::string repaired = "a\xEF\xBF\xBD";
    auto map = MakeMap();
    EXPECT_TRUE(map->Set(std::string("a\xFF"), StoredValue(1)));
    EXPECT_FALSE(map->Set("a\xFE", StoredValue(2)));  // the same key once repaired
    ASSERT_EQ(map->size(), 1u);
    EXPECT_EQ(map->EntryAt(0).first, repaired);
    // Every look-up repairs its key the same way.
    EXPECT_EQ(*map->Find("a\xFF")->As<std::int32_t>(), 2);
    EXPECT_TRUE(map->Contains(std::string_view("a\xC0")));
    (*map)["a\xFE"] = StoredValue(std::string("v\xFF"));
    EXPECT_EQ(*map->Find(repaired)->AsText(), "v\xEF\xBF\xBD");
    EXPECT_FALSE(map->TryEmplace(std::string("a\x80")).second);

    MapPtr back = *Serialization::Decode(Serialization::Encode(StoredValue(map))).AsMap();
    EXPECT_TRUE(StoredValue(back).IdenticalTo(StoredValue(map)));
    EXPECT_TRUE(map->Remove("a\xFF"));
    EXPECT_TRUE(map->empty());
}

// A map is filled without a second look-up once its key was found absent,
// scanned up to the scan limit and indexed beyond it: a repeated key is
// refused at every size, whether it comes back as a reference, as the same
// text written again or as another ill-formed text repaired to the same one,
// and every key of a map that reads is found afterwards.
TEST(Serialization, RepeatedKeysAreRefusedAtEveryMapSize) {
    constexpr std::size_t Limit = StoredMap::ScanLimit;
    auto keyText = [](std::size_t i) { return "k" + std::to_string(i); };
    auto newText = [](const std::string& text) { return Bytes({'$', static_cast<int>(text.size())}) + text; };
    const std::string repeated = "An item with the same key has already been added. Key: ";
    for (std::size_t size : {std::size_t{1}, Limit - 1, Limit, Limit + 1, std::size_t{40}}) {
        SCOPED_TRACE(size);
        // The keys k0 ... with null values, so a key's table index is its place.
        std::string entries;
        for (std::size_t i = 0; i < size; ++i) entries += newText(keyText(i)) + "n";
        StoredValue read = Serialization::Decode(Bytes({'{', static_cast<int>(size)}) + entries);
        ASSERT_TRUE(read.AsMap());
        const StoredMap& map = **read.AsMap();
        ASSERT_EQ(map.size(), size);
        for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(map.IndexOf(keyText(i)), i) << keyText(i);
        EXPECT_FALSE(map.Contains(keyText(size)));

        const std::string oneMore = Bytes({'{', static_cast<int>(size + 1)}) + entries;
        const std::size_t last = size - 1;
        EXPECT_EQ(DecodeError(oneMore + Bytes({'#', static_cast<int>(last), 'n'})), repeated + keyText(last));
        EXPECT_EQ(DecodeError(oneMore + newText(keyText(0)) + "n"), repeated + keyText(0));
        // "k\xFF" first and "k\xFE" last: one key once repaired.
        EXPECT_EQ(DecodeError(Bytes({'{', static_cast<int>(size + 2)}) + newText("k\xFF") + "n" + entries +
                              newText("k\xFE") + "n"),
                  repeated + "k\xEF\xBF\xBD");
    }
    // A key is only refused twice in one map: the same text may key the map
    // inside it and be a value beside it (table index 0 all three times).
    StoredValue nested = Serialization::Decode(Bytes({'{', 2}) + newText("k0") + Bytes({'{', 1, '#', 0, 'n'}) +
                                               newText("v") + Bytes({'#', 0}));
    ASSERT_TRUE(nested.AsMap());
    const StoredMap& outer = **nested.AsMap();
    ASSERT_TRUE(outer.Find("k0") && outer.Find("k0")->AsMap());
    EXPECT_TRUE((*outer.Find("k0")->AsMap())->Find("k0"));
    ASSERT_TRUE(outer.Find("v") && outer.Find("v")->AsText());
    EXPECT_EQ(*outer.Find("v")->AsText(), "k0");

    // A map inside another may use the outer map's keys before the outer
    // map comes back to them, and sibling maps each use theirs once.
    const std::string k0 = newText("k0"), k1 = newText("k1");
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"repeat after the inner map used it", Bytes({'{', 2}) + k0 + Bytes({'{', 1, '#', 0, 'n', '#', 0, 'n'}),
         repeated + "k0"},
        {"repeat after a deeper map used it",
         Bytes({'{', 2}) + k0 + Bytes({'[', 1, '{', 1}) + k1 + Bytes({'{', 1, '#', 0, 'n', '#', 0, 'n'}),
         repeated + "k0"},
        {"inner key new to the outer map", Bytes({'{', 2}) + k0 + Bytes({'{', 1}) + k1 + Bytes({'n', '#', 1, 'n'}),
         ""},
        {"sibling maps", Bytes({'[', 3, '{', 2}) + k0 + "n" + k1 + Bytes({'n', '{', 2, '#', 1, 'n', '#', 0, 'n', '{', 1, '#', 0, 'n'}),
         ""},
        {"repeat in the second sibling", Bytes({'[', 2, '{', 1}) + k0 + Bytes({'n', '{', 2, '#', 0, 'n', '#', 0, 'n'}),
         repeated + "k0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeError(c.bytes), c.error.empty() ? "no error" : c.error);
    }
}

// A save writes the same keys into the same maps again; keys already there
// keep their place whatever order they are written in, so an unchanged model
// saves the same bytes and a changed value changes only itself.
TEST(Serialization, RewritingAMapsKeysInAnyOrderKeepsItsBytes) {
    auto fresh = [](int b) {
        auto map = MakeMap();
        map->Set(std::string_view("a"), StoredValue(1));
        map->Set(std::string_view("b"), StoredValue(b));
        map->Set(std::string_view("c"), StoredValue(std::string("three")));
        return Serialization::Encode(StoredValue(map));
    };
    auto map = MakeMap();
    for (const char* key : {"a", "b", "c"}) map->Set(std::string_view(key), StoredValue(0));
    const std::pair<const char*, StoredValue> rewrites[] = {
        {"c", StoredValue(std::string("three"))}, {"a", StoredValue(1)}, {"b", StoredValue(2)},
        {"b", StoredValue(2)}, {"a", StoredValue(1)}};
    for (const auto& [key, value] : rewrites) EXPECT_FALSE(map->Set(std::string_view(key), StoredValue(value)));
    EXPECT_EQ(Serialization::Encode(StoredValue(map)), fresh(2));
    map->Set(std::string_view("b"), StoredValue(5));
    EXPECT_EQ(Serialization::Encode(StoredValue(map)), fresh(5));
}

// The output grows by the size of the save before it: a save after a
// smaller or larger one, or written after bytes already there, is the same.
TEST(Serialization, EachSaveHasItsOwnBytesWhateverTheSizeOfTheOneBefore) {
    auto ints = [](int count) {
        auto list = MakeList();
        std::string bytes = "[";
        for (std::uint32_t n = static_cast<std::uint32_t>(count); ; n >>= 7) {
            bytes += static_cast<char>(n >= 0x80 ? (n & 0x7F) | 0x80 : n);
            if (n < 0x80) break;
        }
        for (int i = 0; i < count; ++i) {
            list->emplace_back(std::int32_t{i});
            bytes += Bytes({'i', 0, 0, (i >> 8) & 0xFF, i & 0xFF});
        }
        return std::pair{StoredValue(list), bytes};
    };
    for (int count : {3000, 1, 12000, 3000, 0}) {
        SCOPED_TRACE(count);
        const auto [value, bytes] = ints(count);
        std::string out = "ab";
        Serialization::Encode(value, out);
        EXPECT_EQ(out, "ab" + bytes);
        EXPECT_EQ(Serialization::Encode(value), bytes);
    }
}

TEST(Serialization, BytesAfterTheValueAreIgnored) {
    size_t consumed = 0;
    StoredValue v = Serialization::Decode(Bytes({'i', 0, 0, 0, 7, 'x', 'y'}), &consumed);
    EXPECT_EQ(*v.As<std::int32_t>(), 7);
    EXPECT_EQ(consumed, 5u);
}

TEST(Serialization, AnEncodingFailureIsWrappedOnceAtTheInnermostValue) {
    // A map that contains itself: a caller error the writer now stops at
    // the depth cap instead of overflowing the stack.
    auto loop = MakeMap();
    auto list = MakeList();
    list->push_back(StoredValue(loop));
    loop->Set("self", StoredValue(list));
    try {
        Serialization::Encode(StoredValue(loop));
        FAIL() << "cycle encoded";
    } catch (const CaughtException& e) {
        EXPECT_STREQ(e.what(), "SerializeObject exception of object of type map");
        try {
            e.rethrow_nested();
        } catch (const FormatError& inner) {
            EXPECT_STREQ(inner.what(), "Stored values are nested deeper than 512 levels.");
        }
    }
    loop->Remove("self");  // break the cycle so the nodes are freed
}

TEST(Serialization, Base64FormRoundTripsAndRejectsOtherText) {
    MapPtr map = Map({{"a", StoredValue(1)}, {"b", StoredValue("a")}});
    std::string text = Storage::DictToString(map);
    EXPECT_EQ(text, "ewIkAWFpAAAAASQBYiMA");
    MapPtr back = Storage::StringToDict(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(StoredValue(back).IdenticalTo(StoredValue(map)));

    EXPECT_EQ(Storage::StringToDict(Base64::Encode(std::string("n"))), nullptr);
    EXPECT_THROW(Storage::StringToDict("not base64!"), FormatError);
    EXPECT_THROW(Storage::StringToDict(Base64::Encode(std::string("i\0\0\0\1", 5))), InvalidCastError);
}
