/*
 * Pins down the random generator and the LumiLinq collection helpers that draw from it. Fixed
 * seeds make the long statistical loops repeatable, and a separately built engine with the same
 * seed serves as the reference for the shared one. Where the exact draws matter, a RecordingRandom
 * takes the place of the shared generator while it is in scope: values are queued first, the
 * helper runs, and the recorded ranges are compared as text. The remaining tests fix results on
 * empty input, scan order, and which helpers change their argument in place and return it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/LumiLinq.h"
#include "core/Random.h"
#include "support/utilities/RecordingRandom.h"

using namespace Korv;
using Korv::Testing::RecordingRandom;
namespace L = Korv::LumiLinq;

using Strings = std::vector<std::string>;

// Integer ranges leave out the upper bound while float ranges include it. With 200000 draws over
// five integers, the set also shows that both -2 and 2 are reached.
TEST(Random, DrawsStayInTheirRanges) {
    XorShift128 engine(7);
    std::set<int> seen;
    for (int i = 0; i < 200000; ++i) {
        const int k = engine.Range(-2, 3);
        ASSERT_GE(k, -2);
        ASSERT_LT(k, 3);
        seen.insert(k);
        const float f = engine.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        // Neither 0.1 nor 0.3 is exact in binary, so scaling a draw could round past an end; the
        // bounds must hold for the float values themselves.
        const float g = engine.Range(0.1f, 0.3f);
        ASSERT_GE(g, 0.1f);
        ASSERT_LE(g, 0.3f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // Degenerate and extreme ranges.
    EXPECT_EQ(engine.Range(4, 4), 4);
    // A maximum below the minimum is not an error: the first argument comes back.
    EXPECT_EQ(engine.Range(5, 1), 5);
    EXPECT_EQ(engine.Range(2.0f, 2.0f), 2.0f);
    // This span is 4294967295, more than a signed int can hold, and the upper bound must still be
    // left out.
    const int wide = engine.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatDrawsReachBothEnds) {
    // Each end has a chance of 1 in 2^23 - 1 per draw; a fixed seed makes the
    // number of draws needed a constant of this generator.
    XorShift128 engine(7);
    bool sawZero = false, sawOne = false;
    // One end turns up about once in 8.4 million draws, so the cap is roughly 24 times the
    // expected wait. The loop stops as soon as both ends were seen; the cap just keeps a broken
    // generator from looping forever.
    for (int i = 0; i < 200'000'000 && !(sawZero && sawOne); ++i) {
        const float f = engine.Range(0.0f, 1.0f);
        sawZero |= f == 0.0f;
        sawOne |= f == 1.0f;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
    // The top end of any range is the range's own value, not a rounding of it.
    XorShift128 scaled(7);
    bool sawTop = false;
    // The comparison with 0.3f is exact on purpose: a top end that came out one rounding step
    // lower would never match, and the loop would run to its cap.
    for (int i = 0; i < 200'000'000 && !sawTop; ++i) sawTop = scaled.Range(0.1f, 0.3f) == 0.3f;
    EXPECT_TRUE(sawTop);
}

TEST(Random, SeedRepeatsTheSharedSequence) {
    Random::SetSeed(1234);
    std::vector<float> first;
    // Each round mixes an integer draw with a float draw, so reseeding has to restore the state
    // that both kinds share.
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000) + Random::Value());
    Random::SetSeed(1234);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000) + Random::Value(), first[i]);
    // The shared generator is the same engine tests can build on their own.
    XorShift128 reference(1234);
    // The rounds above moved the shared generator on, so it needs the seed again before it can be
    // compared with a fresh engine.
    Random::SetSeed(1234);
    EXPECT_EQ(Random::Range(0, 1'000'000), reference.Range(0, 1'000'000));
}

TEST(Random, InstalledSourceSeesEveryDrawAndIsRemovedAfterwards) {
    {
        // The script replaces the shared generator from here to the closing brace. The block is
        // needed so that the seeded comparison below it runs against the real generator again.
        RecordingRandom script;
        script.QueueInt(2);
        script.QueueFloat(0.25f);
        EXPECT_EQ(Random::Range(0, 3), 2);
        EXPECT_EQ(Random::Value(), 0.25f);
        // The recorded text shows the bounds as well as the kind of draw: a round bracket marks an
        // excluded end, a square one an included end.
        EXPECT_EQ(script.Described(), (Strings{"int[0,3)", "float[0,1]"}));
    }
    Random::SetSeed(5);
    XorShift128 reference(5);
    EXPECT_EQ(Random::Range(0, 100), reference.Range(0, 100));
}

TEST(Random, InsideUnitSphereRejectsPointsOutsideTheBall) {
    RecordingRandom script;
    // The first three values give 3 * 0.81 = 2.43, outside the ball, so the whole point is dropped
    // and three new coordinates are drawn. The second point has 0.25 + 0.25 + 0.0625 = 0.5625 and
    // is accepted, which makes six draws.
    for (float v : {0.9f, 0.9f, 0.9f, 0.5f, -0.5f, 0.25f}) script.QueueFloat(v);
    const Vector3 p = Random::InsideUnitSphere();
    EXPECT_EQ(p.x, 0.5f);
    EXPECT_EQ(p.y, -0.5f);
    EXPECT_EQ(p.z, 0.25f);
    EXPECT_EQ(script.Described(), Strings(6, "float[-1,1]"));
    // The six queued values are used up, so these points are not scripted. A squared length of
    // exactly 1 is allowed.
    for (int i = 0; i < 1000; ++i) {
        const Vector3 q = Random::InsideUnitSphere();
        ASSERT_LE(q.x * q.x + q.y * q.y + q.z * q.z, 1.0f);
    }
}

// A list of n elements takes n - 1 draws, so lists of one or no elements must leave the random
// sequence untouched. An extra draw would shift the results of whatever draws next on the same
// seed.
TEST(LumiLinqShuffle, DrawsCountMinusOneTimesFromTheEnd) {
    RecordingRandom script;
    std::vector<int> one{1};
    EXPECT_EQ(&L::Shuffle(one), &one);
    EXPECT_EQ(one, std::vector<int>{1});
    std::vector<int> none;
    L::Shuffle(none);
    EXPECT_TRUE(script.Draws().empty());

    // Three elements: k over [0,3) swaps with index 2, then k over [0,2) with index 1.
    std::vector<std::string> three{"a", "b", "c"};
    script.QueueInt(0);
    script.QueueInt(0);
    L::Shuffle(three);
    EXPECT_EQ(script.Described(), (Strings{"int[0,3)", "int[0,2)"}));
    EXPECT_EQ(three, (Strings{"b", "c", "a"}));  // swap(0,2) -> c b a, swap(0,1) -> b c a

    script.ClearDraws();
    std::vector<int> five{0, 1, 2, 3, 4};
    for (int k : {4, 1, 2, 0}) script.QueueInt(k);  // k == n leaves the element in place
    L::Shuffle(five);
    EXPECT_EQ(script.Described(), (Strings{"int[0,5)", "int[0,4)", "int[0,3)", "int[0,2)"}));
    // Draw 4 keeps index 4, draw 1 swaps indices 1 and 3 (0 3 2 1 4), draw 2 keeps index 2, and
    // draw 0 swaps indices 0 and 1 (3 0 2 1 4).
    EXPECT_EQ(five, (std::vector<int>{3, 0, 2, 1, 4}));
}

TEST(LumiLinqShuffle, MatchesTheSeededReferenceAndPermutes) {
    std::vector<int> values(50);
    for (int i = 0; i < 50; ++i) values[i] = i;
    Random::SetSeed(99);
    std::vector<int> shuffled = values;
    L::Shuffle(shuffled);
    // The same walk written out by hand on the same seed.
    XorShift128 reference(99);
    std::vector<int> expected = values;
    for (int n = 50; n > 1;) {
        // The draw covers n before it is lowered, so an element can be swapped with itself and
        // stay. Drawing after the decrement would give different ranges and another order for the
        // same seed.
        const int k = reference.Range(0, n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    EXPECT_EQ(shuffled, expected);
    EXPECT_NE(shuffled, values);
    // Sorting a shuffled copy back to the start shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, values);
}

// An empty container gives the element type's default value, here an empty string or 0, and takes
// no draw. Otherwise one draw over the count is used directly as the index.
TEST(LumiLinqPick, PickRandomDrawsOnceOverTheCount) {
    RecordingRandom script;
    const std::vector<std::string> empty;
    EXPECT_EQ(L::PickRandom(empty), "");
    const std::array<int, 0> noInts{};
    EXPECT_EQ(L::PickRandom(noInts), 0);
    EXPECT_TRUE(script.Draws().empty());

    const std::array<char, 4> letters{'w', 'x', 'y', 'z'};
    script.QueueInt(2);
    EXPECT_EQ(L::PickRandom(letters), 'y');
    EXPECT_EQ(script.Described(), Strings{"int[0,4)"});
}

TEST(LumiLinqPick, WeightedChoiceTotalsThenWalksInOrder) {
    RecordingRandom script;
    const std::vector<std::string> items{"a", "b", "c"};
    const std::map<std::string, float> weights{{"a", 1.0f}, {"b", 2.0f}, {"c", 0.5f}};
    std::vector<std::string> calls;
    // The selector logs its calls because it runs twice for some elements: once for the total and
    // again during the walk, which stops at the chosen element.
    const auto weight = [&](const std::string& s) {
        calls.push_back(s);
        return weights.at(s);
    };

    // With weights 1, 2 and 0.5 the running sums are 1, 3 and 3.5. An element is chosen when the
    // draw is strictly below its running sum, so 1.0 already belongs to b and 3.0 to c. A draw
    // equal to the total is below none of them and falls to the last element.
    struct Case {
        float draw;
        const char* expected;
        Strings calls;  // weight selector calls: the totalling pass, then the walk
    };
    const Case cases[] = {
        {0.0f, "a", {"a", "b", "c", "a"}},
        {0.999f, "a", {"a", "b", "c", "a"}},
        {1.0f, "b", {"a", "b", "c", "a", "b"}},
        {2.9f, "b", {"a", "b", "c", "a", "b"}},
        {3.0f, "c", {"a", "b", "c", "a", "b", "c"}},
        {3.5f, "c", {"a", "b", "c", "a", "b", "c"}},  // exactly the total: the last element
    };
    for (const Case& c : cases) {
        calls.clear();
        script.ClearDraws();
        script.QueueFloat(c.draw);
        EXPECT_EQ(L::PickWeightedRandom(items, weight), c.expected) << c.draw;
        EXPECT_EQ(calls, c.calls) << c.draw;
        EXPECT_EQ(script.Described(), Strings{"float[0,3.5]"});
    }

    script.ClearDraws();
    EXPECT_EQ(L::PickWeightedRandom(std::vector<std::string>{}, weight), "");
    EXPECT_TRUE(script.Draws().empty());
}

TEST(LumiLinqPick, WeightedChoiceZeroWeightEdges) {
    RecordingRandom script;
    const auto self = [](float w) { return w; };
    // The total is 0, so the draw is 0 and never below a running sum. The walk runs out and the
    // last index is the answer; the draw over [0,0] is still made.
    const std::vector<float> zeros{0.0f, 0.0f, 0.0f};
    EXPECT_EQ(L::PickWeightedRandomIndex(zeros, self), 2u);  // all zero: the last one
    EXPECT_EQ(script.Described(), Strings{"float[0,0]"});

    const std::vector<float> oneZero{1.0f, 0.0f};
    script.QueueFloat(0.0f);
    EXPECT_EQ(L::PickWeightedRandomIndex(oneZero, self), 0u);
    script.QueueFloat(0.9999f);
    EXPECT_EQ(L::PickWeightedRandomIndex(oneZero, self), 0u);
    script.QueueFloat(1.0f);  // exactly the total: falls back to the weight-0 last element
    EXPECT_EQ(L::PickWeightedRandomIndex(oneZero, self), 1u);

    // The first running sum is 0, and 0 < 0 is false, so the walk goes on to index 1, where 0 < 1
    // holds.
    const std::vector<float> zeroFirst{0.0f, 1.0f};
    script.QueueFloat(0.0f);
    EXPECT_EQ(L::PickWeightedRandomIndex(zeroFirst, self), 1u) << "a weight-0 element is never chosen by the walk";
}

TEST(LumiLinqQueries, EmptyInputsGiveDefaultsWithoutDraws) {
    // Installed just to prove that no helper here takes a draw, the two pick functions included.
    RecordingRandom script;
    const std::vector<std::shared_ptr<int>> pointers;
    const std::vector<int> ints;
    const auto yes = [](const auto&) { return true; };
    EXPECT_EQ(L::First(pointers), nullptr);
    EXPECT_EQ(L::Last(pointers), nullptr);
    EXPECT_EQ(L::First(ints, yes), 0);
    EXPECT_EQ(L::Last(ints, yes), 0);
    EXPECT_EQ(L::PickRandom(pointers), nullptr);
    EXPECT_EQ(L::PickWeightedRandom(ints, [](int) { return 1.0f; }), 0);
    EXPECT_EQ(L::Max(ints, [](int v) { return v * 2.5; }), 0.0);
    EXPECT_FALSE(L::Any(ints, yes));
    // All is true for an empty input even with a predicate that rejects everything, while Any is
    // false even with one that accepts everything.
    EXPECT_TRUE(L::All(ints, [](int) { return false; }));
    EXPECT_EQ(L::Count(ints, yes), 0);
    EXPECT_EQ(L::Sum(ints, [](int v) { return v; }), 0);
    EXPECT_EQ(L::Sum(ints, [](int v) { return float(v); }), 0.0f);
    EXPECT_EQ(L::FindIndex(ints, yes), -1);
    EXPECT_TRUE(script.Draws().empty());
}

TEST(LumiLinqQueries, ScanOrderAndShortCircuits) {
    const std::vector<int> values{1, 2, 3, 2};
    std::vector<int> seen;
    // Logs each element it is asked about, which makes early stops visible. The log has to be
    // cleared between helpers.
    const auto isTwo = [&](int v) {
        seen.push_back(v);
        return v == 2;
    };
    // Last with a predicate scans from the end: the element at index 3.
    const std::vector<std::pair<int, char>> tagged{{1, 'a'}, {2, 'b'}, {3, 'c'}, {2, 'd'}};
    EXPECT_EQ(L::Last(tagged, [](const auto& p) { return p.first == 2; }).second, 'd');
    EXPECT_EQ(L::First(tagged, [](const auto& p) { return p.first == 2; }).second, 'b');
    EXPECT_EQ(L::Find(tagged, [](const auto& p) { return p.first == 3; }).second, 'c');
    EXPECT_EQ(L::FindIndex(values, [](int v) { return v == 2; }), 1);

    EXPECT_TRUE(L::Any(values, isTwo));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    // All stops at the first element that fails, the 2 at index 1. Count further down has no such
    // stop and visits all four.
    EXPECT_FALSE(L::All(values, [&](int v) { return !isTwo(v); }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    EXPECT_EQ(L::Count(values, isTwo), 2);
    EXPECT_EQ(seen, values);

    EXPECT_EQ(L::First(values), 1);
    EXPECT_EQ(L::Last(values), 2);
    EXPECT_TRUE(L::Contains(values, 3));
    EXPECT_FALSE(L::Contains(values, 4));
    const std::array<std::string, 2> names{"x", "y"};
    EXPECT_TRUE(L::Contains(names, "y"));
}

TEST(LumiLinqQueries, SumAndMax) {
    const std::vector<int> big{INT32_MAX, 1};
    // INT32_MAX + 1 is undefined as plain signed addition in C++, so the wrapped result is a rule
    // the helper must keep on purpose.
    EXPECT_EQ(L::Sum(big, [](int v) { return v; }), INT32_MIN) << "32-bit sums wrap";
    const std::vector<float> floats{0.1f, 0.2f, 0.3f};
    // Adds in float from left to right. Summing in double and rounding at the end can differ in
    // the last bits, and the comparison is exact.
    float expected = 0.0f;
    for (float f : floats) expected = expected + f;
    EXPECT_EQ(L::Sum(floats, [](float f) { return f; }), expected) << "accumulated in single precision";

    // Max answers the selected value; among equals the first one stays.
    const std::vector<std::pair<int, std::string>> items{{3, "first"}, {5, "second"}, {5, "third"}, {1, "fourth"}};
    // Compares by value alone, so the two keys with 5 are equal and the tag reveals which of them
    // was kept.
    struct Key {
        int value;
        std::string tag;
        std::strong_ordering operator<=>(const Key& other) const { return value <=> other.value; }
        bool operator==(const Key& other) const { return value == other.value; }
    };
    EXPECT_EQ(L::Max(items, [](const auto& p) { return Key{p.first, p.second}; }).tag, "second");
    EXPECT_EQ(L::Max(items, [](const auto& p) { return p.first; }), 5);
    // NaN stands first because that is the hard place for it: 2.0 > NaN is false, so a plain
    // greater-than scan would start with NaN and never leave it.
    const std::vector<double> withNan{NAN, 2.0, 1.0};
    EXPECT_EQ(L::Max(withNan, [](double d) { return d; }), 2.0) << "NaN counts as the smallest";
}

TEST(LumiLinqQueries, SelectConvertAllAndCopies) {
    const std::vector<int> values{1, 2, 3};
    EXPECT_EQ(L::Select(values, [](int v) { return std::to_string(v); }), (Strings{"1", "2", "3"}));
    EXPECT_EQ(L::ConvertAll(values, [](int v) { return v * 0.5; }), (std::vector<double>{0.5, 1.0, 1.5}));
    const std::array<int, 3> array{4, 5, 6};
    // A std::array converts to a std::array of the same length, whereas Select on a deque gives a
    // vector.
    const std::array<std::string, 3> converted = L::ConvertAll(array, [](int v) { return std::to_string(v); });
    EXPECT_EQ(converted, (std::array<std::string, 3>{"4", "5", "6"}));
    EXPECT_EQ(L::Select(std::deque<int>{7, 8}, [](int v) { return v + 1; }), (std::vector<int>{8, 9}));

    // A std::set iterates in sorted order, so 3, 1, 2 comes out as 1, 2, 3.
    const std::set<int> set{3, 1, 2};
    EXPECT_EQ(L::ToList(set), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(L::ToArray(set), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(L::ToList(array), (std::vector<int>{4, 5, 6}));
}

// Going from the end, a removal shifts elements that were already checked and leaves the indices
// of the unchecked ones as they were.
TEST(LumiLinqInPlace, WhereFiltersFromTheEndAndKeepsOrder) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> seen;
    std::vector<int>& result = L::Where(list, [&](int v) {
        seen.push_back(v);
        return v % 2 == 0;
    });
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(list, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(seen, (std::vector<int>{6, 5, 4, 3, 2, 1}));

    std::vector<std::string> all{"a", "b"};
    EXPECT_EQ(&L::Where(all, [](const std::string&) { return true; }), &all);
    EXPECT_EQ(all, (Strings{"a", "b"}));
    EXPECT_TRUE(L::Where(all, [](const std::string&) { return false; }).empty());

    std::vector<int> kept{1, 2};
    // Calling an empty std::function would throw and calling a null function pointer is undefined,
    // so Where has to notice both before it uses the predicate.
    std::function<bool(int)> missing;
    EXPECT_EQ(L::Where(kept, missing), (std::vector<int>{1, 2})) << "a missing predicate keeps everything";
    bool (*nullPredicate)(int) = nullptr;
    EXPECT_EQ(L::Where(kept, nullPredicate), (std::vector<int>{1, 2}));
}

// Removals apply as the scan goes and are not rolled back. When the predicate throws, 5 is already
// gone, while 3 and the unchecked 1 and 2 stay.
TEST(LumiLinqInPlace, WhereThatThrowsKeepsTheRejectionsSoFar) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    // Checks 6 (kept), 5 (dropped), 4 (kept), then throws at 3.
    EXPECT_THROW(L::Where(list,
                          [](int v) {
                              if (v == 3) throw std::runtime_error("boom");
                              return v % 2 == 0;
                          }),
                 std::runtime_error);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST(LumiLinqInPlace, ConcatForEachAndOrderBy) {
    std::vector<int> a{1, 2};
    const std::vector<int> b{3, 4};
    EXPECT_EQ(&L::Concat(a, b), &a);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(b, (std::vector<int>{3, 4}));
    // The length must be fixed before appending; a loop that ran to the current end would chase
    // its own additions.
    L::Concat(a, a);  // appending itself doubles it once
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));

    std::vector<int> grow{1, 2, 3};
    int calls = 0;
    EXPECT_EQ(&L::ForEach(grow,
                          [&](int& v) {
                              // The element is changed before the push_back, because growing the
                              // vector may move its storage and leave v dangling.
                              v *= 10;
                              ++calls;
                              if (calls == 1) grow.push_back(99);  // not visited: the count was taken first
                          }),
              &grow);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(grow, (std::vector<int>{10, 20, 30, 99}));
    std::vector<int> shrink{1, 2, 3};
    // The count of 3 is taken at the start. Two calls shrink the list to one element, so index 2
    // is out of range and throws instead of reading past the end.
    EXPECT_THROW(L::ForEach(shrink, [&](int&) { shrink.pop_back(); }), std::out_of_range);

    // The NaN key sorts before all numbers. An ordinary less-than on NaN would break the strict
    // ordering that standard sorting needs.
    std::vector<std::pair<std::string, float>> byKey{{"c", 3.0f}, {"a", 1.0f}, {"n", NAN}, {"b", 2.0f}};
    EXPECT_EQ(&L::OrderBy(byKey, [](const auto& p) { return p.second; }), &byKey);
    EXPECT_EQ(L::Select(byKey, [](const auto& p) { return p.first; }), (Strings{"n", "a", "b", "c"}));
    std::vector<std::string> words{"pear", "fig", "banana"};
    L::OrderBy(words, [](const std::string& w) { return w.size(); });
    EXPECT_EQ(words, (Strings{"fig", "pear", "banana"}));
}

// Predicates on a dictionary receive key and value as two arguments. Select is tested on a
// std::map because its key order makes the result predictable, which an unordered map would not.
TEST(LumiLinqDictionary, CountRemoveAllAndSelect) {
    std::unordered_map<std::string, int> dict{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(L::Count(dict, [](const std::string&, int v) { return v >= 2; }), 2);
    EXPECT_EQ(&L::RemoveAll(dict, [](const std::string& k, int) { return k == "b"; }), &dict);
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_FALSE(dict.contains("b"));
    EXPECT_TRUE(L::RemoveAll(dict, [](const std::string&, int) { return true; }).empty());

    const std::map<int, std::string> ordered{{2, "two"}, {1, "one"}};
    EXPECT_EQ(L::Select(ordered, [](int k, const std::string& v) { return v + std::to_string(k); }),
              (Strings{"one1", "two2"}));
}
