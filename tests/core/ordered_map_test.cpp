#include "core/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Korv::OrderedMap;

namespace {

template <typename M>
std::vector<std::string> Keys(const M& map) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

}  // namespace

TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndRemove) {
    // Sizes below, at and above the point where the map starts indexing.
    constexpr int Limit = static_cast<int>(OrderedMap<std::string, int>::ScanLimit);
    for (int size : {5, Limit, Limit + 1, 40, 1000}) {
        SCOPED_TRACE(size);
        OrderedMap<std::string, int> map;
        std::vector<std::string> expected;
        for (int i = size - 1; i >= 0; --i) {  // not sorted, to see the order kept
            std::string key = "k" + std::to_string(i * 7 % size);
            if (map.Set(key, i)) expected.push_back(key);
        }
        EXPECT_EQ(Keys(map), expected);
        EXPECT_EQ(map.size(), expected.size());

        // Replacing keeps the place.
        EXPECT_FALSE(map.Set(expected[1], -1));
        EXPECT_EQ(Keys(map), expected);
        EXPECT_EQ(map.At(expected[1]), -1);

        // Removing keeps the order of the rest, and lookups still work.
        for (std::size_t i = 0; i < expected.size(); i += 3) EXPECT_TRUE(map.Remove(expected[i]));
        std::vector<std::string> rest;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (i % 3 != 0) rest.push_back(expected[i]);
        }
        EXPECT_EQ(Keys(map), rest);
        for (const auto& key : rest) EXPECT_TRUE(map.Contains(key)) << key;
        EXPECT_FALSE(map.Contains(expected[0]));
        EXPECT_FALSE(map.Remove(expected[0]));

        // A re-added key goes to the end.
        map.Set(expected[0], 99);
        EXPECT_EQ(Keys(map).back(), expected[0]);
        EXPECT_EQ(map.IndexOf(expected[0]), map.size() - 1);

        // Growing again after removals finds old and new keys alike.
        for (int i = 0; i < 2000; ++i) map.Set("n" + std::to_string(i), i);
        for (const auto& key : rest) EXPECT_TRUE(map.Contains(key)) << key;
        for (int i = 0; i < 2000; i += 7) EXPECT_EQ(map.IndexOf("n" + std::to_string(i)), rest.size() + 1 + i);
        EXPECT_FALSE(map.Contains("n2000"));

        // Removing many in one pass keeps the order of the rest as well, and
        // the rebuilt index finds every kept key and none of the others.
        std::vector<std::string> before = Keys(map), after;
        const std::size_t dropped = map.RemoveWhere([&](std::size_t position) { return position % 4 != 1; });
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i % 4 == 1) after.push_back(before[i]);
        }
        EXPECT_EQ(dropped, before.size() - after.size());
        EXPECT_EQ(Keys(map), after);
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(map.IndexOf(after[i]), i) << after[i];
        EXPECT_FALSE(map.Contains(before[0]));
        EXPECT_EQ(map.RemoveWhere([](std::size_t) { return false; }), 0u);
        map.Set(before[0], 1);
        EXPECT_EQ(map.IndexOf(before[0]), after.size());
        // Down to a small map, which scans instead of indexing.
        map.RemoveWhere([](std::size_t position) { return position >= 3; });
        EXPECT_EQ(Keys(map), (std::vector<std::string>{after[0], after[1], after[2]}));
        EXPECT_EQ(map.IndexOf(after[2]), 2u);
        EXPECT_FALSE(map.Contains(before[0]));
    }
}

