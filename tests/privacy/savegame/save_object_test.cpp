// Save objects: shared nodes, detached new objects, typed reads that refuse
// another kind, dates, unsigned dictionaries and the one-line rendering.
#include <gtest/gtest.h>

#include "core/storage/StorageErrors.h"
#include "privacy/savegame/SaveGameSerialization.h"
#include "privacy/savegame/SaveObject.h"

namespace SaveGame {
namespace {

using Korv::StoredValue;

// A model in the owners' pattern: reads its keys from its object at
// construction and writes them back in Serialize.
class Counter : public ICanSerialize {
public:
    explicit Counter(SaveObject storage) : _storage(storage), _views(storage.Get("views", std::uint32_t{0})) {}
    void View() { ++_views; }
    SaveObject Serialize() const override {
        _storage.Set("views", _views);
        return _storage;
    }

private:
    mutable SaveObject _storage;
    std::uint32_t _views;
};

TEST(SaveObject, AnAbsentDictionaryIsDetachedUntilStoredAndAPresentOneIsShared) {
    SaveObject root;
    Counter counter(root.GetStorageDict("stats"));
    counter.View();
    counter.Serialize();
    EXPECT_FALSE(root.Contains("stats"));
    root.Set("stats", counter);
    EXPECT_EQ(root.ToString(), "{stats:{views:1}}");

    // Now present: the object shares the node, so a change shows at once.
    SaveObject stats = root.GetStorageDict("stats");
    stats.Set("views", std::uint32_t{5});
    EXPECT_EQ(root.ToString(), "{stats:{views:5}}");
    EXPECT_EQ(Counter(root.GetStorageDict("stats")).Serialize().Get("views", std::uint32_t{0}), 5u);
}

TEST(SaveObject, NullStoresRemoveTheKey) {
    SaveObject root;
    root.Set("name", std::string("x"));
    root.Set("model", Counter(SaveObject()));
    UIntDictionary counts{{"a", 1}};
    root.Set("counts", counts);
    root.Set("name", static_cast<const char*>(nullptr));
    root.Set("model", static_cast<const ICanSerialize*>(nullptr));
    root.Set("counts", static_cast<const UIntDictionary*>(nullptr));
    EXPECT_FALSE(root.Contains("name"));
    EXPECT_FALSE(root.Contains("model"));
    EXPECT_FALSE(root.Contains("counts"));
    EXPECT_EQ(root.ToString(), "{}");
}

TEST(SaveObject, TypedReadsRefuseAnotherKindExceptDatesAndTryGet) {
    SaveObject root;
    root.Set("flag", true);
    root.Set("count", std::uint32_t{3});
    root.Set("name", std::string("n"));

    EXPECT_TRUE(root.Get("flag", false));
    EXPECT_EQ(root.Get("count", std::uint32_t{0}), 3u);
    EXPECT_EQ(root.Get("name", "d"), "n");
    EXPECT_EQ(root.Get("missing", "d"), "d");
    EXPECT_EQ(root.Get("missing", std::uint32_t{9}), 9u);

    // Falls back: the date read and TryGet.
    const Korv::DateTime fallback(2001, 1, 1, Korv::DateTimeKind::Utc);
    EXPECT_TRUE(root.Get("flag", fallback).IdenticalTo(fallback));
    std::int64_t value = 42;
    EXPECT_FALSE(root.TryGet("count", value));
    EXPECT_EQ(value, 0);

    // Throws: a damaged or foreign file, which the owner treats as unreadable.
    EXPECT_THROW(root.Get("count", false), Korv::InvalidCastError);
    EXPECT_THROW(root.Get("flag", std::uint32_t{0}), Korv::InvalidCastError);
    EXPECT_THROW(root.Get("count", "d"), Korv::InvalidCastError);
    EXPECT_THROW(root.GetStorageDict("name"), Korv::InvalidCastError);
    EXPECT_THROW(root.GetDictionaryUInt("flag"), Korv::InvalidCastError);
    // A decodable file whose value has the wrong kind fails where the owner reads it.
    const Korv::MapPtr foreign = SaveGameSerialization::Deserialize(std::string("{\x01$\x05views$\x01x", 12));
    EXPECT_THROW(Counter{SaveObject(foreign)}, Korv::InvalidCastError);
}

TEST(SaveObject, DatesKeepTheirInstantAndKind) {
    SaveObject root;
    const Korv::DateTime when(2025, 3, 30, 1, 59, 59, Korv::DateTimeKind::Utc);
    root.Set("when", when);
    std::int64_t packed = 0;
    ASSERT_TRUE(root.TryGet("when", packed));
    EXPECT_EQ(static_cast<std::uint64_t>(packed) >> 62, 1u);  // the UTC kind bits
    const Korv::DateTime back = root.Get("when", Korv::DateTime());
    EXPECT_TRUE(back.IdenticalTo(when));
    EXPECT_EQ(back.Kind(), Korv::DateTimeKind::Utc);
}

TEST(SaveObject, UnsignedDictionariesKeepTheirOrderInANewNode) {
    SaveObject root;
    UIntDictionary clicks{{"zeta", 3}, {"alpha", 1}};
    root.Set("clicks", clicks);
    clicks.Set("zeta", 99);  // a copy was stored
    const UIntDictionary back = root.GetDictionaryUInt("clicks");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.EntryAt(0).first, "zeta");
    EXPECT_EQ(back.EntryAt(0).second, 3u);
    EXPECT_EQ(back.EntryAt(1).first, "alpha");
    EXPECT_TRUE(root.GetDictionaryUInt("absent").empty());
    EXPECT_FALSE(root.Contains("absent"));
}

TEST(SaveObject, RendersOnOneLine) {
    SaveObject root;
    root.Data()->Set("a", StoredValue(1));
    auto list = Korv::MakeList();
    list->push_back(StoredValue("x"));
    list->push_back(StoredValue("y"));
    root.Data()->Set("b", StoredValue(list));
    EXPECT_EQ(root.ToString(), "{a:1,b:[x,y]}");

    // Only a loaded file can hold a null.
    const Korv::MapPtr loaded = SaveGameSerialization::Deserialize(std::string("{\x01$\x01nn", 6));
    EXPECT_EQ(SaveObject(loaded).ToString(), "{n:null}");
    EXPECT_TRUE(SaveObject(loaded).Contains("n"));
    EXPECT_EQ(SaveObject(loaded).Get("n", "d"), std::nullopt);
}

}  // namespace
}  // namespace SaveGame
