/*
 * Checks how StorageDictionary writes, reads and shares a tree of typed values. The tests store
 * through the Set family and read back either through the typed readers or straight from the map
 * with Find and InternalDictionary, so the stored kind can be checked apart from the conversion.
 * Expected failures run through ErrorOf, which turns the thrown error into text that is compared
 * word for word. Counter stands in wherever a model class is needed. Some readers add a missing
 * key while others leave the tree alone, so the order of reads within a test matters.
 */
#include <gtest/gtest.h>

#include "core/DeviceClock.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "engine/math/Vector.h"

using namespace Korv;

namespace {

// Catches InvalidOperationError alone; an exception of another type escapes and fails the test. A
// call that throws nothing gives "no error", which matches none of the expected messages, so a
// missing exception shows up as a mismatch.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const InvalidOperationError& e) {
        return e.what();
    }
    return "no error";
}

// Neither member is 0, so a value-initialised Fruit cannot pass for Apple or Pear.
enum class Fruit { Apple = 1, Pear = 7 };

// A class model that keeps its dictionary, as the game's managers do.
class Counter : public IStorable {
public:
    // Members are initialised in the order they are declared, _count before _storage. That is why
    // the count is read from the parameter: the member _storage does not exist yet at that point.
    explicit Counter(StorageDictionary storage) : _count(storage.Get("Count", 0)), _storage(storage) {}
    // Changes to _count stay in the object until this runs. It can be const because Set changes
    // the map behind the facade and not the facade itself.
    StorageDictionary Serialize() const override {
        _storage.Set("Count", _count);
        return _storage;
    }
    int _count;

private:
    StorageDictionary _storage;
};

}  // namespace

TEST(StorageDictionary, ReadersNeverWidenAndNameTheKindsInTheirErrors) {
    StorageDictionary d;
    d.Set("int", 5);
    d.Set("float", 1.5f);
    d.Set("text", "x");
    // SetValue takes the null that Set refuses further down, which is how the tree comes to hold
    // one here.
    d.SetValue("null", StoredValue());
    d.Set("list", std::vector<int>{1, 2});

    struct Case {
        std::function<void()> read;
        std::string message;
    };
    // An optional names the kind inside it, so reading an int as an optional double expects
    // double. A bad list element is named by its index, as in [list][0], and dates expect a long
    // because that is how they are stored. The last three cases are writes: a null pointer is
    // refused both on its own and inside a vector.
    std::vector<Case> cases = {
        {[&] { d.Get<std::int64_t>("int", 0); }, "Found int at _storage[int]. Expecting long"},
        {[&] { d.Get("float", 0.0); }, "Found float at _storage[float]. Expecting double"},
        {[&] { d.Get<char16_t>("text", u'a'); }, "Found text at _storage[text]. Expecting char"},
        {[&] { d.Get<std::string>("null", ""); }, "Found null at _storage[null]. Expecting text"},
        {[&] { d.Get("int", std::optional<double>()); }, "Found int at _storage[int]. Expecting double"},
        {[&] { d.GetStorageDict("list"); }, "Found list at _storage[list]. Expecting map"},
        {[&] { d.GetList<int>("int"); }, "Found int at _storage[int]. Expecting list"},
        {[&] { d.GetList<std::int64_t>("list"); }, "Found int at _storage[list][0]. Expecting long"},
        {[&] { d.GetDateTime("int", DateTime()); }, "Found int at _storage[int]. Expecting long"},
        {[&] { d.Set("nothing", static_cast<const char*>(nullptr)); }, "'null' cannot be stored for key 'nothing'."},
        {[&] { d.Set("model", std::shared_ptr<Counter>()); }, "'null' cannot be stored for key 'model'."},
        {[&] { d.Set("models", std::vector<std::shared_ptr<Counter>>{nullptr}); },
         "'null' cannot be stored for key 'models'."},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);

    // Element 0 is a good int, so the error has to name element 1, the one that holds the null.
    auto nullInList = MakeList();
    nullInList->push_back(StoredValue(1));
    nullInList->push_back(StoredValue());
    d.SetValue("holes", StoredValue(nullInList));
    EXPECT_EQ(ErrorOf([&] { d.GetList<int>("holes"); }), "Found null at _storage[holes][1]. Expecting int");

    // The write through the returned facade lands in the stored map, which then holds an int under
    // "a" and a text under "b". For a map the error names the map itself and its kind, not the
    // entry that does not fit.
    d.Set("mixed", std::map<std::string, int>{{"a", 1}});
    d.GetStorageDict("mixed").Set("b", "two");
    EXPECT_EQ(ErrorOf([&] { d.GetDictionary<int>("mixed"); }), "Found map at _storage[mixed]. Expecting int");
}

