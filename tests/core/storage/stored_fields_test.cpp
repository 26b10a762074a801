// The field table's own rules, on a small model with one row of each kind:
// defaults only when a key is absent, a wrong kind read as its default and
// kept aside, a
// lazy default called only when needed, keys written in table order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/Serialization.h"
#include "core/storage/StorageErrors.h"
#include "core/storage/StoredFields.h"

using namespace Korv;

namespace {

enum class Colour { Red = 1, Blue = 2 };

struct Sample {
    std::int32_t count = 0;
    std::string name;
    Colour colour = Colour::Red;
    DateTime when;
    std::optional<std::string> note;
    std::vector<std::string> tags;
    OrderedMap<std::string, std::int32_t> scores;
    double playTime = 0.0;
    std::int64_t started = 0;
};

int lazyCalls = 0;

const StoredFields<Sample>& Fields() {
    static const StoredFields<Sample> fields{
        Stored("Count", &Sample::count, 7),
        Stored("Name", &Sample::name, std::string("?")),
        Stored("Colour", &Sample::colour, Colour::Blue),
        Stored("When", &Sample::when, DateTime(2020, 1, 2, DateTimeKind::Utc)),
        Stored("Note", &Sample::note, std::optional<std::string>()),
        Stored("Tags", &Sample::tags),
        Stored("Scores", &Sample::scores),
        StoredAs<float>("PlayTime", &Sample::playTime, 0.0),
        Stored("Started", &Sample::started, [] {
            ++lazyCalls;
            return std::int64_t{99};
        }),
    };
    return fields;
}

std::vector<std::string> Keys(const StorageDictionary& d) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : *d.InternalDictionary()) keys.push_back(k);
    return keys;
}

TEST(StoredFields, AbsentKeysTakeTheDefaultsAndAreWrittenInTableOrder) {
    lazyCalls = 0;
    StorageDictionary storage;
    Sample s;
    Fields().Read(s, storage);
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(s.name, "?");
    EXPECT_EQ(s.colour, Colour::Blue);
    EXPECT_EQ(s.when, DateTime(2020, 1, 2, DateTimeKind::Utc));
    EXPECT_FALSE(s.note);
    EXPECT_EQ(s.started, 99);
    EXPECT_EQ(lazyCalls, 1);
    // The container reads stored their new empty containers, as the
    // dictionary always does.
    EXPECT_EQ(Keys(storage), (std::vector<std::string>{"Tags", "Scores"}));

    StorageDictionary out = Fields().Write(s);
    EXPECT_EQ(Keys(out), (std::vector<std::string>{"Count", "Name", "Colour", "When", "Tags", "Scores", "PlayTime",
                                                   "Started"}));  // no note: removed when empty
    EXPECT_EQ(out.Find("PlayTime")->KindName(), StoredValue(0.0f).KindName());
}

