#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/WeightedList.h"
#include "support/utilities/RecordingRandom.h"

using namespace Korv;
using Korv::Testing::RecordingRandom;
using Strings = std::vector<std::string>;

namespace {

enum class Provider { None = 0, First = 1, Second = 2 };

WeightedList<std::string> Make(std::initializer_list<std::pair<const char*, float>> pairs) {
    WeightedList<std::string> list;
    for (const auto& [item, weight] : pairs) list.Add(item, weight);
    return list;
}

}  // namespace

TEST(WeightedList, KeepsPairsInInsertionOrder) {
    WeightedList<std::string> list = Make({{"a", 1}, {"b", 2}, {"a", 3}, {"c", 0}});
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[2], "a");
    EXPECT_THROW(list[4], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_EQ(list.GetAllKeys(), (Strings{"a", "b", "a", "c"}));
    EXPECT_EQ(list.Select([](const std::string& s) { return s + "!"; }), (Strings{"a!", "b!", "a!", "c!"}));
    EXPECT_TRUE(list.Contains("c"));

    list.RemoveAll("a");  // both pairs go, the rest keep their order
    EXPECT_EQ(list.GetAllKeys(), (Strings{"b", "c"}));
    list.RemoveAll("zzz");
    EXPECT_EQ(list.GetAllKeys(), (Strings{"b", "c"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Contains("b"));
}

TEST(WeightedList, PickRandomDrawsOnceOverTheTotalWeight) {
    RecordingRandom script;
    WeightedList<Provider> empty;
    EXPECT_EQ(empty.PickRandom(), Provider::None);
    EXPECT_TRUE(script.Draws().empty());

    WeightedList<Provider> zero;
    zero.Add(Provider::Second, 0.0f);
    EXPECT_EQ(zero.PickRandom(), Provider::Second) << "falls back to the last pair";
    EXPECT_EQ(script.Described(), Strings{"float[0,0]"});

    WeightedList<std::string> list = Make({{"a", 1}, {"b", 3}});
    struct Case {
        float draw;
        const char* expected;
    };
    for (const Case& c : {Case{0.0f, "a"}, Case{0.99f, "a"}, Case{1.0f, "b"}, Case{4.0f, "b"}}) {
        script.ClearDraws();
        script.QueueFloat(c.draw);
        EXPECT_EQ(list.PickRandom(), c.expected) << c.draw;
        EXPECT_EQ(script.Described(), Strings{"float[0,4]"});
    }
}

TEST(WeightedList, ShuffleDrawsOncePerPositionFromTheRemainingWeights) {
    RecordingRandom script;
    WeightedList<std::string> list = Make({{"a", 1}, {"b", 2}, {"c", 3}});
    // 4.5 of [0,6] picks c; 0.5 of [0,3] (a, b) picks a; the last draw is over b alone.
    script.QueueFloat(4.5f);
    script.QueueFloat(0.5f);
    list.Shuffle();
    EXPECT_EQ(list.GetAllKeys(), (Strings{"c", "a", "b"}));
    EXPECT_EQ(script.Described(), (Strings{"float[0,6]", "float[0,3]", "float[0,2]"}));

    // Weights travel with their items: a second shuffle sees the same totals.
    script.ClearDraws();
    script.QueueFloat(0.0f);  // c again
    script.QueueFloat(2.0f);  // past a (1), within b (1 + 2)
    list.Shuffle();
    EXPECT_EQ(script.Described(), (Strings{"float[0,6]", "float[0,3]", "float[0,1]"}));
    EXPECT_EQ(list.GetAllKeys(), (Strings{"c", "b", "a"}));

    script.ClearDraws();
    WeightedList<std::string> empty;
    empty.Shuffle();
    EXPECT_TRUE(script.Draws().empty());
}

TEST(WeightedList, ZeroWeightsEndLastInReverseOrder) {
    // Whatever the generator says, c (the only positive weight) comes first
    // and the two weight-0 pairs follow in reverse.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        RecordingRandom script(seed);
        WeightedList<std::string> list = Make({{"a", 0}, {"b", 0}, {"c", 5}});
        list.Shuffle();
        ASSERT_EQ(list.GetAllKeys(), (Strings{"c", "b", "a"})) << "seed " << seed;
        ASSERT_EQ(script.Draws().size(), 3u);
    }
    // A draw that lands exactly on the total puts the last (weight 0) pair first.
    RecordingRandom script;
    WeightedList<std::string> list = Make({{"c", 5}, {"a", 0}, {"b", 0}});
    script.QueueFloat(5.0f);
    list.Shuffle();
    EXPECT_EQ(list.GetAllKeys(), (Strings{"b", "c", "a"}));
}

TEST(WeightedList, EqualPairsAreInterchangeableInShuffle) {
    RecordingRandom script;
    WeightedList<std::string> list = Make({{"x", 1}, {"y", 1}, {"x", 1}});
    // The draw picks the second "x" (index 2); the first equal pair leaves the
    // pool instead, and both x's still appear once each.
    script.QueueFloat(2.5f);
    script.QueueFloat(0.5f);
    list.Shuffle();
    EXPECT_EQ(list.GetAllKeys(), (Strings{"x", "y", "x"}));
    EXPECT_EQ(script.Described(), (Strings{"float[0,3]", "float[0,2]", "float[0,1]"}));

    // Same item with another weight is another pair.
    script.ClearDraws();
    WeightedList<std::string> weighted = Make({{"x", 1}, {"x", 2}});
    script.QueueFloat(2.0f);  // picks (x, 2)
    weighted.Shuffle();
    EXPECT_EQ(script.Described(), (Strings{"float[0,3]", "float[0,1]"}));
}
