// The store's products and price points: the text format, the order of
// products, the four sources and the one-day cache of the server's prices.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <vector>
#include <string>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "shop/types/IAPCatalog.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/PricePoints.h"
#include "shop/types/StoreProductCategory.h"

namespace Korv {
namespace {

// Builds the four lines of one price-point group. Extra text is appended as it stands, so it must
// carry its own group prefix and line end. Because it comes last, a euro line passed in extra
// follows the dollar line and so decides the price.
std::string Block(const std::string& group, const std::string& id, const std::string& dollar,
                  const std::string& extra = "") {
    return group + ".name = " + id + "\n" + group + ".dollar = " + dollar + "\n" + group + ".available = true\n" +
           group + ".game_category = shop\n" + extra;
}

// A web service whose answer the test gives when it likes.
class FakeWeb : public IStoreWebService {
public:
    struct Req : Pending {};
    // Stores the callback instead of calling it, so a request stays open until the test calls
    // Answer. A second request before that replaces the first callback. The returned object is a
    // bare token with no link to the stored callback.
    std::unique_ptr<Pending> RequestPricePoints(int timeout, std::function<void(const Answer&)> done) override {
        ++requests;
        lastTimeout = timeout;
        _done = std::move(done);
        return std::make_unique<Req>();
    }
    void SendPurchaseIntent(const std::string& id) override { intents.push_back(id); }
    // Needs a request made beforehand, since the callback it calls is the one RequestPricePoints
    // stored.
    void Answer(bool ok, std::string body, std::string error = "") {
        // The callback is moved out before it runs, so code inside it may start a new request and
        // store a new callback without destroying the function being executed.
        auto done = std::move(_done);
        // The struct takes the error before the body, the reverse of this method's parameters.
        done({ok, std::move(error), std::move(body)});
    }
    int requests = 0;
    int lastTimeout = 0;
    std::vector<std::string> intents;

private:
    // The type is written with its class because the method named Answer hides it here.
    std::function<void(const IStoreWebService::Answer&)> _done;
};

// The state around a catalogue. Storage belongs to the fixture, so calling Make again acts like a
// restart of the game over the same stored data. The host's functions capture this, so the fixture
// must stay in place and outlive the catalogues it makes.
struct Fixture {
    StorageDictionary storage;
    FakeWeb web;
    // An empty optional stands for a packaged text that cannot be opened, which differs from an
    // opened text that is rejected.
    std::optional<std::string> packaged;
    DateTime now = DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    int saves = 0;