// Writes usually come in the stored order (a model saving into its own
// map), but any order, a removal in between or a key that is a prefix of
// the next must still land on its own entry.
TEST(OrderedMap, RewritesInAnyOrderLandOnTheirOwnKeys) {
    for (int size : {4, 30}) {
        SCOPED_TRACE(size);
        OrderedMap<std::string, int> map;
        std::vector<std::string> keys;
        for (int i = 0; i < size; ++i) keys.push_back(i % 2 ? "key" + std::to_string(i) : "k" + std::to_string(i));
        for (const auto& key : keys) map.Set(key, 0);
        const std::vector<std::vector<int>> orders = {
            {0, 1, 2, 3}, {3, 2, 1, 0}, {1, 1, 3, 0}, {2, 0, 2, 3, 1},
        };
        int value = 1;
        for (const auto& order : orders) {
            for (int i : order) {
                EXPECT_FALSE(map.Set(keys[static_cast<std::size_t>(i)], value));
                map[keys[static_cast<std::size_t>(i)]] += 1000;
                EXPECT_EQ(map.At(keys[static_cast<std::size_t>(i)]), value + 1000);
                ++value;
            }
            EXPECT_EQ(Keys(map), keys);
        }
        // A removal shifts the entries after it; the next writes still find them.
        ASSERT_TRUE(map.Remove(keys[1]));
        keys.erase(keys.begin() + 1);
        for (const auto& key : keys) map.Set(key, -1);
        EXPECT_EQ(Keys(map), keys);
        for (const auto& key : keys) EXPECT_EQ(map.At(key), -1) << key;
        EXPECT_TRUE(map.TryEmplace("new", 5).second);
        EXPECT_FALSE(map.TryEmplace(keys[0], 6).second);
        EXPECT_EQ(map.At(keys[0]), -1);
        EXPECT_EQ(Keys(map).back(), "new");
    }
}

TEST(OrderedMap, LookupsAndAccess) {
    OrderedMap<std::string, std::string> map{{"b", "1"}, {"a", "2"}};
    std::string_view key = "a";
    ASSERT_NE(map.Find(key), nullptr);  // lookups by view need no string
    EXPECT_EQ(*map.Find("a"), "2");
    EXPECT_EQ(map.Find("z"), nullptr);
    EXPECT_THROW(map.At("z"), std::out_of_range);
    map["c"] += "x";
    EXPECT_EQ(map.At("c"), "x");
    auto [value, added] = map.TryEmplace("b", "ignored");
    EXPECT_FALSE(added);
    EXPECT_EQ(*value, "1");
    EXPECT_EQ(map.EntryAt(2).first, "c");
    for (auto& [k, v] : map) v += "!";
    EXPECT_EQ(map.At("b"), "1!");
    EXPECT_EQ(map.IndexOf("nope"), map.npos);
    // A guess of where to look only saves the look-up; any guess finds the key.
    for (std::size_t near : {0u, 1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(near);
        EXPECT_EQ(map.IndexOfNear("a", near), 1u);
        EXPECT_EQ(map.IndexOfNear("nope", near), map.npos);
    }

    OrderedMap<std::string, std::string> same{{"a", "2!"}, {"c", "x!"}, {"b", "1!"}};
    EXPECT_EQ(map, same);  // content equality, order aside
    same.Set("c", "y");
    EXPECT_FALSE(map == same);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.Find("a"), nullptr);

    OrderedMap<int, double> numbers;
    for (int i = 0; i < 100; ++i) numbers[i * 31 % 101] = i;
    EXPECT_EQ(numbers.size(), 100u);
    EXPECT_DOUBLE_EQ(numbers.At(31), 1.0);
    EXPECT_EQ(numbers.begin()->first, 0);
    EXPECT_EQ((numbers.begin() + 1)->first, 31);
}

TEST(OrderedMap, Utf16KeysLookUpByView) {
    OrderedMap<std::u16string, int> map;
    for (int i = 0; i < 20; ++i) map.Set(std::u16string(u"key") + char16_t(u'a' + i), i);
    EXPECT_EQ(*map.Find(std::u16string_view(u"keyc")), 2);
    EXPECT_EQ(*map.Find(u"keyt"), 19);
    EXPECT_EQ(map.Find(u"keyz"), nullptr);
}