TEST(StorageDictionary, AbsentKeysGiveDefaultsAndSomeReadersCreateContainers) {
    StorageDictionary d;
    EXPECT_EQ(d.Get("n", 3), 3);
    EXPECT_EQ(d.Get("s", "def"), "def");
    EXPECT_EQ(d.Get("o", std::optional<int>()), std::nullopt);
    EXPECT_EQ(d.GetEnum("e", Fruit::Pear), Fruit::Pear);
    EXPECT_TRUE(d.GetDateTimeList("dates").empty());
    EXPECT_TRUE(d.InternalDictionary()->empty());  // none of the above stored anything

    // These four readers store an empty container under the missing key, so here a read changes
    // the tree. Sets and models are kept as lists, dictionaries as maps.
    EXPECT_TRUE(d.GetList<int>("ints").empty());
    EXPECT_TRUE(d.GetHashSet<std::string>("names").empty());
    EXPECT_TRUE(d.GetDictionary<double>("rates").empty());
    EXPECT_TRUE(d.GetModels<Currency>("prices").empty());
    EXPECT_EQ(d.InternalDictionary()->Find("ints")->Kind(), StoredKind::List);
    EXPECT_EQ(d.InternalDictionary()->Find("names")->Kind(), StoredKind::List);
    EXPECT_EQ(d.InternalDictionary()->Find("rates")->Kind(), StoredKind::Map);
    EXPECT_EQ(d.InternalDictionary()->Find("prices")->Kind(), StoredKind::List);

    // The three-argument Get builds the model on a map that is now in the tree.
    Counter c = d.Get("counter", Counter(StorageDictionary()), [](StorageDictionary s) { return Counter(s); });
    // The assignment touches the model alone; Serialize then writes 4 into its map. Reading 4
    // through d shows that the model holds the map stored under "counter", not a copy and not the
    // default model.
    c._count = 4;
    c.Serialize();
    EXPECT_EQ(d.GetStorageDict("counter").Get("Count", 0), 4);
}