TEST(StoredFields, StoredValuesReadBackAndTheLazyDefaultIsNotCalled) {
    lazyCalls = 0;
    Sample s;
    s.count = -3;
    s.name = "Harbour";
    s.colour = Colour::Red;
    s.when = DateTime(2026, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    s.note = "hello";
    s.tags = {"a", "b"};
    s.scores.Set("x", 4);
    s.playTime = 1.5;
    s.started = 123;
    Sample back;
    Fields().Read(back, Fields().Write(s));
    EXPECT_EQ(back.count, -3);
    EXPECT_EQ(back.name, "Harbour");
    EXPECT_EQ(back.colour, Colour::Red);
    EXPECT_EQ(back.when, s.when);
    EXPECT_EQ(back.note, std::optional<std::string>("hello"));
    EXPECT_EQ(back.tags, s.tags);
    EXPECT_EQ(*back.scores.Find("x"), 4);
    EXPECT_EQ(back.playTime, 1.5);
    EXPECT_EQ(back.started, 123);
    EXPECT_EQ(lazyCalls, 0);
}

TEST(StoredFields, AWrongKindReadsAsTheDefaultAndIsKeptBesideIt) {
    struct Case {
        const char* key;
        StoredValue value;
        std::function<bool(const Sample&)> isDefault;
    };
    const std::vector<Case> cases = {
        {"Count", StoredValue(std::int64_t{1}), [](const Sample& s) { return s.count == 7; }},  // a long is not an int
        {"Name", StoredValue(), [](const Sample& s) { return s.name == "?"; }},  // null where text is required
        {"When", StoredValue(std::string("x")),
         [](const Sample& s) { return s.when == DateTime(2020, 1, 2, DateTimeKind::Utc); }},  // a date is a long
        {"PlayTime", StoredValue(2.0), [](const Sample& s) { return s.playTime == 0.0; }},  // a double is not a float
        {"Tags", StoredValue(std::int32_t{1}), [](const Sample& s) { return s.tags.empty(); }},  // not a list
        {"Colour", StoredValue(std::string("Red")),
         [](const Sample& s) { return s.colour == Colour::Blue; }},  // an enum is an int
        {"Note", StoredValue(), [](const Sample& s) { return !s.note; }},  // an empty optional is absent, not null
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Sample original;
        original.count = 5;
        original.name = "Harbour";
        original.colour = Colour::Red;
        original.when = DateTime(2026, 5, 6, DateTimeKind::Utc);
        original.note = "hello";
        original.tags = {"a"};
        original.playTime = 1.5;
        StorageDictionary storage = Fields().Write(original);
        storage.SetValue(c.key, c.value);
        const StoredValue stored = CloneValue(*storage.Find(c.key));
        KeptAside::ResetCount();
        Sample s;
        ASSERT_NO_THROW(Fields().Read(s, storage));
        EXPECT_TRUE(c.isDefault(s));
        EXPECT_EQ(KeptAside::Count(), 1u);
        // The original stays in the same map; the other rows read as saved.
        const StoredValue* kept = storage.Find(std::string(c.key) + "_Unreadable1");
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(OBRIX::Storage::Serialization::Encode(*kept), OBRIX::Storage::Serialization::Encode(stored));
        Sample expected = original;
        Fields().Read(expected, Fields().Write(original));
        StorageDictionary again = Fields().Write(s);
        const StorageDictionary wanted = Fields().Write(expected);
        for (const auto& row : Fields().Rows()) {
            if (row.key == c.key) continue;
            const StoredValue* want = wanted.Find(row.key);
            const StoredValue* got = again.Find(row.key);
            ASSERT_EQ(want == nullptr, got == nullptr) << row.key;
            if (want) { EXPECT_EQ(OBRIX::Storage::Serialization::Encode(*got), OBRIX::Storage::Serialization::Encode(*want)) << row.key; }
        }
        // A second read finds nothing more to keep aside.
        Sample second;
        Fields().Read(second, storage);
        EXPECT_EQ(KeptAside::Count(), 1u);
    }
}

// A default may follow the model being read (a field set before the table
// is read); it is asked only for an absent key.
int gateDefaults = 0;

TEST(StoredFields, ADefaultOfTheModelIsAskedOnlyWhenTheKeyIsAbsent) {
    struct Gate {
        bool needsKey = true;
        bool open = false;
    };
    static const StoredFields<Gate> fields{
        Stored("Open", &Gate::open, [](const Gate& gate) {
            ++gateDefaults;
            return !gate.needsKey;
        }),
    };
    gateDefaults = 0;
    for (bool needsKey : {true, false}) {
        Gate gate;
        gate.needsKey = needsKey;
        fields.Read(gate, StorageDictionary());
        EXPECT_EQ(gate.open, !needsKey);
    }
    StorageDictionary stored;
    stored.Set("Open", true);
    Gate gate;
    fields.Read(gate, stored);
    EXPECT_TRUE(gate.open) << "the stored value wins over the model's default";
    EXPECT_EQ(gateDefaults, 2);
}

}  // namespace