// A layout stamp vouches for the positions of the keys: every change of the
// keys must drop it (else a writer trusting it writes under the wrong key),
// while writes of values and lookups, which move nothing, keep it.
TEST(OrderedMap, TheLayoutStampLastsUntilTheKeysChange) {
    using Map = OrderedMap<std::string, int>;
    struct Case {
        const char* what;
        void (*apply)(Map&);
        bool keeps;
    };
    const Case cases[] = {
        {"values written", [](Map& m) { m.Set("b", 5); m.Assign("c", 6); m["a"] = 7; *m.FindForWrite("b") = 8; }, true},
        {"lookups and a reserve", [](Map& m) { (void)m.Find("a"); (void)m.IndexOf("zz"); m.reserve(40); }, true},
        {"a removal of an absent key", [](Map& m) { m.Remove("zz"); }, true},
        {"a key added by Set", [](Map& m) { m.Set("d", 1); }, false},
        {"a key added by []", [](Map& m) { m["d"]; }, false},
        {"a key added by TryEmplace", [](Map& m) { m.TryEmplace("d", 1); }, false},
        {"a key removed", [](Map& m) { m.Remove("b"); }, false},
        {"keys removed in one pass", [](Map& m) { m.RemoveWhere([](std::size_t i) { return i == 0; }); }, false},
        {"cleared", [](Map& m) { m.clear(); }, false},
        {"moved out", [](Map& m) { Map other = std::move(m); }, false},
        {"assigned a map of other keys", [](Map& m) { m = Map{{"x", 1}, {"y", 2}, {"z", 3}}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Map map{{"a", 1}, {"b", 2}, {"c", 3}};
        const std::uint64_t stamp = map.LayoutStamp();
        ASSERT_TRUE(map.HasLayout(stamp));
        c.apply(map);
        EXPECT_EQ(map.HasLayout(stamp), c.keeps);
        EXPECT_NE(map.LayoutStamp(), 0u);
    }
    // A copy has the same keys at the same positions: it keeps the stamp;
    // a map built apart never shares one.
    Map map{{"a", 1}, {"b", 2}};
    const std::uint64_t stamp = map.LayoutStamp();
    Map copy = map;
    EXPECT_TRUE(copy.HasLayout(stamp));
    Map same{{"a", 1}, {"b", 2}};
    EXPECT_NE(same.LayoutStamp(), stamp);
    EXPECT_FALSE(map.HasLayout(0));
}

// A caller may hash its keys before adding any (a parser hashes a batch of
// lines ahead): a hash taken while the map was small and scanned must still
// be the one its index files the key under once the map has grown one.
TEST(OrderedMap, HashesTakenBeforeAnyAddStayValidAsTheMapGrows) {
    using Map = OrderedMap<std::string, int>;
    for (std::size_t reserved : {0u, 200u}) {
        SCOPED_TRACE(reserved);
        Map map;
        map.reserve(reserved);
        std::vector<std::string> keys;
        std::vector<std::uint32_t> hashes;
        for (int i = 0; i < 150; ++i) {
            keys.push_back("key." + std::to_string(i));
            hashes.push_back(map.KeyHash(keys.back()));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            map.PrefetchSlot(hashes[i]);
            ASSERT_EQ(map.IndexOf(keys[i], hashes[i]), map.npos) << keys[i];
            map.AppendNew(std::string_view(keys[i]), static_cast<int>(i), hashes[i]);
        }
        ASSERT_EQ(map.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(map.IndexOf(keys[i], hashes[i]), i) << keys[i];
            EXPECT_EQ(map.IndexOf(keys[i]), i) << keys[i];
            EXPECT_EQ(map.At(keys[i]), static_cast<int>(i));
        }
        EXPECT_EQ(map.IndexOf("key.150", map.KeyHash("key.150")), map.npos);
        // Removing rebuilds the index from the keys: the hashes still match.
        map.Remove("key.3");
        EXPECT_EQ(map.IndexOf(keys[100], hashes[100]), 99u);
    }
}

// Maps big enough for their entries and index to be asked onto huge pages
// keep every key where it was put: through a reserve, growth past it, a
// second reserve while full, and a removal that rebuilds the index.
TEST(OrderedMap, ALargeMapKeepsItsKeysThroughReservesGrowthAndRemoval) {
    using Map = OrderedMap<std::uint64_t, std::uint64_t>;
    constexpr std::uint64_t Reserved = 150000, Added = 300000;
    Map map;
    map.reserve(Reserved);
    for (std::uint64_t i = 0; i < Added; ++i) {
        ASSERT_TRUE(map.Set(i * 7919, i));
        if (i == Reserved) map.reserve(Added);
    }
    ASSERT_TRUE(map.Remove(5 * 7919));
    ASSERT_EQ(map.size(), Added - 1);
    for (std::uint64_t i = 0; i < Added; ++i) {
        if (i == 5) {
            ASSERT_FALSE(map.Contains(i * 7919));
            continue;
        }
        ASSERT_EQ(map.IndexOf(i * 7919), i < 5 ? i : i - 1) << i;
        ASSERT_EQ(map.At(i * 7919), i);
    }
    EXPECT_FALSE(map.Contains(std::uint64_t{1}));
}
