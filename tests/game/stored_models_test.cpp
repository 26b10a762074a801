// Every stored model, through its field table: read from a filled save
// entry and from an empty one, written back, and compared byte for byte
// with the saves the game wrote before the tables existed. A model that
// reads back what it wrote is the round trip; the fixture guards the key
// order and the defaults, which the save files depend on.
//
// HF_UPDATE_FIXTURES=1 rewrites the fixture (only when a model's stored
// form changes on purpose).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/LocalAbTest.h"
#include "analytics/LocalAbTestManager.h"
#include "content/assets/AssetRequest.h"
#include "content/assets/DownloadedAsset.h"
#include "content/assets/DownloadedAssetLanguage.h"
#include "core/GameVersion.h"
#include "core/performance/PerformanceMonitor.h"
#include "core/services/TimeGroup.h"
#include "core/services/Timing.h"
#include "core/storage/Storage.h"
#include "economy/money/Currency.h"
#include "game/Device.h"
#include "platform/NativeBindings.h"
#include "support/platform/FixedBindings.h"

using namespace Korv;

namespace {

// Lies in the source tree, so an update rewrites the same file that a normal run compares with.
// Each line holds a case name, a space and the serialized entry.
const char* const FixturePath = HF_SOURCE_DIR "/tests/game/fixtures/stored_models.txt";

// Builds a dictionary from key/value pairs, in order.
StorageDictionary Filled(const std::function<void(const StorageDictionary&)>& fill) {
    // fill receives a const reference and still adds entries, which works because Set can be
    // called on a const StorageDictionary.
    StorageDictionary d;
    fill(d);
    return d;
}

// The parameter types fix the stored types: the two times go in as 64-bit integers and the scale
// as a double.
StorageDictionary TimeGroupEntry(std::int64_t base, std::int64_t start, double scale) {
    return Filled([&](const StorageDictionary& d) {
        d.Set("BaseTime", base);
        d.Set("StartTicks", start);
        d.Set("Scale", scale);
    });
}

// One stored form of one model. The name identifies the fixture line, so it must be unique and
// free of spaces: ReadFixture splits at whitespace and keeps the last line of a repeated name.
struct ModelCase {
    const char* name;
    // The stored entry the model is read from.
    std::function<StorageDictionary()> stored;
    // Reads a model from the entry and writes it back.
    std::function<StorageDictionary(StorageDictionary)> roundTrip;
};

// A neutral Timing for PerformanceListener, which needs one besides its entry. It is built on the
// first call and lives until the program ends, so the reference stays valid.
const Timing& SomeTiming() {
    static Timing timing(Filled([](const StorageDictionary& d) {
        for (const char* k : {"UnscaledGroup", "AnimationGroup", "GameGroup", "GameVIPGroup"})
            d.Set(k, TimeGroupEntry(0, 0, 1.0));
    }));
    return timing;
}

// The lambdas at the top are shared between cases, so the filled and the empty case of a model go
// through the same reader.
std::vector<ModelCase> Cases() {
    // An entry without keys makes the model fall back on its defaults, and writing it back brings
    // those into the fixture comparison.
    auto empty = [] { return StorageDictionary(); };
    auto abTest = [] {
        return Filled([](const StorageDictionary& d) {
            d.Set("Id", std::int32_t{12});
            d.Set("Group", std::string("B"));
            d.Set("Value", std::string("0.5"));
        });
    };
    auto language = [] {
        return Filled([](const StorageDictionary& d) {
            d.Set("Name", std::string("summer"));
            d.Set("LanguageISOCode", std::string("de"));
            d.Set("ManifestHash", std::int32_t{77});
            // Sheet comes before HUD, which is not alphabetical, so a container that sorts its
            // keys would change the written text. The negative hash covers the sign.
            d.Set("ImageHashes", OrderedMap<std::string, std::int32_t>{{"Sheet", 5}, {"HUD", -9}});
        });
    };
    // Each reader constructs a model from the entry and serializes it at once, so a value the
    // model did not take over from the entry is missing or different in the output.
    auto readLocalAbTest = [](StorageDictionary s) { return LocalAbTest(s).Serialize(); };
    auto readManager = [](StorageDictionary s) { return LocalAbTestManager(s).Serialize(); };
    auto readRequest = [](StorageDictionary s) { return AssetRequest(s).Serialize(); };
    auto readAsset = [](StorageDictionary s) { return DownloadedAsset(s).Serialize(); };
    auto readLanguage = [](StorageDictionary s) { return DownloadedAssetLanguage(s).Serialize(); };
    auto readCurrency = [](StorageDictionary s) { return Currency(s).Serialize(); };
    auto readTimeGroup = [](StorageDictionary s) { return TimeGroup(s).Serialize(); };
    auto readTiming = [](StorageDictionary s) { return Timing(s).Serialize(); };
    auto readListener = [](StorageDictionary s) { return PerformanceListener(s, SomeTiming()).Serialize(); };
    auto readVersion = [](StorageDictionary s) { return KorvGameVersion(s).Serialize(); };
    auto readDevice = [](StorageDictionary s) { return Device(s).Serialize(); };
    return {
        {"LocalAbTest", abTest, readLocalAbTest},
        {"LocalAbTest/empty", empty, readLocalAbTest},
        {"LocalAbTestManager",
         [=] {
             // The outer lambda copies abTest, because it is called after Cases has returned. The
             // inner one may capture by reference, as Filled runs it before returning.
             return Filled([&](const StorageDictionary& d) {
                 // Two elements, one read from a stored entry and one made from plain arguments,
                 // so a list longer than one is covered along with its order.
                 d.Set("LocalAbTests", std::vector<LocalAbTest>{LocalAbTest(abTest()), LocalAbTest(3, "A", "x")});
             });
         },
         readManager},
        {"LocalAbTestManager/empty", empty, readManager},
        {"AssetRequest",
         [] {
             return Filled([](const StorageDictionary& d) {
                 d.Set("Name", std::string("summer"));
                 // A fixed UTC time keeps the written text independent of the machine's clock and
                 // time zone.
                 d.Set("ExpirationDateTime", DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc));
                 d.Set("LanguageISOCode", std::string("fr"));
             });
         },
         readRequest},
        {"AssetRequest/empty", empty, readRequest},
        {"DownloadedAsset",
         [=] {
             return Filled([&](const StorageDictionary& d) {
                 d.Set("Key", std::string("summer"));
                 d.Set("ExpirationDateTime", DateTime(2026, 8, 2, 0, 0, 0, DateTimeKind::Utc));
                 // Nests the shared language entry under its language code, so this case covers a
                 // dictionary inside a dictionary.
                 d.Set("Languages", Filled([&](const StorageDictionary& l) { l.Set("de", language()); }));
             });
         },
         readAsset},
        {"DownloadedAsset/empty", empty, readAsset},
        {"DownloadedAssetLanguage", language, readLanguage},
        {"DownloadedAssetLanguage/empty", empty, readLanguage},
        {"Currency",
         [] {
             return Filled([](const StorageDictionary& d) {
                 // Negative, so a reader that clamps at zero or drops the sign shows.
                 d.Set("Value", std::int64_t{-40});
                 d.Set("Name", std::string("Gold"));
             });
         },
         readCurrency},
        {"Currency/empty", empty, readCurrency},
        {"TimeGroup", [] { return TimeGroupEntry(5'000'000, 638'000'000'000'000'000, 2.5); }, readTimeGroup},
        {"Timing",
         [] {
             return Filled([](const StorageDictionary& d) {
                 // The groups are added in the reverse of the order in SomeTiming, with numbers
                 // that belong to one group each: 4, 40 and 4.0 here, 1, 10 and 1.0 in the last.
                 // Swapped groups therefore show in the output.
                 d.Set("GameVIPGroup", TimeGroupEntry(4, 40, 4.0));
                 d.Set("GameGroup", TimeGroupEntry(3, 30, 3.0));
                 d.Set("AnimationGroup", TimeGroupEntry(2, 20, 2.0));
                 d.Set("UnscaledGroup", TimeGroupEntry(1, 10, 1.0));
             });
         },
         readTiming},
        {"PerformanceListener",
         [] {
             return Filled([](const StorageDictionary& d) {
                 // A fraction, so keeping the cooldown as a whole number would change it.
                 d.Set("Cooldown", 90.5);
                 d.Set("IsFeatureActive", false);
             });
         },
         readListener},
        {"PerformanceListener/empty", empty, readListener},
        {"KorvGameVersion",
         [] {
             return Filled([](const StorageDictionary& d) {
                 // The three parts differ, so swapped ones show, and they are added with Revision
                 // first.
                 d.Set("Revision", std::int32_t{7});
                 d.Set("Major", std::int32_t{3});
                 d.Set("Minor", std::int32_t{6});
             });
         },
         readVersion},
        {"KorvGameVersion/empty", empty, readVersion},
        {"Device",
         [] {
             return Filled([](const StorageDictionary& d) {
                 d.Set("Settings", Filled([](const StorageDictionary& s) {
                           s.Set("MusicEnabled", false);
                           s.Set("NotificationsEnabled", false);
                           s.Set("CultureIdentifier", std::string("German"));
                           s.Set("SocialAuthenticationAllowed", true);
                       }));
                 // Passes a version object directly, where the parts around it are dictionaries
                 // filled by hand.
                 d.Set("FirstInstallVersion", KorvGameVersion(2, 3, 9));
                 d.Set("Device", Filled([](const StorageDictionary& u) {
                           u.Set("UserKey", std::string("k-17"));
                           u.Set("IsPayingUser", true);
                           u.Set("InstallId", std::string("0f6d2c1e-7b2a-4c3d-9e8f-112233445566"));
                       }));
                 d.Set("NumberOfLowMemoryWarnings", std::int32_t{4});
             });
         },
         readDevice},
    };
}

// Reads pairs of name and text separated by whitespace, so neither may contain a space. A file
// that cannot be opened gives an empty map, and outside an update the first case then fails for
// want of a fixture line.
std::map<std::string, std::string> ReadFixture() {
    std::map<std::string, std::string> out;
    std::ifstream in(FixturePath);
    std::string name, text;
    while (in >> name >> text) out[name] = text;
    return out;
}

// The device record takes the platform's ids; these stay the same.
std::shared_ptr<Testing::FixedBindings> FixedIds() {
    // Fixed values replace the machine's own, since real ids would differ from one computer to the
    // next and could not match a stored fixture.
    auto ids = std::make_shared<Testing::FixedBindings>("DE");
    ids->deviceUUID = "device-uuid";
    ids->uniqueID = "unique-id";
    ids->osVersion = "Linux 6";
    return ids;
}

// Passes each case through its model twice: the first result must equal the fixture, and the
// second must equal the first.
TEST(StoredModels, WriteWhatTheyReadInTheStoredKeyOrder) {
    // Has to come before the first case runs, because the device record takes its ids from the
    // installed bindings.
    NativeBindings::SetInstance(FixedIds());
    // Only the presence of the variable matters: HF_UPDATE_FIXTURES=0 also starts an update.
    const bool update = std::getenv("HF_UPDATE_FIXTURES") != nullptr;
    const auto fixture = ReadFixture();
    std::ostringstream written;
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Serialized text is compared because it holds the keys in written order, which a lookup
        // key by key would not show.
        const std::string once = OBRIX::Storage::Storage::DictToString(c.roundTrip(c.stored()).InternalDictionary());
        // Reading the written entry again changes nothing.
        const std::string twice = OBRIX::Storage::Storage::DictToString(
            c.roundTrip(StorageDictionary(OBRIX::Storage::Storage::StringToDict(once))).InternalDictionary());
        // Checked during an update too, where it is the only check made on a case.
        EXPECT_EQ(twice, once);
        written << c.name << ' ' << once << '\n';
        // An update has nothing to compare with, as the old lines may be outdated or absent.
        if (update) continue;
        auto it = fixture.find(c.name);
        // Fatal, since the next line dereferences the iterator.
        ASSERT_NE(it, fixture.end()) << "no fixture line; run with HF_UPDATE_FIXTURES=1";
        EXPECT_EQ(once, it->second);
    }
    // Writes the file in one go after the loop, replacing its old contents, so lines of cases that
    // no longer exist disappear.
    if (update) std::ofstream(FixturePath) << written.str();
}

}  // namespace