namespace {

// Rewriting a table into the dictionary it wrote last time changes plain
// values of the same kind in place and keeps an unchanged text: the bytes
// must equal those of a dictionary written fresh (a key added later goes
// last, so there only the contents), and no change made after a save may be
// missing from the next.
TEST(StoredFields, RewritingAfterAChangeGivesTheBytesOfAFreshWrite) {
    struct Change {
        const char* what;
        void (*apply)(Sample&);
        bool addsAKey = false;
    };
    const Change changes[] = {
        {"nothing", [](Sample&) {}},
        {"an int", [](Sample& s) { s.count = 8; }},
        {"a text", [](Sample& s) { s.name = "renamed"; }},
        {"an enum", [](Sample& s) { s.colour = Colour::Blue; }},
        {"a date", [](Sample& s) { s.when = DateTime(2024, 5, 6, DateTimeKind::Utc); }},
        {"an optional set", [](Sample& s) { s.note = "n"; }, true},
        {"a list", [](Sample& s) { s.tags.push_back("t"); }},
        {"a stored-as float", [](Sample& s) { s.playTime = 2.5; }},
        {"a long", [](Sample& s) { s.started = -5; }},
    };
    for (const Change& change : changes) {
        Sample sample;
        sample.name = "first";
        sample.tags = {"a"};
        sample.scores.Set(std::string("x"), 1);
        StorageDictionary kept;
        Fields().Write(sample, kept);
        Fields().Write(sample, kept);  // a save of the unchanged model
        change.apply(sample);
        Fields().Write(sample, kept);
        const StoredValue fresh(Fields().Write(sample).InternalDictionary());
        EXPECT_EQ(StoredValue(kept.InternalDictionary()), fresh) << change.what;
        if (!change.addsAKey) {
            EXPECT_EQ(OBRIX::Storage::Serialization::Encode(StoredValue(kept.InternalDictionary())),
                      OBRIX::Storage::Serialization::Encode(fresh))
                << change.what; }
        Sample back;
        Fields().Read(back, kept);
        EXPECT_EQ(back.count, sample.count) << change.what;
        EXPECT_EQ(back.name, sample.name) << change.what;
        EXPECT_EQ(back.colour, sample.colour) << change.what;
        EXPECT_EQ(back.note, sample.note) << change.what;
        EXPECT_EQ(back.tags, sample.tags) << change.what;
        EXPECT_EQ(back.started, sample.started) << change.what;
    }
}

// A model saved through a memo writes its rows at the positions its last
// write found them, without looking the keys up. Whatever changed since,
// in the model or in its map (keys taken out, added, reordered or of
// another kind, the whole map replaced), the result must be exactly what
// the keyed write gives, and the memo must still hold after it.
TEST(StoredFields, TheMemoOfTheLastWriteNeverHidesAChange) {
    using Edit = void (*)(Sample&, StoredMap&);
    struct Case {
        const char* what;
        Edit edit;
    };
    const Case cases[] = {
        {"nothing", [](Sample&, StoredMap&) {}},
        {"an int", [](Sample& s, StoredMap&) { s.count = 8; }},
        {"a text", [](Sample& s, StoredMap&) { s.name = "renamed"; }},
        {"an ill-formed text", [](Sample& s, StoredMap&) { s.name = "bad\xff"; }},
        {"an enum", [](Sample& s, StoredMap&) { s.colour = Colour::Blue; }},
        {"a date", [](Sample& s, StoredMap&) { s.when = DateTime(2024, 5, 6, DateTimeKind::Utc); }},
        {"an optional set", [](Sample& s, StoredMap&) { s.note = "n"; }},
        {"an optional cleared", [](Sample& s, StoredMap&) { s.note.reset(); }},
        {"a list of the same length", [](Sample& s, StoredMap&) { s.tags = {"b"}; }},
        {"a longer list", [](Sample& s, StoredMap&) { s.tags.push_back("t"); }},
        {"a map", [](Sample& s, StoredMap&) { s.scores.Set(std::string("x"), 2); }},
        {"a stored-as float", [](Sample& s, StoredMap&) { s.playTime = 2.5; }},
        {"a long", [](Sample& s, StoredMap&) { s.started = -5; }},
        {"every field", [](Sample& s, StoredMap&) {
             s = Sample{};
             s.count = 1;
         }},
        {"a key taken out of the map", [](Sample&, StoredMap& m) { m.Remove("Colour"); }},
        {"the first key taken out", [](Sample&, StoredMap& m) { m.Remove("Count"); }},
        {"a key added before the table's", [](Sample&, StoredMap& m) {
             StoredMap copy = m;
             m.clear();
             m.Set("Extra", StoredValue(1));
             for (const auto& [k, v] : copy) m.Set(k, v);
         }},
        {"a key added after them", [](Sample&, StoredMap& m) { m.Set("Extra", StoredValue(1)); }},
        {"two keys swapped", [](Sample&, StoredMap& m) {
             const StoredValue name = m.At("Name");
             m.Remove("Name");
             m.Set("Name", name);
         }},
        {"a value of another kind", [](Sample&, StoredMap& m) { m.Set("Count", StoredValue(std::int64_t{3})); }},
        {"a text where a list was", [](Sample&, StoredMap& m) { m.Set("Tags", StoredValue("a")); }},
        {"the map moved out", [](Sample&, StoredMap& m) { StoredMap gone = std::move(m); }},
        {"the map assigned another order", [](Sample&, StoredMap& m) {
             StoredMap other;
             for (auto it = m.end(); it != m.begin();) {
                 --it;
                 other.Set(it->first, it->second);
             }
             (void)other.LayoutStamp();
             m = other;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sample sample;
        sample.name = "first";
        sample.note = "kept";
        sample.tags = {"a"};
        sample.scores.Set(std::string("x"), 1);
        StorageDictionary kept;
        StoredFieldsMemo memo;
        Fields().Write(sample, kept, memo);
        Fields().Write(sample, kept, memo);  // a steady save, through the memo
        ASSERT_NE(memo.layout, 0u);
        c.edit(sample, *kept.InternalDictionary());
        for (int save = 0; save < 2; ++save) {
            StorageDictionary keyed(CloneMap(kept.InternalDictionary()));
            Fields().Write(sample, keyed);
            Fields().Write(sample, kept, memo);
            EXPECT_EQ(OBRIX::Storage::Serialization::Encode(StoredValue(kept.InternalDictionary())),
                      OBRIX::Storage::Serialization::Encode(StoredValue(keyed.InternalDictionary())))
                << "save " << save;
        }
        Sample back;
        Fields().Read(back, kept);
        EXPECT_EQ(back.count, sample.count);
        EXPECT_EQ(back.colour, sample.colour);
        EXPECT_EQ(back.note, sample.note);
        EXPECT_EQ(back.tags, sample.tags);
        EXPECT_EQ(back.started, sample.started);
    }
}

// A table written through a memo into another map of the same keys (a copy
// of the map it wrote) writes that map, not the first.
TEST(StoredFields, AMemoWritesTheMapItIsGiven) {
    Sample sample;
    StorageDictionary first;
    StoredFieldsMemo memo;
    Fields().Write(sample, first, memo);
    StorageDictionary copy(std::make_shared<StoredMap>(*first.InternalDictionary()));
    sample.count = 42;
    Fields().Write(sample, copy, memo);
    EXPECT_EQ(copy.Get<std::int32_t>("Count", 0), 42);
    EXPECT_EQ(first.Get<std::int32_t>("Count", 0), 0);
}

// A value stored in another kind (an older save) is replaced by the row's
// own kind, not written into the old one.
TEST(StoredFields, AValueOfAnotherKindTakesTheRowsKind) {
    StorageDictionary kept;
    kept.Set("Count", std::int64_t{3});
    kept.Set("Started", std::int32_t{4});
    Sample sample;
    sample.count = 5;
    sample.started = 6;
    Fields().Write(sample, kept);
    EXPECT_EQ(kept.Find("Count")->Kind(), StoredKind::Int);
    EXPECT_EQ(*kept.Find("Count")->As<std::int32_t>(), 5);
    EXPECT_EQ(kept.Find("Started")->Kind(), StoredKind::Long);
    EXPECT_EQ(*kept.Find("Started")->As<std::int64_t>(), 6);
}

}  // namespace