// The find-once readers: none for an absent key (nothing stored), the value
// when present, and the same errors as Get for a value of another kind.
TEST(StorageDictionary, IfPresentReadersFindTheKeyOnceAndFailAsGetDoes) {
    StorageDictionary d;
    d.Set("int", 5);
    d.Set("text", "x");
    d.SetValue("null", StoredValue());
    d.Set("map", StorageDictionary());
    d.Set("fruit", Fruit::Pear);
    const DateTime when(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc);
    d.Set("when", when);

    EXPECT_EQ(d.GetIfPresent<int>("int"), 5);
    EXPECT_EQ(d.GetIfPresent<std::string>("text"), "x");
    EXPECT_TRUE(d.GetIfPresent<StorageDictionary>("map").has_value());
    EXPECT_EQ(d.GetEnumIfPresent<Fruit>("fruit"), Fruit::Pear);
    EXPECT_EQ(d.GetDateTimeIfPresent("when"), when);

    // Taken before the absent keys are read. Even asking for a StorageDictionary must leave the
    // count alone, unlike GetStorageDict, which stores a new map for a missing key.
    const std::size_t size = d.InternalDictionary()->size();
    EXPECT_EQ(d.GetIfPresent<int>("absent"), std::nullopt);
    EXPECT_EQ(d.GetIfPresent<StorageDictionary>("absent"), std::nullopt);
    EXPECT_EQ(d.GetEnumIfPresent<Fruit>("absent"), std::nullopt);
    EXPECT_EQ(d.GetDateTimeIfPresent("absent"), std::nullopt);
    EXPECT_EQ(d.InternalDictionary()->size(), size) << "an absent key is not created";

    struct Case {
        std::function<void()> read;
        std::string message;
    };
    // An empty optional means an absent key and nothing else. A stored null is present, so it
    // fails like any other wrong kind instead of reading as absent.
    std::vector<Case> cases = {
        {[&] { d.GetIfPresent<std::int64_t>("int"); }, "Found int at _storage[int]. Expecting long"},
        {[&] { d.GetIfPresent<std::string>("null"); }, "Found null at _storage[null]. Expecting text"},
        {[&] { d.GetIfPresent<StorageDictionary>("int"); }, "Found int at _storage[int]. Expecting map"},
        {[&] { d.GetEnumIfPresent<Fruit>("text"); }, "Found text at _storage[text]. Expecting int"},
        {[&] { d.GetDateTimeIfPresent("int"); }, "Found int at _storage[int]. Expecting long"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(StorageDictionary, EveryWriterKeepsItsKind) {
    StorageDictionary d;
    d.Set("bool", true);
    d.Set("char", u'c');
    d.Set("sbyte", std::int8_t{-1});
    d.Set("byte", std::uint8_t{1});
    d.Set("short", std::int16_t{-1});
    d.Set("ushort", std::uint16_t{1});
    d.Set("int", 1);
    d.Set("uint", 1u);
    d.Set("long", std::int64_t{1});
    // Where std::int64_t is long, 1LL has a different C++ type, yet it has to end up as the same
    // kind, Long.
    d.Set("longlong", 1LL);
    d.Set("ulong", std::uint64_t{1});
    d.Set("float", 1.0f);
    d.Set("double", 1.0);
    d.Set("decimal", Decimal(1));
    d.Set("text", std::string("t"));
    d.Set("enum", Fruit::Pear);
    d.Set("date", DateTime(2020, 1, 1, DateTimeKind::Utc));
    // Enums and dates have no kind of their own: Fruit::Pear is stored as an Int and a date as a
    // Long. A reader must therefore be told what the number means.
    std::vector<std::pair<std::string, StoredKind>> expected = {
        {"bool", StoredKind::Boolean}, {"char", StoredKind::Char},     {"sbyte", StoredKind::SByte},
        {"byte", StoredKind::Byte},    {"short", StoredKind::Short},   {"ushort", StoredKind::UShort},
        {"int", StoredKind::Int},      {"uint", StoredKind::UInt},     {"long", StoredKind::Long},
        {"longlong", StoredKind::Long}, {"ulong", StoredKind::ULong},  {"float", StoredKind::Float},
        {"double", StoredKind::Double}, {"decimal", StoredKind::Decimal}, {"text", StoredKind::Text},
        {"enum", StoredKind::Int},     {"date", StoredKind::Long},
    };
    for (const auto& [key, kind] : expected) EXPECT_EQ(d.Find(key)->Kind(), kind) << key;
    EXPECT_EQ(d.GetEnum("enum", Fruit::Apple), Fruit::Pear);
    // A plain int can replace the enum because both are kept as Int. 99 is neither Apple (1) nor
    // Pear (7), and it comes back as it is instead of giving the default Apple.
    d.Set("enum", 99);
    EXPECT_EQ(static_cast<int>(d.GetEnum("enum", Fruit::Apple)), 99);  // any number is accepted
}

TEST(StorageDictionary, CollectionsAreCopiedAndAFailedWriteLeavesTheKey) {
    StorageDictionary d;
    std::vector<int> source = {3, 3, 5};
    d.Set("ints", source);
    // Growing the source after the write would show up below if the dictionary had kept a
    // reference to it.
    source.push_back(9);
    EXPECT_EQ(d.GetList<int>("ints"), (std::vector<int>{3, 3, 5}));
    // The stored list keeps its duplicate: {3, 3, 5} gives the two distinct values 3 and 5. Once
    // the set is written back, the stored list has two elements as well.
    std::unordered_set<int> set = d.GetHashSet<int>("ints");
    EXPECT_EQ(set.size(), 2u);
    d.Set("ints", set);
    EXPECT_EQ((*d.Find("ints")->AsList())->size(), 2u);

    // Insertion order has to survive the round trip. A map sorted by key would put "a" at position
    // 0.
    d.Set("rates", OrderedMap<std::string, double>{{"b", 2.0}, {"a", 1.0}});
    auto rates = d.GetDictionary<double>("rates");
    EXPECT_EQ(rates.EntryAt(0).first, "b");
    EXPECT_EQ(rates.At("a"), 1.0);

    // The empty list gives the key a known value first. The refused write must leave that list in
    // place, neither removing the key nor storing part of the new one.
    d.Set("models", std::vector<std::shared_ptr<Counter>>{});
    EXPECT_THROW(d.Set("models", std::vector<std::shared_ptr<Counter>>{nullptr}), InvalidOperationError);
    EXPECT_EQ((*d.Find("models")->AsList())->size(), 0u);  // unchanged
}

TEST(StorageDictionary, DatesKeepTheirInstantAndKind) {
    ManualDeviceClock clock;
    clock.SetFixedOffset(TimeSpan::FromHours(2));
    // Has to be in place before the first ToLocalTime, since conversions take the zone from the
    // current device clock; the result would otherwise depend on the machine's own zone.
    ScopedDeviceClock scoped(clock);
    StorageDictionary d;
    DateTime utc(2021, 3, 4, 5, 6, 7, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    DateTime plain(2021, 3, 4, 5, 6, 7);
    d.Set("utc", utc);
    d.Set("local", local);
    d.Set("plain", plain);
    // The kind travels in the same long as the ticks: a UTC date has bit 62 set on top of them.
    EXPECT_EQ(*d.Find("utc")->As<std::int64_t>(), utc.Ticks() | (std::int64_t{1} << 62));
    DateTime readUtc = d.GetDateTime("utc", DateTime());
    EXPECT_TRUE(readUtc.IdenticalTo(utc));
    // At +2 hours the local time is 07:06:07, which stands for 05:06:07 UTC, so the comparison
    // goes through ToUniversalTime.
    DateTime readLocal = d.GetDateTime("local", DateTime());
    EXPECT_EQ(readLocal.Kind(), DateTimeKind::Local);
    EXPECT_EQ(readLocal.ToUniversalTime(), utc);
    EXPECT_TRUE(d.GetDateTime("plain", DateTime()).IdenticalTo(plain));

    // Read back in another zone: the same instant, shown in the new zone.
    clock.SetFixedOffset(TimeSpan::FromHours(-5));
    // At -5 hours the same instant reads 00:06:07, and turning that back gives 05:06:07 UTC again.
    // Had the local clock time been stored, the result would be 12:06:07 UTC.
    EXPECT_EQ(d.GetDateTime("local", DateTime()).ToUniversalTime(), utc);

    d.Set("dates", std::vector<DateTime>{utc, plain});
    auto dates = d.GetDateTimeList("dates");
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_TRUE(dates[0].IdenticalTo(utc));
}

TEST(StorageDictionary, FacadesShareTheirMaps) {
    StorageDictionary parent;
    // The missing map is created and stored in the parent at this point, so what the child writes
    // later is seen through the parent.
    StorageDictionary child = parent.GetStorageDict("child");
    child.Set("x", 1);
    EXPECT_EQ(parent.GetStorageDict("child").Get("x", 0), 1);

    StorageDictionary other;
    // A dictionary is stored by sharing its map, while a vector is copied. "y" is written after
    // this line and still appears under "shared", so one map now lies in two trees.
    other.Set("shared", child);
    child.Set("y", 2);
    EXPECT_EQ(other.GetStorageDict("shared").Get("y", 0), 2);
    EXPECT_EQ(other.GetStorageDict("shared"), child);
}

TEST(StorageDictionary, SetOrRemoveRemovesForMissingValues) {
    StorageDictionary d;
    d.Set("s", "x");
    // Set throws for this null pointer; SetOrRemove takes it as a request to remove the key. The
    // cast picks the text overload.
    d.SetOrRemove("s", static_cast<const char*>(nullptr));
    EXPECT_FALSE(d.Contains("s"));
    d.SetOrRemove("i", std::optional<std::int32_t>(4));
    EXPECT_EQ(d.Get("i", 0), 4);
    d.SetOrRemove("i", std::optional<std::int32_t>());
    EXPECT_FALSE(d.Contains("i"));
    d.SetOrRemove("m", std::make_shared<Counter>(StorageDictionary()));
    EXPECT_TRUE(d.Contains("m"));
    d.SetOrRemove("m", std::shared_ptr<Counter>());
    EXPECT_FALSE(d.Contains("m"));
    // Here the flag decides and not the value: the same currency is stored with false and takes
    // the key away with true.
    d.SetOrRemoveStorable("c", Currency::CashCurrency(5), false);
    EXPECT_EQ(d.GetCurrency("c"), Currency::CashCurrency(5));
    d.SetOrRemoveStorable("c", Currency::CashCurrency(5), true);
    EXPECT_FALSE(d.Contains("c"));
}

TEST(StorageDictionary, ModelReaders) {
    StorageDictionary d;
    // Absent keys.
    EXPECT_FALSE(d.GetModel<Currency>("none", [](StorageDictionary s) { return Currency(s); }).Name.has_value());
    // A missing key gives Currency::Invalid here and an empty collection from GetCurrencies.
    // Neither read adds the key, unlike GetModels, which stores an empty list.
    EXPECT_EQ(d.GetCurrency("none"), Currency::Invalid);
    EXPECT_TRUE(d.GetCurrencies("none")->IsEmpty());
    EXPECT_FALSE(d.Contains("none"));

    d.Set("prices", std::vector<Currency>{Currency::CashCurrency(1), Currency::GoldCurrency(2)});
    auto prices = d.GetModels<Currency>("prices");
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[1], Currency::GoldCurrency(2));

    // The null is stored as an element, so positions are kept. The builder below cannot return
    // null, which means the null at index 0 comes from the stored value.
    d.SetWithNulls("counters", std::vector<std::shared_ptr<Counter>>{nullptr, std::make_shared<Counter>(StorageDictionary())});
    auto withNulls = d.GetModelsWithNulls<std::shared_ptr<Counter>>(
        "counters", [](StorageDictionary s) { return std::make_shared<Counter>(s); });
    ASSERT_EQ(withNulls.size(), 2u);
    EXPECT_EQ(withNulls[0], nullptr);
    EXPECT_NE(withNulls[1], nullptr);
    // A missing key is an error for this reader, and one of another type than the wrong-kind
    // errors: std::out_of_range, not InvalidOperationError.
    EXPECT_THROW(d.GetModelsWithNulls<std::shared_ptr<Counter>>("absent",
                                                                [](StorageDictionary s) { return std::make_shared<Counter>(s); }),
                 std::out_of_range);

    // Models built by GetModels hold live facades over the stored maps.
    d.Set("live", std::vector<std::shared_ptr<Counter>>{std::make_shared<Counter>(StorageDictionary())});
    auto live = d.GetModels<std::shared_ptr<Counter>>("live");
    live[0]->_count = 8;
    live[0]->Serialize();
    // Looks at the stored list itself, past the model readers. AsList gives a pointer to the list
    // pointer, hence the two dereferences.
    const StoredList& stored = **d.Find("live")->AsList();
    EXPECT_EQ(StorageDictionary(*stored[0].AsMap()).Get("Count", 0), 8);

    // The stored entry is a good map, but the builder returns null for it. The result is empty, so
    // nulls are dropped after building and not just when they are stored.
    auto skipping = d.GetModelsWithoutNulls<std::shared_ptr<Counter>>(
        "live", [](StorageDictionary) { return std::shared_ptr<Counter>(); });
    EXPECT_TRUE(skipping.empty());

    OrderedMap<std::string, std::shared_ptr<Counter>> byName;
    byName.Set("a", std::make_shared<Counter>(StorageDictionary()));
    byName.Set("b", nullptr);
    // Set refuses a null among map entries as it does in a vector; SetWithNulls is the way to keep
    // one.
    EXPECT_THROW(d.Set("byName", byName), InvalidOperationError);
    d.SetWithNulls("byName", byName);
    auto back = d.GetDictionaryModelsWithNulls<std::shared_ptr<Counter>>(
        "byName", [](StorageDictionary s) { return std::make_shared<Counter>(s); });
    EXPECT_NE(back.At("a"), nullptr);
    EXPECT_EQ(back.At("b"), nullptr);

    d.Set("wallets", OrderedMap<std::string, Currency>{{"w", Currency::GoldCurrency(3)}});
    EXPECT_EQ(d.GetDictionaryModels<Currency>("wallets").At("w"), Currency::GoldCurrency(3));
}

TEST(StorageUtils, Vector3AsThreeFloats) {
    StorageDictionary s = StorageUtils::SerializeVector3(Vector3(1.5f, -2.0f, 3.0f));
    EXPECT_EQ(s.Find("X")->Kind(), StoredKind::Float);
    EXPECT_EQ(StorageUtils::DeserializeVector3(s), Vector3(1.5f, -2.0f, 3.0f));
    // Missing components do not fail: an empty dictionary gives the default vector.
    EXPECT_EQ(StorageUtils::DeserializeVector3(StorageDictionary()), Vector3());
}