    std::unique_ptr<IAPCatalog> Make() {
        IAPCatalog::Host host;
        // Reads the field at call time, so a test can change the packaged text between two calls
        // of Make.
        host.loadPackagedText = [this](const std::string& name) {
            EXPECT_EQ(name, "defaultpricepoints-android");
            return packaged;
        };
        host.utcNow = [this] { return now; };
        // Counts the requests without writing anything, which lets a test tell an applied text
        // from an ignored one.
        host.requestSave = [this] { ++saves; };
        return std::make_unique<IAPCatalog>(
            storage, &web, [](const StorageDictionary& d) { return std::make_shared<Korv5StoreProduct>(d); }, host);
    }
};

// Acceptance depends on the first record alone. In the second case p.b has no price and the text
// still passes, while in the third p.b is complete and cannot make up for the missing price of
// p.a.
TEST(PricePoints, AcceptsOnlyATextWhoseFirstProductIsComplete) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"complete", "version = 3\n" + Block("a", "p.a", "1.99") + Block("b", "p.b", "2.99"), true},
        {"later products lack prices", "version = 3\n" + Block("a", "p.a", "1.99") + "b.name = p.b\n", true},
        {"first lacks a price", "version = 3\na.name = p.a\na.game_category = shop\n" + Block("b", "p.b", "2.99"),
         false},
        {"first lacks custom properties", "a.name = p.a\na.dollar = 1.99\n" + Block("b", "p.b", "2.99"), false},
        {"only a version", "version = 3\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PricePoints::Parse(c.text).IsAccepted(), c.accepted) << c.name;
}

// One text mixes good lines with bad ones to show that a bad line costs itself and not the rest of
// the text.
TEST(PricePoints, ReadsLinesGroupsAndFields) {
    LogCapture log;
    const PricePoints p = PricePoints::Parse(
        "version = x7\r\n"
        "no equals sign here\n"
        "nodot = ignored\n"
        "  a.b.name  =  p.one \r\n"
        "a.b.available = TRUE\n"
        "a.b.type = subscription\n"
        "a.b.gold_value = 40\n"
        "c.name = p.two\n"
        "c.available = maybe\n"
        "c.type = bundle\n"
        "c.dollar = 1,234.5\n"
        "a.b.name = p.again\n");
    // An unreadable version becomes -1 and parsing goes on, so the records below are still filled.
    EXPECT_EQ(p.version, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to parse pricepoints version 'x7' to int."));
    // The line without an equals sign and the key without a dot start no record, which leaves the
    // groups 'a.b' and 'c'.
    ASSERT_EQ(p.records.size(), 2u) << "the repeated key keeps its first place, so 'a.b' stays one group";
    const StorageDictionary& one = p.records[0];
    EXPECT_EQ(one.Get<std::string>("ProductIdentifier", std::string()), "p.again") << "the later value wins";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Result dictionary already contains key 'a.b.name'"));
    // The text says TRUE, so booleans are read without regard to case.
    EXPECT_TRUE(one.Get<bool>("Available", false));
    // A subscription is stored as the number 1. The default of 0 makes a missing key fail here.
    EXPECT_EQ(one.Get<std::int32_t>("Type", 0), 1);
    EXPECT_EQ(one.GetStorageDict("CustomProperties").Get<std::string>("gold_value", std::string()), "40")
        << "a key with two dots: group before the last dot, field after it";
    const StorageDictionary& two = p.records[1];
    EXPECT_FALSE(two.Contains("Available")) << "a bad boolean is skipped";
    // The default of 9 tells a stored 0 from a missing key: an unknown type is written as 0,
    // whereas the bad boolean above leaves no entry.
    EXPECT_EQ(two.Get<std::int32_t>("Type", 9), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "IAP type string 'bundle' is not supported"));
    // The comma is taken as a thousands separator, so 1,234.5 becomes 1234.5. The formatted text
    // then has two decimals and no separator.
    EXPECT_EQ(two.Get<Decimal>("ProductDollarPrice", Decimal()), Decimal::Parse("1234.5"));
    EXPECT_EQ(two.Get<std::string>("ProductFormattedPrice", std::string()), "$ 1234.50");
}

// Both cases hold the same two amounts in opposite order, so the order of the lines is the one
// thing that can change the result.
TEST(PricePoints, TheLaterOfDollarAndEuroDecidesThePrice) {
    struct Case {
        const char* lines;
        const char* price;
        const char* formatted;
        const char* code;
    };
    const Case cases[] = {
        {"a.dollar = 4.99\na.euro = 4.49\n", "4.49", "\xE2\x82\xAC 4.49", "EUR"},
        {"a.euro = 4.49\na.dollar = 4.99\n", "4.99", "$ 4.99", "USD"},
    };
    for (const Case& c : cases) {
        Korv5StoreProduct product(PricePoints::Parse(std::string("a.name = p\n") + c.lines).records.at(0));
        EXPECT_EQ(product.Price(), Decimal::Parse(c.price)) << c.lines;
        EXPECT_EQ(product.FormattedPrice(), c.formatted);
        EXPECT_EQ(product.CurrencyCode(), c.code);
        // Price, formatted text and currency code follow the last line, but each currency also
        // keeps its own amount whichever line wins.
        EXPECT_EQ(product.DollarPrice(), Decimal::Parse("4.99"));
        EXPECT_EQ(product.EuroPrice(), Decimal::Parse("4.49"));
    }
}

TEST(Korv5StoreProduct, ReadsWhatItGrantsFromItsProperties) {
    LogCapture log;
    // The properties field packs several pairs into one value: commas part the pairs and a colon
    // parts key from value. The middle entry has no colon and is dropped, while the pairs on both
    // sides of it are still read.
    Korv5StoreProduct product(PricePoints::Parse("a.name = p\n"
                                                 "a.gold_value = 40\n"
                                                 "a.cash_value = lots\n"
                                                 "a.diamond_key_value = 2\n"
                                                 "a.properties = game_product_name:starter,justaword,level_count:2\n")
                                  .records.at(0));
    EXPECT_EQ(product.GameProductName(), "starter");
    EXPECT_EQ(product.LevelCount(), 2);
    // Exactly one error, from the pair without a colon. The unreadable cash amount therefore adds
    // none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot split IAP property pair 'justaword' into key/value."));
    // Three amounts are given and two can be read: 40 gold and 2 diamond keys.
    ASSERT_EQ(product.Currencies().size(), 2u) << "a bad amount is left out";
    EXPECT_EQ(product.CurrencyAmount(CurrencyType::Gold), 40);
    EXPECT_EQ(product.CurrencyAmount(CurrencyType::DiamondKey), 2);
    // The group has no game_category line, so the category text is empty and maps to Unknown with
    // a warning instead of a failure.
    EXPECT_EQ(product.Category(), StoreProductCategory::Unknown);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing mapping of GameCategory '' for StoreProduct 'p'"));
    EXPECT_FALSE(product.HasBuildings());

    Korv5StoreProduct pack(PricePoints::Parse("a.name = q\na.game_category = buildingPack\n"
                                              "a.properties = buildings:bench&bench&tree,crane_count:3,name:tower\n")
                               .records.at(0));
    EXPECT_EQ(pack.Category(), StoreProductCategory::BuildingPack);
    // An ampersand parts the names inside one value. Order and duplicates are kept, so a pack can
    // grant the same building twice.
    EXPECT_EQ(pack.Buildings(), (std::vector<std::string>{"bench", "bench", "tree"}));
    EXPECT_EQ(pack.CraneCount(), 3);
    EXPECT_EQ(pack.LandmarkName(), "tower");
    EXPECT_EQ(StoreProductCategoryFromText("Shop"), std::nullopt) << "the texts compare case-sensitively";
}

TEST(Korv5StoreProduct, SurvivesItsOwnStoredForm) {
    Korv5StoreProduct product(PricePoints::Parse(Block("a", "p.a", "9.99", "a.euro = 8.99\na.gold_value = 240\n"))
                                  .records.at(0));
    // Builds a second product from the stored form of the first, the way the catalogue's factory
    // builds products from dictionaries.
    Korv5StoreProduct again(product.Serialize());
    EXPECT_EQ(again.Identifier(), "p.a");
    // The euro line follows the dollar line of Block, so 8.99 is the price. The dollar amount must
    // survive beside it.
    EXPECT_EQ(again.Price(), Decimal::Parse("8.99"));
    EXPECT_EQ(again.DollarPrice(), Decimal::Parse("9.99"));
    EXPECT_EQ(again.CurrencyAmount(CurrencyType::Gold), 240);
    EXPECT_EQ(again.Category(), StoreProductCategory::Shop);
    EXPECT_TRUE(again.Available());
    EXPECT_EQ(again.ToString(), "[StoreProduct: p.a; Available: True]");

    // A damaged value costs only itself.
    StorageDictionary damaged = product.Serialize();
    // Puts a text where a decimal is expected. Reading falls back to a zero price and the other
    // fields keep their values.
    damaged.Set("ProductPrice", std::string("cheap"));
    Korv5StoreProduct read(damaged);
    EXPECT_EQ(read.Price(), Decimal());
    EXPECT_EQ(read.Identifier(), "p.a");
}

TEST(IAPCatalogTest, OrdersByPriceThenPacksWithoutGoldThenTheSmallerTotal) {
    Fixture f;
    // The groups are written out of order, so the expected result cannot come from the order of
    // the text. Three packs share the price 1.99 to reach the later rules: cash has no gold and
    // goes first, then 40 gold comes before 90.
    f.packaged = "version = 1\n" + Block("g2", "gold.big", "1.99", "g2.gold_value = 90\n") +
                 Block("c", "cash", "1.99", "c.cash_value = 5000\n") +
                 Block("g1", "gold.small", "1.99", "g1.gold_value = 40\n") + Block("x", "cheap", "0.99") +
                 // No price at all: sorts as 0, first.
                 "free.name = free\nfree.available = true\nfree.game_category = shop\n";
    auto catalog = f.Make();
    std::vector<std::string> order;
    for (const auto& p : catalog->GetProducts(nullptr, false)) order.push_back(p->Identifier());
    EXPECT_EQ(order, (std::vector<std::string>{"free", "cheap", "cash", "gold.small", "gold.big"}));
    // The search walks the sorted list and returns the first match, so of the two gold packs the
    // one with 40 is found.
    EXPECT_EQ(catalog->FindProduct([](const Korv5StoreProduct& p) { return p.CurrencyAmount(CurrencyType::Gold) > 0; },
                                   false)
                  ->Identifier(),
              "gold.small");
}

TEST(IAPCatalogTest, EachProductIsOrderedByItsOwnPrice) {
    // A product known only by its price-point dollars (3) against one with a
    // store price (5): compared from either side, 3 comes first.
    Korv5StoreProduct dollarsOnly("d", Decimal::Parse("3"), "$ 3.00");
    Korv5StoreProduct priced(PricePoints::Parse("a.name = p\na.euro = 5\n").records.at(0));
    // Checked from both sides because a sort needs opposite signs for swapped arguments. Reading
    // one side's kind of price for both products could break that.
    EXPECT_LT(dollarsOnly.CompareTo(priced), 0);
    EXPECT_GT(priced.CompareTo(dollarsOnly), 0);
}

TEST(IAPCatalogTest, AppliesPackagedPricePointsOnlyWhenNewer) {
    Fixture f;
    f.packaged = "version = 4\n" + Block("a", "p.a", "1.99");
    // The catalogue is dropped at once. What counts is what it left in storage: the version and
    // the products.
    f.Make();
    EXPECT_EQ(f.storage.GetStorageDict("x").Contains("y"), false);
    EXPECT_EQ(f.storage.Get<std::int32_t>(IAPCatalog::DefaultPricePointsVersionKey, -1), 4);
    // Applying the text asks for one save. The count must still be 1 after the next start, which
    // applies nothing.
    EXPECT_EQ(f.saves, 1);

    // The version stays at 4 while the price changes, so a price of 2.99 below would show that the
    // text was applied again.
    f.packaged = "version = 4\n" + Block("a", "p.a", "2.99");
    auto same = f.Make();
    EXPECT_EQ(same->FindProduct("p.a")->Price(), Decimal::Parse("1.99")) << "the stored catalogue, not version 4 again";
    EXPECT_EQ(f.saves, 1);

    // 5 is greater than the stored 4, so this text replaces the stored prices and its version is
    // stored in turn.
    f.packaged = "version = 5\n" + Block("a", "p.a", "2.99");
    auto newer = f.Make();
    EXPECT_EQ(newer->FindProduct("p.a")->Price(), Decimal::Parse("2.99"));
    EXPECT_EQ(f.storage.Get<std::int32_t>(IAPCatalog::DefaultPricePointsVersionKey, -1), 5);
}

TEST(IAPCatalogTest, KeepsWhatItHadWhenThePackagedTextIsMissingOrRejected) {
    struct Case {
        std::optional<std::string> text;
        LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {std::nullopt, LogLevel::Error, "Unable to open TextAsset defaultpricepoints-android."},
        {std::string("version = 9\n"), LogLevel::Warning, "Invalid default pricepoints. - Not using them."},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.packaged = "version = 1\n" + Block("a", "p.a", "1.99");
        // The first start fills storage with p.a, which the second start has to fall back on.
        f.Make();
        f.packaged = c.text;
        // Created after the first start, so it holds the lines of the second one alone.
        LogCapture log;
        auto catalog = f.Make();
        EXPECT_TRUE(log.Contains(c.level, c.line)) << c.line;
        ASSERT_NE(catalog->FindProduct("p.a"), nullptr);
        EXPECT_TRUE(catalog->FindProduct("p.a")->Available());
    }
}

TEST(IAPCatalogTest, ServerPricePointsAreFetchedAtMostOnceADay) {
    Fixture f;
    f.packaged = "version = 1\n" + Block("a", "p.a", "1.99") + Block("b", "p.b", "2.99");
    auto catalog = f.Make();
    bool done = false;
    // The callback runs when the answer arrives, not when the request goes out, so done is still
    // false after this call.
    catalog->UpdatePricePoints([&] { done = true; });
    ASSERT_EQ(f.web.requests, 1) << "nothing cached yet";
    EXPECT_EQ(f.web.lastTimeout, 5);
    EXPECT_FALSE(done);
    // The server's text names p.a alone, which tests both the price change and what happens to the
    // missing p.b.
    f.web.Answer(true, "version = 2\n" + Block("a", "p.a", "0.99"));
    EXPECT_TRUE(done);
    EXPECT_EQ(catalog->FindProduct("p.a")->Price(), Decimal::Parse("0.99"));
    const auto b = catalog->FindProduct("p.b");
    ASSERT_NE(b, nullptr) << "a product the server leaves out stays in the list";
    EXPECT_FALSE(b->Available());
    // With true the list includes unavailable products, so p.b counts. With false it is left out.
    EXPECT_EQ(catalog->GetProducts(nullptr, true).size(), 2u);
    EXPECT_EQ(catalog->GetProducts(nullptr, false).size(), 1u);
    // The game version is stored together with the answer. The last case below relies on it:
    // prices cached under another version count as out of date.
    EXPECT_EQ(f.storage.Get<std::string>(IAPCatalog::GameVersionKey, std::string()), "3.6.0");

    struct Case {
        TimeSpan later;
        const char* version;
        bool fetched;
    };
    // The limit lies at 24 hours: 23 is still fresh and 25 is not. After 1 hour the time alone
    // would allow the cache, but the different version forces a request.
    const Case cases[] = {
        {TimeSpan::FromHours(23), "3.6.0", false},
        {TimeSpan::FromHours(25), "3.6.0", true},
        {TimeSpan::FromHours(1), "3.5.0", true},
    };
    // A copy is kept because the loop moves f.now, and each case must count its hours from the
    // same moment.
    const DateTime cachedAt = f.now;
    for (const Case& c : cases) {
        // Both cache keys are written afresh in each round. The loop leaves its requests
        // unanswered, so no answer alters them in between.
        f.storage.Set(IAPCatalog::GameVersionKey, c.version);
        f.storage.Set(IAPCatalog::CacheDateTimeKey, cachedAt);
        f.now = cachedAt + c.later;
        const int before = f.web.requests;
        // A new catalogue over the same storage, so the decision rests on the stored keys and not
        // on what an earlier object remembers.
        auto again = f.Make();
        again->UpdatePricePoints(nullptr);
        EXPECT_EQ(f.web.requests - before, c.fetched ? 1 : 0) << c.version;
    }
}

TEST(IAPCatalogTest, AFailedOrRejectedServerAnswerChangesNothing) {
    Fixture f;
    f.packaged = "version = 1\n" + Block("a", "p.a", "1.99");
    auto catalog = f.Make();
    LogCapture log;
    catalog->UpdatePricePoints(nullptr);
    // The transport failure carries both an error and a body, and the log line shows both.
    f.web.Answer(false, "busy", "HTTP/1.1 503");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Error downloading pricepoints. Error:\nHTTP/1.1 503\n\nResponse:\nbusy"));
    catalog->UpdatePricePoints(nullptr);
    // Here the transfer succeeds but the body holds no product, so it is the parser that turns it
    // down.
    f.web.Answer(true, "<html>");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid pricepoints received. - Not using them."));
    EXPECT_TRUE(catalog->FindProduct("p.a")->Available());
    // Without a cache time the next update sends a request again instead of waiting a day.
    EXPECT_FALSE(f.storage.Contains(IAPCatalog::CacheDateTimeKey)) << "the cache stays out of date";
}

TEST(IAPCatalogTest, ThePlatformStoresDataKeepsPricePointFields) {
    Fixture f;
    f.packaged = "version = 1\n" + Block("a", "p.a", "1.99", "a.gold_value = 40\n");
    auto catalog = f.Make();
    // The pointer is taken before the update, so the checks below show that holders of a product
    // see new store data without looking it up again.
    const auto product = catalog->FindProduct("p.a");
    PlatformProduct platform;
    platform.identifier = "p.a";
    platform.title = "Handful of gold";
    platform.currencyCode = "SEK";
    platform.formattedPrice = "22,00 kr";
    platform.price = Decimal::Parse("22");
    PlatformProduct stranger;
    stranger.identifier = "not.ours";
    // Platform data updates products that the price points already define and adds none, so the
    // unknown identifier leaves the list at one entry.
    catalog->UpdateProducts({platform, stranger});
    EXPECT_EQ(product->Title(), "Handful of gold") << "the same shared product changes in place";
    EXPECT_EQ(product->Price(), Decimal::Parse("22"));
    EXPECT_EQ(product->CurrencyCode(), "SEK");
    // The store's 22 SEK replaces the shown price, while the dollar amount from the price points
    // stays at 1.99.
    EXPECT_EQ(product->DollarPrice(), Decimal::Parse("1.99"));
    EXPECT_TRUE(product->Available());
    EXPECT_EQ(product->CurrencyAmount(CurrencyType::Gold), 40);
    EXPECT_EQ(catalog->FindProduct("not.ours"), nullptr);
    EXPECT_EQ(catalog->AllProducts().size(), 1u);
}

TEST(IAPCatalogTest, TheShippedPricePointsAreAccepted) {
    const PricePoints p = PricePoints::Parse(FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/defaultpricepoints-android.txt"));
    EXPECT_TRUE(p.IsAccepted());
    // A version that cannot be read gives -1, so this check also catches a damaged version line.
    EXPECT_GE(p.version, 1);
}

// A chest on sale costs half its normal price, with or without the bonus
// landmark chance, even for a player whose stored catalogue came from the
// shipped text before the sale prices were halved (version 2, each sale at
// its chest's full price): the shipped version is newer, so it replaces it.
TEST(IAPCatalogTest, AChestOnSaleCostsHalfItsPriceAlsoAfterAStoredFullPriceCatalogue) {
    const std::string shipped = FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/defaultpricepoints-android.txt");
    std::string before;
    {
        // The earlier text: version 2, and each sale line at the normal product's price.
        std::istringstream in(shipped);
        // Maps the group of a normal chest, the part before ".dollar", to its price as text.
        std::map<std::string, std::string> normalPrice;
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // A full pass gathers the normal prices first, so a sale line may stand before the chest
        // it belongs to.
        for (const std::string& line : lines)
            if (line.rfind("chest_", 0) == 0 && line.find("_sale") == std::string::npos &&
                line.find(".dollar = ") != std::string::npos)
                normalPrice[line.substr(0, line.find(".dollar"))] = line.substr(line.find(" = ") + 3);
        // Each line is taken by value, since it is rewritten here and the list keeps the original.
        for (std::string line : lines) {
            if (line.rfind("version = ", 0) == 0) line = "version = 2";
            // This position is reused below on the group name. That works because the group is the
            // start of the line, so an offset inside it is the same in both.
            const std::size_t sale = line.find("_sale");
            if (line.rfind("chest_", 0) == 0 && sale != std::string::npos &&
                (line.find(".dollar = ") != std::string::npos || line.find(".euro = ") != std::string::npos)) {
                const std::string group = line.substr(0, line.find('.'));
                // Cuts "_sale" out of the group to find the normal chest: a group named
                // chest_gold_sale would look up chest_gold.
                std::string normal = group;
                normal.erase(sale, std::string("_sale").size());
                // Keeps the key and the equals sign and swaps the value. A euro line receives the
                // dollar figure too, as the map is filled from dollar lines.
                line = line.substr(0, line.find(" = ") + 3) + normalPrice[normal];
            }
            before += line + "\n";
        }
    }
    Fixture f;
    f.packaged = before;
    // Stores the full-price catalogue. The second start below then has to replace it instead of
    // keeping it.
    f.Make();
    f.packaged = shipped;
    auto catalog = f.Make();
    // Returns the price of the first product with this chest and category. If none matches, the
    // empty result fails the assertion below before it is dereferenced.
    const auto price = [&](const std::string& chest, StoreProductCategory category) -> std::optional<Decimal> {
        for (const auto& p : catalog->AllProducts())
            if (p->GameProductName() == chest && p->Category() == category) return p->Price();
        return std::nullopt;
    };
    struct Pair {
        StoreProductCategory normal, sale;
    };
    // Three chests with two pairs each give six comparisons, each sale category held against its
    // own normal one.
    for (const char* chest : {"chest_silver", "chest_gold", "chest_platinum"})
        for (const Pair& pair : {Pair{StoreProductCategory::Chest, StoreProductCategory::ChestOTO},
                                 Pair{StoreProductCategory::ChestBonusLandmarkChance,
                                      StoreProductCategory::ChestSaleBonusLandmarkChance}}) {
            SCOPED_TRACE(std::string(chest) + " " + std::to_string(static_cast<int>(pair.sale)));
            const auto normal = price(chest, pair.normal), sale = price(chest, pair.sale);
            ASSERT_TRUE(normal && sale);
            EXPECT_LT(*sale, *normal) << "the sale shows a lower price than the struck-through one";
            // Half, rounded down to the cent's 9 as the store's prices are (6.99 -> 3.49).
            EXPECT_EQ(*sale, Decimal::Parse(chest == std::string("chest_silver")   ? "1.49"
                                            : chest == std::string("chest_gold") ? "3.49"
                                                                                 : "7.49"));
        }
}

}  // namespace
}  // namespace Korv
