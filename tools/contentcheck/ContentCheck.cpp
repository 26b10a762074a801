/*
 * Loads a data folder much as the game does and collects everything wrong with it as a list of
 * faults rather than stopping at the first. One Checker object does one run: the English texts and
 * the balancing are loaded first, and the balancing checks follow only when that load worked.
 * Layouts, world map and event schedule are checked either way. Two closing checks compare the
 * layouts with the balancing, so they rely on what earlier checks stored in the shared members.
 */
#include "ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string_view>

#include "island/BuildingProperties.h"
#include "chests/FreeKeysRewarderProperties.h"
#include "chests/KeyDealsProperties.h"
#include "chests/TreasureChestContent2Properties.h"
#include "chests/TreasureChestContent3Properties.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "liveops/WeeklyChallengeQuestProperties.h"
#include "liveops/WeeklyChallengesEventProperties.h"
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"
#include "liveops/WeeklyChallengesEventWeekBuildingProperties.h"
#include "liveops/WeeklyChallengesEventWeekCurrencyProperties.h"
#include "minigames/DailyRewardStreakProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/FishingEventProperties.h"
#include "minigames/FishingMinigameProperties.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "minigames/WheelOfFortuneStreakProperties.h"
#include "content/localization/Localization.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "worldmap/WorldMapLayout.h"
#include "content/properties/Properties.h"
#include "core/EnumExtensions.h"
#include "core/EnumNames.h"
#include "core/InvariantNumber.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "liveops/BuildingPackLiveOpsEvent.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "minigames/PresentsEventProperties.h"
#include "core/Log.h"
#include "economy/money/Currency.h"
#include "island/types/IslandExtensions.h"
#include "island/IslandSetupLoader.h"
#include "island/IslandViewTemplates.h"
#include "island/IsometricGridView.h"
#include "island/types/RoadType.h"
#include "island/types/SurfaceType.h"
#include "island/BuildingProperties.h"
#include "economy/GameStateProperties.h"
#include "economy/ProfitMultiplierProperties.h"
#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "island/ExpansionCostProperties.h"
#include "island/RoadProperties.h"
#include "island/SceneryProperties.h"
#include "island/WalkerProperties.h"
#include "worldmap/AirshipPlatformProperties.h"
#include "worldmap/IslandConnectionGraphProperties.h"
#include "island/IslandProperties.h"
#include "island/types/SpecialBuildingType.h"
#include "backend/DeepLinkRewardProperties.h"
#include "backend/GiftCodeProperties.h"
#include "quests/DailyQuestsManager.h"
#include "quests/QuestTypeTable.h"
#include "quests/types/QuestType.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/StoreProductGrant.h"
#include "shop/types/PricePoints.h"

namespace Korv::ContentCheck {

// A fault without a key concerns the whole file and reads "file: message"; with a key it reads
// "file: key: message".
std::string Fault::Text() const {
    return key.empty() ? file + ": " + message : file + ": " + key + ": " + message;
}

namespace {

constexpr std::string_view BalancingFile = Properties::PropertiesFileName;
// Cells along one side of an expansion block. Dividing a cell index by it gives the block: cell 17
// lies in block 2, which covers cells 16 to 23.
constexpr int ExpansionBlockSize = 8;

// The balancing types of the building kinds and the lists each reads per level.
struct KindLists {
    std::string_view type;
    std::vector<std::string_view> perLevel;  // one entry per level: MaximumLevel + 1
};
// Besides driving the list checks, this table decides what counts as a building kind for chest
// contents, walkers and deep-link rewards. A building type left out here would have its lists
// unchecked and its names rejected in those places.
const std::vector<KindLists>& BuildingKinds() {
    static const std::vector<KindLists> kinds = {
        {"residential", {"people"}},
        {"commercial", {"profitPerLevel", "jobs"}},
        {"community", {"happiness"}},
        {"decoration", {"happiness"}},
        {"landmark", {"boostPercentage", "boostTiles"}},
    };
    return kinds;
}
// Lists with one entry per upgrade: MaximumLevel entries, MaximumLevel being
// the length of "upgradeCash".
constexpr std::string_view UpgradeLists[] = {"upgradeInstantGold", "upgradeDurationSeconds", "rewardSilverKeys",
                                             "rewardGoldKeys"};

// The special buildings a layout names and the balancing entry each stands for.
const std::map<SpecialBuildingType, std::string_view>& SpecialBuildingBaseKeys() {
    // A special building in a layout whose type has no row here is reported by CheckLayout, so a
    // new type needs a row before a layout can use it.
    static const std::map<SpecialBuildingType, std::string_view> keys = {
        {SpecialBuildingType::AirshipPlatformLand, BalancingKeys::AirshipLandPlatformPropertiesBaseKey},
        {SpecialBuildingType::CurrenciesTrader, BalancingKeys::CurrenciesTraderBuildingPropertiesBaseKey},
    };
    return keys;
}

// The balancing key a log line of the properties reader names, if any.
std::string KeyOfMessage(const std::string& message) {
    // The patterns are tried from top to bottom and the first match wins. Each has exactly one
    // group, which holds the key, so a message containing "base key 'foo'" yields foo. Being
    // static, they are compiled once and not for each log entry.
    static const std::regex patterns[] = {
        std::regex(R"(with key (\S+) does not exist)"),
        std::regex(R"(property '([^ ']+) =)"),
        std::regex(R"(base key '([^']+)')"),
        std::regex(R"(Unknown type: (\S+) =)"),
    };
    std::smatch match;
    for (const auto& pattern : patterns) {
        if (std::regex_search(message, match, pattern)) return match[1].str();
    }
    // An empty result makes the caller report the message against the balancing file as a whole.
    return "";
}

// Holds the state of a single run. The checks append to the fault list and some fill members that
// later checks read, so the order in Run matters, and Run hands the fault list away at its end.
class Checker {
public:
    explicit Checker(std::string folder) : _folder(std::move(folder)) {}

    // The contents popups' pictures name building kinds; an empty value
    // leaves a picture out, a missing one falls back to a name of another
    // catalogue.
    // The packaged price points, read as the store reads them: the shop's
    // four packs per currency in each of its four categories, and every
    // product the game looks up by its game product name.
    void CheckPricePoints() {
        // Three early returns guard what follows: without the file or an accepted parse there are
        // no products to judge, and the later checks would only repeat the same fault many times
        // over.
        const std::string file = "defaultpricepoints-android.txt";
        const std::string path = FileSystem::Join(_folder, file);
        if (!FileSystem::Exists(path)) {
            Add(file, "", "the store's price points are missing");
            return;
        }
        const PricePoints parsed = PricePoints::Parse(FileSystem::ReadFile(path));
        if (!parsed.IsAccepted()) {
            Add(file, "", "the store would reject these price points (its first product needs a name, a price and "
                          "properties)");
            return;
        }
        // A negative version stands for no version. This is reported without stopping, because the
        // products themselves can still be checked.
        if (parsed.version < 0) Add(file, "version", "no version: the store would never apply the file");
        std::vector<Korv5StoreProduct> products;
        // One product is built per record, in file order, available or not; each check below
        // decides for itself whether unavailable products count.
        for (const StorageDictionary& record : parsed.records) products.emplace_back(record);
        const std::pair<StoreProductCategory, const char*> categories[] = {
            {StoreProductCategory::Shop, "shop"},
            {StoreProductCategory::ShopSale, "shopSale"},
            {StoreProductCategory::ShopBonusKeys, "shopBonusKeys"},
            {StoreProductCategory::ShopSaleBonusKeys, "shopSaleBonusKeys"},
        };
        // Two currencies in four categories give eight counts. A pack holding both gold and cash
        // counts once for each currency, and an unavailable one counts for neither.
        for (CurrencyType currency : {CurrencyType::Gold, CurrencyType::Cash}) {
            for (const auto& [category, name] : categories) {
                int count = 0;
                for (const auto& p : products)
                    if (p.Available() && p.Category() == category && p.CurrencyAmount(currency) > 0) ++count;
                // Both too few and too many are faults: three available gold packs in a category
                // are reported just as five are.
                if (count != 4)
                    Add(file, name,
                        ToCurrencyString(currency) + " has " + std::to_string(count) + " packs; the shop needs exactly 4");
            }
        }
        CheckPackLadders(file, products);
        // The raw text is read again here because a line the parser dropped leaves no trace in the
        // products.
        CheckPriceLines(file, FileSystem::ReadFile(path));
        // The names under which chests are sold, gathered once so that each chest product below
        // needs only a lookup.
        std::set<std::string> chests;
        for (const auto& chest : _properties->Fixed<Slots::TreasureChestManagerProperties>()->TreasureChestProperties())
            chests.insert(chest->IAPGameProductName());
        // Only the price test spares unavailable products. The category, currency and title tests
        // run on every record, so a product that is switched off must still be well formed.
        for (const auto& p : products) {
            if (p.Available() && (p.DollarPrice() <= Decimal::Zero || p.EuroPrice() <= Decimal::Zero))
                Add(file, p.Identifier(), "an available product needs a dollar and a euro price above 0");
            const bool chest = p.Category() == StoreProductCategory::Chest || p.Category() == StoreProductCategory::ChestOTO ||
                               p.Category() == StoreProductCategory::ChestBonusLandmarkChance ||
                               p.Category() == StoreProductCategory::ChestSaleBonusLandmarkChance;
            // Ties a chest product to the balancing in one direction: the product must name a
            // chest. The opposite direction, that each chest has a product, is covered by the
            // wanted list at the end.
            if (chest && !chests.count(p.GameProductName()))
                Add(file, p.Identifier(), "its game_product_name '" + p.GameProductName() + "' is no chest's iap name");
            const bool shop = p.Category() == StoreProductCategory::Shop || p.Category() == StoreProductCategory::ShopSale ||
                              p.Category() == StoreProductCategory::ShopBonusKeys ||
                              p.Category() == StoreProductCategory::ShopSaleBonusKeys;
            if (shop && p.Currencies().empty()) Add(file, p.Identifier(), "a shop pack without currencies grants nothing");
            const bool keys = p.Category() == StoreProductCategory::ShopBonusKeys ||
                              p.Category() == StoreProductCategory::ShopSaleBonusKeys;
            // The sale and non-sale bonus-keys categories are also among the shop categories
            // above, so such a pack must hold diamond keys in addition to passing the test for
            // currencies.
            if (keys && p.CurrencyAmount(CurrencyType::DiamondKey) <= 0)
                Add(file, p.Identifier(), "a bonus-keys pack without diamond keys");
            if (p.Category() == StoreProductCategory::Unknown) Add(file, p.Identifier(), "no known game_category");
            // The payment sheet names a product in the player's language by its
            // title key, else by what it grants.
            const std::string* titleKey = p.CustomProperties().Find(std::string(StoreProductTitleKeyProperty));
            // A title key that is present must resolve, even when the product also grants
            // currencies that could name it.
            if (titleKey && _english.count(*titleKey) == 0 && _english.count(*titleKey + "$n") == 0)
                Add(file, p.Identifier(), "the text key '" + *titleKey + "' has no English text");
            // Reached by products without a title key: at least one currency or a crane count
            // above 0 is then needed to give them a name.
            if (!titleKey && p.Currencies().empty() && p.CraneCount() <= 0)
                Add(file, p.Identifier(),
                    std::string("neither a ") + StoreProductTitleKeyProperty +
                        " nor currencies or cranes: the payment sheet would show the store's English title");
        }
        // Names that must be on sale. The fixed entries come first, and the loop below adds one
        // per chest.
        std::vector<std::pair<std::string, StoreProductCategory>> wanted = {
            {"vip_monthly", StoreProductCategory::VIP},
            {"vip_yearly", StoreProductCategory::VIP},
            {"30d_temporary_gold_subscription", StoreProductCategory::TemporaryGoldSubscription},
            {"crane_buy_2", StoreProductCategory::CraneBuy},
        };
        // A chest whose name is empty or "unknown" asks for no product and is passed over.
        for (const auto& chest : _properties->Fixed<Slots::TreasureChestManagerProperties>()->TreasureChestProperties())
            if (!chest->IAPGameProductName().empty() && chest->IAPGameProductName() != "unknown") wanted.push_back({chest->IAPGameProductName(), StoreProductCategory::Chest});
        for (const auto& [name, category] : wanted) {
            // Availability, name and category must all fit on the same product. A product called
            // vip_monthly filed under CraneBuy does not satisfy the VIP entry.
            const bool found = std::any_of(products.begin(), products.end(), [&](const Korv5StoreProduct& p) {
                return p.Available() && p.GameProductName() == name && p.Category() == category;
            });
            if (!found) Add(file, name, "no available product of this game product name and its category");
        }
    }

    // The shop pairs the four categories' packs of a currency by their place
    // in price order: each category's amounts rise with the price, and a
    // sale or bonus-keys pack holds no less than the pack it stands in for.
    void CheckPackLadders(const std::string& file, const std::vector<Korv5StoreProduct>& products) {
        // The order matters: the positions 0 to 3 index the ladders below, and the pairs further
        // down refer to them by number.
        const StoreProductCategory categories[] = {StoreProductCategory::Shop, StoreProductCategory::ShopSale,
                                                   StoreProductCategory::ShopBonusKeys,
                                                   StoreProductCategory::ShopSaleBonusKeys};
        for (CurrencyType currency : {CurrencyType::Gold, CurrencyType::Cash}) {
            // The ladders hold pointers into the caller's vector, which stays unchanged while they
            // are in use. They start empty for each currency, so gold and cash never mix.
            std::vector<const Korv5StoreProduct*> ladders[4];
            for (int c = 0; c < 4; ++c) {
                for (const auto& p : products)
                    if (p.Available() && p.Category() == categories[c] && p.CurrencyAmount(currency) > 0)
                        ladders[c].push_back(&p);
                // Products that compare equal keep their file order, so the same file always gives
                // the same ladder and the same faults.
                std::stable_sort(ladders[c].begin(), ladders[c].end(),
                                 [](const Korv5StoreProduct* a, const Korv5StoreProduct* b) { return a->CompareTo(*b) < 0; });
                // Starts at 1 because each pack is compared with its cheaper neighbour; a ladder
                // of none or one passes. With amounts 100, 250, 250 the third pack is reported,
                // since equal amounts count as a fault too.
                for (std::size_t i = 1; i < ladders[c].size(); ++i)
                    if (ladders[c][i]->CurrencyAmount(currency) <= ladders[c][i - 1]->CurrencyAmount(currency))
                        Add(file, ladders[c][i]->Identifier(),
                            "holds no more " + ToCurrencyString(currency) + " than the cheaper " +
                                ladders[c][i - 1]->Identifier());
            }
            // sale against normal, bonus against normal, sale bonus against sale
            const std::pair<int, int> pairs[] = {{1, 0}, {2, 0}, {3, 1}};
            // Packs are matched by rank and only as far as both ladders reach, so a short ladder
            // is not read past its end; CheckPricePoints reports a wrong pack count itself. With a
            // base of 100, 300 and a sale of 150, 280, the second sale pack is reported. Equal
            // amounts pass.
            for (const auto& [pack, base] : pairs)
                for (std::size_t i = 0; i < std::min(ladders[pack].size(), ladders[base].size()); ++i)
                    if (ladders[pack][i]->CurrencyAmount(currency) < ladders[base][i]->CurrencyAmount(currency))
                        Add(file, ladders[pack][i]->Identifier(),
                            "holds less " + ToCurrencyString(currency) + " than " + ladders[base][i]->Identifier() +
                                ", the pack it stands in for");
        }
    }

    // A price line the store cannot read is dropped without a word; name it.
    void CheckPriceLines(const std::string& file, const std::string& text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // The last line may lack a line break. It then runs to the end of the text, and start
            // moves beyond the size, which ends the loop.
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            const auto eq = line.find('=');
            // Lines without an equals sign, and keys without a dot further down, are no product
            // fields and are passed over silently.
            if (eq == std::string::npos) continue;
            const std::string key(EnumExtensions::Detail::Trim(std::string_view(line).substr(0, eq)));
            const std::string value(EnumExtensions::Detail::Trim(std::string_view(line).substr(eq + 1)));
            // The field is what follows the last dot, so product names may contain dots
            // themselves: "a.b.dollar" gives the field "dollar". Only the two price fields are
            // tested.
            const auto dot = key.rfind('.');
            if (dot == std::string::npos) continue;
            const std::string field = key.substr(dot + 1);
            if ((field == "dollar" || field == "euro") && !Decimal::TryParse(value))
                Add(file, key, "'" + value + "' is not a price");
        }
    }

    void CheckChestContents() {
        // Gathers the base keys of all five building types into one set, because the contents may
        // name a building of any of them.
        std::set<std::string> buildings;
        for (const KindLists& kind : BuildingKinds()) {
            for (const std::string& baseKey : OfType(kind.type)) buildings.insert(baseKey);
        }
        using C2 = TreasureChestContent2Properties;
        using C3 = TreasureChestContent3Properties;
        const std::string c2(BalancingKeys::TreasureChestContent2PropertiesBaseKey);
        const std::string c3(BalancingKeys::TreasureChestContent3PropertiesBaseKey);
        // Pairs each entry with the base key it belongs to. The pointers refer to the two strings
        // just above, which live as long as this list.
        const std::pair<const std::string*, const char*> keys[] = {
            {&c2, C2::VisibleLandmark1Key},     {&c2, C2::VisibleLandmark2Key},     {&c2, C2::VisibleLandmark3Key},
            {&c3, C3::BannerLandmark1Key},      {&c3, C3::BannerLandmark2Key},      {&c3, C3::BannerLandmark3Key},
            {&c3, C3::CashBuildingItemKey},     {&c3, C3::GoldBuildingItemKey},     {&c3, C3::LandmarkBuildingItemKey},
            {&c3, C3::BonusLandmarkItemKey}};
        for (const auto& [base, key] : keys) {
            // A missing key and an empty value are different cases: the first is a fault, the
            // second passes the name test below.
            if (!Has(*base, key)) {
                AddBalancing(FullKey(*base, key), "missing: it would name a building this catalogue lacks");
                continue;
            }
            const std::string name = Text(*base, key);
            if (!name.empty() && !buildings.count(name))
                AddBalancing(FullKey(*base, key), "'" + name + "' is not a building kind");
        }
    }

    std::vector<Fault> Run() {
        // Texts come first because the balancing and price point checks look names up in the
        // English table. If the texts cannot be found, the table stays empty and the text keys
        // looked up later are reported as well.
        LoadTexts();
        // The checks in this block dereference the loaded properties, which are null when the load
        // fails, so none of them may move out of it.
        if (LoadBalancing()) {
            CheckLevels();
            // Also records the surface each building kind needs, which CheckSurfacesOfKinds reads
            // at the end of the run.
            CheckBuildingKinds();
            CheckRoads();
            CheckExpansionCosts();
            CheckMultipliers();
            CheckIslandsAndConnections();
            CheckWalkers();
            CheckDeepLinkRewards();
            CheckGiftCodes();
            CheckQuests();
            CheckChests();
            CheckKeyDealsAndFreeKeys();
            CheckDailyRewards();
            CheckWeeklyChallenges();
            CheckSaleBalancing();
            CheckChestContents();
            CheckWheelOfFortune();
            CheckFishing();
            CheckPricePoints();
        }
        // Runs without balancing too, and then leaves out what needs it. The layouts it keeps are
        // the input of the two surface checks below, so it must come before them.
        CheckLayouts();
        CheckWorldMapLayout();
        CheckLiveOpsSchedule();
        // Tested again because these checks need both the balancing and the layouts, and the
        // layouts were not there during the first block.
        if (_properties) {
            CheckSurfacesOfKinds();
            CheckSceneryPerSurface();
        }
        // Moves the list out of the member, so the object holds no results afterwards and is not
        // meant for a second run.
        return std::move(_faults);
    }

private:
    void Add(std::string file, std::string key, std::string message) {
        _faults.push_back({std::move(file), std::move(key), std::move(message)});
    }
    void AddBalancing(std::string key, std::string message) {
        Add(std::string(BalancingFile), std::move(key), std::move(message));
    }

    // Valid only after a successful load, since it dereferences the properties. Code that also
    // runs without balancing has to test the pointer first.
    const PropertiesDictionary& Dict() const { return _properties->PropsDict(); }
    bool Has(const std::string& baseKey, std::string_view key) const { return Dict().HasKey(baseKey, key); }
    static std::string FullKey(const std::string& baseKey, std::string_view key) {
        return PropertiesDictionary::CombineKeys(baseKey, key);
    }
    // A list of numbers, or nullopt when the key is absent or does not parse
    // (a parse failure is already reported by the load).
    std::optional<std::vector<std::int64_t>> Numbers(const std::string& baseKey, std::string_view key) const {
        std::vector<std::int64_t> values;
        if (!Dict().TryGetValue(baseKey, key, values)) return std::nullopt;
        return values;
    }
    // Gives an empty string both for an absent key and for an empty value. Callers that must tell
    // the two apart ask Has first.
    std::string Text(const std::string& baseKey, std::string_view key) const {
        return Has(baseKey, key) ? std::string(Dict().GetValue(baseKey, key)) : std::string();
    }
    std::vector<std::string> OfType(std::string_view type) const {
        return Dict().GetBaseKeysByKeyValue(Properties::TypeKey, type);
    }

    void LoadTexts() {
        const std::string path = FileSystem::Join(_folder, "Localization/English");
        if (!FileSystem::IsFile(path)) {
            // Reported once for the whole file; the run goes on with an empty table.
            Add("Localization/English", "", "the English texts are missing");
            return;
        }
        Translation::Localization::ParseTranslations(FileSystem::ReadFile(path), "English", _english);
    }
    void NeedText(const std::string& baseKey, std::string_view key) {
        const std::string text = Text(baseKey, key);
        if (text.empty()) return;  // a missing key is the load's fault
        // A text may be stored under its plain key or under the key with "$n" added, and either
        // one is enough: a value of "house" is satisfied by "house" or by "house$n".
        if (_english.count(text) == 0 && _english.count(text + "$n") == 0) {
            AddBalancing(FullKey(baseKey, key), "the text key '" + text + "' has no English text");
        }
    }

    // The file loads as the game loads it, and every balancing object builds
    // without an error or a warning.
    bool LoadBalancing() {
        const std::string path = FileSystem::Join(_folder, BalancingFile);
        if (!FileSystem::IsFile(path)) {
            AddBalancing("", "the balancing file is missing");
            return false;
        }
        // Must exist before the parsing starts, because the messages logged while reading and
        // building are what the loop at the end turns into faults.
        LogCapture log;
        try {
            auto dict = CombinedPropertiesDictionary::CreateFromText(
                FileSystem::ReadFile(path), std::make_unique<PropertiesDictionary>(PropertiesTable{}));
            _properties = std::make_unique<Properties>(std::move(dict));
            // Asking for the properties of each typed entry makes the reader build the object, and
            // its complaints land in the capture. Entries without a type have no object to build
            // and are left out.
            for (const std::string& baseKey : _properties->PropsDict().BaseKeys()) {
                if (Has(baseKey, Properties::TypeKey)) _properties->GetProperties<BaseProperties>(baseKey);
            }
        } catch (const std::exception& error) {
            AddBalancing("", std::string("cannot be read: ") + error.what());
            // The object may exist already when the exception arrives. Resetting it keeps the rule
            // that a null pointer means no usable balancing, which Run and the layout and schedule
            // checks rely on.
            _properties.reset();
            return false;
        }
        for (const LogEntry& entry : log.Entries()) {
            // Everything above Info becomes a fault, warnings included. Such faults do not make
            // the load fail: the method still returns true, so the detailed checks run on the same
            // data.
            if (entry.level == LogLevel::Info) continue;
            AddBalancing(KeyOfMessage(entry.message), entry.message);
        }
        return true;
    }

    // Quests: known kinds with a statistic, a real building, targets the
    // factory can make, a reward per target, ladders with a first rung, and
    // day groups of quests that exist and can be made.
    std::optional<QuestType> QuestKind(const std::string& baseKey) {
        // An empty result means that the kind is unusable, but not that a fault was added here:
        // absent and unparsable values are left to the load, which reports them already.
        const std::string text = Text(baseKey, "questType");
        if (text.empty()) return std::nullopt;  // a missing key is the load's fault
        const auto type = EnumNames<QuestType>::Parse(text);
        if (!type) return std::nullopt;  // an unparsable value is the load's fault
        // A name can be a valid enum value and still have no row in the quest type table; this is
        // the case that is reported here.
        if (!FindQuestType(*type)) {
            AddBalancing(FullKey(baseKey, "questType"), "'" + text + "' is no quest kind a quest can follow");
            return std::nullopt;
        }
        // Only this kind depends on a building, so only here must buildingName match one. An
        // absent name reads as empty and is reported too. The kind is still returned, as it is
        // itself valid.
        if (*type == QuestType::BuildSpecificBuilding) {
            const std::string building = Text(baseKey, "buildingName");
            const auto& all = _properties->Fixed<Slots::AllBuildingProperties>();
            const bool found = std::any_of(all.begin(), all.end(), [&](const auto& b) { return b && b->BaseKey() == building; });
            if (!found) AddBalancing(FullKey(baseKey, "buildingName"), "'" + building + "' is not a building");
        }
        return type;
    }
    void CheckSingleQuest(const std::string& baseKey) {
        // The result may be empty. The list checks still run then, with the kind treated as one
        // that does not accept fractions.
        const auto type = QuestKind(baseKey);
        std::vector<float> targets;
        std::vector<Currency> rewards;
        // Both lists must be readable, or their lengths could not be compared. If either is not,
        // the quest is left to the faults of the load.
        if (!Dict().TryGetValue(baseKey, "randomTargets", targets) || !Dict().TryGetValue(baseKey, "randomRewards", rewards))
            return;
        if (targets.empty()) AddBalancing(FullKey(baseKey, "randomTargets"), "is empty: the quest is never made");
        // Targets and rewards belong together by position, so three targets with two rewards are
        // reported.
        if (rewards.size() != targets.size())
            AddBalancing(FullKey(baseKey, "randomRewards"), "has " + std::to_string(rewards.size()) +
                                                              " entries; randomTargets has " +
                                                              std::to_string(targets.size()));
        // These two kinds may give a target as a fraction; for all other kinds a value between 0
        // and 1 is a fault.
        const bool percentileKind = type && (*type == QuestType::Population || *type == QuestType::Employees);
        for (float t : targets) {
            const bool percentile = t > 0.0f && t < 1.0f;
            // 0.5 passes for Population and fails for other kinds; 25 passes for all; 0 and -3
            // fail for all, as they are neither fractions nor at least 1. Exactly 1 counts as an
            // amount, not as a fraction. The finite test is needed because NaN makes every
            // comparison false and would slip through the others.
            if (!std::isfinite(t) || t > 1e15f || (percentile && !percentileKind) || (!percentile && t < 1.0f)) {
                AddBalancing(FullKey(baseKey, "randomTargets"),
                             "target " + std::to_string(t) +
                                 " must be a whole amount of at least 1, or a fraction for Population or Employees");
            }
        }
    }
    void CheckQuests() {
        // Maps the name a group uses for a quest to its kind. The kind may be empty when it does
        // not parse; the quest still counts as existing.
        std::map<std::string, std::optional<QuestType>> daily;
        for (const std::string& baseKey : OfType("dailyQuest")) {
            CheckSingleQuest(baseKey);
            // Groups refer to a quest by its identifier, and by its base key when it has none.
            const std::string id = Has(baseKey, "identifier") ? Text(baseKey, "identifier") : baseKey;
            // Parsed directly rather than through QuestKind, which CheckSingleQuest has called
            // already and which would add its faults a second time.
            daily[id] = EnumNames<QuestType>::Parse(Text(baseKey, "questType"));
        }
        const std::string all = "allDailyQuestsQuest";
        // An empty parse result also differs from the expected kind, so an unreadable value is
        // reported here as well.
        if (EnumNames<QuestType>::Parse(Text(all, "questType")) != QuestType::AllDailyQuests)
            AddBalancing(FullKey(all, "questType"), "must be AllDailyQuests");
        if (auto targets = Numbers(all, "randomTargets")) {
            for (std::int64_t t : *targets) {
                // The quest counts finished daily quests, so a target above the daily maximum
                // could never be met. A target equal to the maximum passes.
                if (t > DailyQuestsManager::MaxDailyQuests)
                    AddBalancing(FullKey(all, "randomTargets"), "target " + std::to_string(t) +
                                                                   " cannot be reached: a day has at most " +
                                                                   std::to_string(DailyQuestsManager::MaxDailyQuests) +
                                                                   " daily quests");
            }
        }
        CheckSingleQuest("fishingQuest");
        for (const std::string& baseKey : OfType("ongoingQuest")) {
            QuestKind(baseKey);
            const auto targets = Numbers(baseKey, "predefinedTargets");
            // Only a list that is present and empty is reported here; an absent or unreadable one
            // gives no value and is left to the load.
            if (targets && targets->empty()) AddBalancing(FullKey(baseKey, "predefinedTargets"), "a ladder needs a first rung");
            std::vector<Currency> rewards;
            // A valid automatic reward can stand in for an empty reward list, so the list is a
            // fault only when neither is there.
            const bool autoReward = Currency::Parse(Text(baseKey, "autoGeneratedReward")).IsValid();
            if (Dict().TryGetValue(baseKey, "predefinedRewards", rewards) && rewards.empty() && !autoReward)
                AddBalancing(FullKey(baseKey, "predefinedRewards"), "a ladder needs a reward for its first rung");
        }
        const auto groups = OfType("questGroup");
        if (groups.empty()) AddBalancing("", "there is no questGroup: no day has daily quests");
        // Each group is judged alone: unknown ids are named one by one, then the number of usable
        // quests is compared with what a day needs.
        for (const std::string& baseKey : groups) {
            std::vector<std::string> ids;
            if (!Dict().TryGetValue(baseKey, "identifiers", ids)) continue;
            int makeable = 0;
            for (const std::string& id : ids) {
                const auto found = daily.find(id);
                if (found == daily.end()) {
                    // A quest that spends diamond keys exists but cannot be counted on while
                    // diamond keys are off. Of four known ids with one of that kind, three count.
                    // An unknown id does not count either.
                    AddBalancing(FullKey(baseKey, "identifiers"), "'" + id + "' is no daily quest");
                } else if (found->second != QuestType::SpendDiamondKeys) {
                    ++makeable;
                }
            }
            if (makeable < DailyQuestsManager::MaxDailyQuests)
                AddBalancing(FullKey(baseKey, "identifiers"),
                             "names " + std::to_string(makeable) + " daily quests that can be made with diamond keys off; a day needs " +
                                 std::to_string(DailyQuestsManager::MaxDailyQuests));
        }
        // The sentence of every kind in English.
        for (const QuestTypeRow& row : QuestTypeTable()) {
            const std::string key = row.descriptionKey;
            // Three spellings are accepted: the key itself, the key with "$n" added, and, for a
            // key that already ends in "$n", the key without it. The size test keeps a key made of
            // the suffix alone from being cut down to an empty name.
            const bool found = _english.count(key) != 0 || _english.count(key + "$n") != 0 ||
                               (key.size() > 2 && key.ends_with("$n") && _english.count(key.substr(0, key.size() - 2) + "$n"));
            if (!found) Add("Localization/English", key, "the quest sentence of " + EnumNames<QuestType>::Name(row.type) + " is missing");
        }
    }

    // Level 1 is reached at 0 XP and every later level needs more.
    void CheckLevels() {
        const auto levels = OfType(BalancingKeys::LevelPropertiesTypeKey);
        if (levels.empty()) {
            AddBalancing("", "there is no level table (no entry of type level)");
            return;
        }
        // Holds the last XP value that could be read. The first level is judged by its own rule,
        // so the start value is not compared with anything while the first entry is readable.
        std::int64_t previous = -1;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            std::int64_t xp = 0;
            // An unreadable entry is passed over and leaves the previous value alone, so the next
            // level is compared with the last readable one.
            if (!Dict().TryGetValue(levels[i], "xpNeeded", xp)) continue;
            if (i == 0 && xp != 0) {
                AddBalancing(FullKey(levels[i], "xpNeeded"),
                             "the first level is level 1 and must need 0 XP, not " + std::to_string(xp));
            } else if (i > 0 && xp <= previous) {
                AddBalancing(FullKey(levels[i], "xpNeeded"), "level " + std::to_string(i + 1) + " needs " +
                                                                 std::to_string(xp) + " XP, not more than level " +
                                                                 std::to_string(i) + " (" + std::to_string(previous) +
                                                                 ")");
            }
            // Moves on even after a fault, so each level is compared with its neighbour and one
            // bad value does not condemn the rest. With 0, 100, 40, 60 only the third entry is
            // reported, because 60 is above 40.
            previous = xp;
        }
    }


    // The four chest kinds, each paid one with a positive key price; known
    // reward kinds, chances as fractions, bounds in order; a conversion
    // value for each currency a chest can hold; catalogue buildings for each
    // building a chest must give.
    void CheckChests() {
        // The names a chest's lists may use. They are matched as plain text, so the spelling and
        // the case must be exact.
        static const std::set<std::string> kinds{"BuildingCash", "BuildingGold", "Landmark", "LevelUp", "Crane",
                                                 "SilverKey", "GoldKey", "DiamondKey", "Gold", "Cash", "Token",
                                                 "Present", "Ticket"};
        const auto& manager = *_properties->Fixed<Slots::TreasureChestManagerProperties>();
        std::set<TreasureChestType> seen;
        const auto& all = _properties->Fixed<Slots::AllBuildingProperties>();
        // Counts the catalogue buildings that pass the given test. The totals below are the supply
        // against which each chest's demand is measured.
        auto count = [&](auto&& keep) {
            return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& b) { return keep(*b); }));
        };
        // Landmarks are left out explicitly, and a building without a silver key price does not
        // count, so the result can be smaller than the number of common buildings.
        const int commons = count([](const BuildingProperties& b) {
            return b.BuildingType() != BuildingType::Landmark && b.BuildingRarity() == BuildingRarity::Common &&
                   b.SilverKeysConstructionCost() > 0;
        });
        // Rare as the generators pick them (landmarks have a rarity of their own).
        const int rares = count([](const BuildingProperties& b) {
            return b.BuildingRarity() == BuildingRarity::Rare && b.GoldKeysConstructionCost() > 0;
        });
        const int landmarks = static_cast<int>(_properties->Fixed<Slots::AllLandmarkBuildings>().size());
        for (const auto& chest : manager.TreasureChestProperties()) {
            const std::string& base = chest->BaseKey();
            // The insert does two jobs: it reveals a second chest of the same kind and records
            // which kinds exist for the loop at the end of the method.
            if (!seen.insert(chest->TreasureChestType()).second)
                AddBalancing(base, "a second chest of kind " + EnumNames<TreasureChestType>::Name(chest->TreasureChestType()));
            // A chest of the Wooden kind may have no price. The others need a valid cost above 0
            // in one of the three key currencies, so a price in gold or cash is a fault.
            const bool paid = chest->TreasureChestType() != TreasureChestType::Wooden;
            if (paid && (!chest->Cost().IsValid() || chest->Cost().Value <= 0 ||
                         !(chest->Cost().IsMatchingName("SilverKey") || chest->Cost().IsMatchingName("GoldKey") ||
                           chest->Cost().IsMatchingName("DiamondKey"))))
                AddBalancing(FullKey(base, "cost"), "a paid chest needs a key price above 0");
            // Captures the base key of the current chest, so one test serves all the lists below
            // and still names the entry and the key at fault.
            auto known = [&](std::string_view key, const std::string& kind) {
                if (!kinds.count(kind)) AddBalancing(FullKey(base, key), "'" + kind + "' is no reward kind");
            };
            for (const auto& k : chest->Contains()) known("contains", k);
            for (const auto& k : chest->FallbackCurrencies()) known("fallbackCurrencies", k);
            for (const auto& [k, v] : chest->ContainsChances()) {
                known("containsChance", k);
                // Chances are fractions: 0.25 is a quarter, and 25 is reported. Both 0 and 1 are
                // allowed.
                if (v < 0.0f || v > 1.0f) AddBalancing(FullKey(base, "containsChance"), "the chance of '" + k + "' is not within 0..1");
            }
            for (const auto& [k, v] : chest->GuaranteedBuildings()) {
                known("guaranteedBuildings", k);
                if (v < 0) AddBalancing(FullKey(base, "guaranteedBuildings"), "a negative count for '" + k + "'");
            }
            for (const auto& o : chest->VisibleOdds()) {
                known("visibleOdds", o.Key());
                if (o.Odds() < 0.0f || o.Odds() > 1.0f)
                    AddBalancing(FullKey(base, "visibleOdds"), "the odds of '" + o.Key() + "' are not within 0..1");
            }
            if (chest->BonusLandmarkChance() < 0.0f || chest->BonusLandmarkChance() > 1.0f)
                AddBalancing(FullKey(base, "bonusLandmarkChance"), "not within 0..1");
            // Equal bounds pass and mean a fixed number of buildings.
            if (chest->MinCashBuildings() > chest->MaxCashBuildings())
                AddBalancing(FullKey(base, "minCashBuildings"), "above maxCashBuildings");
            if (chest->MinGoldBuildings() > chest->MaxGoldBuildings())
                AddBalancing(FullKey(base, "minGoldBuildings"), "above maxGoldBuildings");
            // Every currency the chest can hold needs a worth in the key of each pass it has.
            for (const auto& k : chest->Contains()) {
                // The three building kinds are no currencies, so they need no worth in keys.
                if (k == "BuildingCash" || k == "BuildingGold" || k == "Landmark") continue;
                // The silver table matters only when the chest's value has a silver key part, and
                // the gold table likewise. A chest with a silver part that can hold Cash needs a
                // silver worth above 0 for Cash, while its gold worth may be absent.
                if (chest->Value().GetValue("SilverKey") > 0 && manager.GetSilverKeyValue(k) <= Decimal::Zero)
                    AddBalancing(FullKey(std::string(BalancingKeys::TreasureChestManagerPropertiesBaseKey), "silverKeyValues"),
                                 "no worth for '" + k + "', which " + base + " can hold");
                if (chest->Value().GetValue("GoldKey") > 0 && manager.GetGoldKeyValue(k) <= Decimal::Zero)
                    AddBalancing(FullKey(std::string(BalancingKeys::TreasureChestManagerPropertiesBaseKey), "goldKeyValues"),
                                 "no worth for '" + k + "', which " + base + " can hold");
            }
            // The most demanding fixed need: the lower bound plus the guaranteed count. A lower
            // bound of 2 and one guaranteed building need 3. A negative bound counts as 0, so it
            // cannot hide guaranteed buildings.
            const int needCommons = std::max(chest->MinCashBuildings(), 0) + chest->ContainsGuaranteed("BuildingCash");
            const int needRares = std::max(chest->MinGoldBuildings(), 0) + chest->ContainsGuaranteed("BuildingGold");
            if (needCommons > commons)
                AddBalancing(base, "gives " + std::to_string(needCommons) + " common buildings; the catalogue has " +
                                       std::to_string(commons) + " with a silver key price");
            if (needRares > rares)
                AddBalancing(base, "gives " + std::to_string(needRares) + " rare buildings; the catalogue has " +
                                       std::to_string(rares) + " with a gold key price");
            // Two cases: more guaranteed landmarks than the catalogue has, or merely a chance of
            // one when there are none at all.
            if (chest->ContainsGuaranteed("Landmark") > landmarks || (chest->ContainsChance("Landmark") > 0 && landmarks == 0))
                AddBalancing(base, "gives landmarks; the catalogue has " + std::to_string(landmarks));
        }
        for (TreasureChestType type : {TreasureChestType::Wooden, TreasureChestType::Silver, TreasureChestType::Gold,
                                       TreasureChestType::Platinum}) {
            // Looks at the kinds met in the loop above, so a kind without a chest is reported once
            // under its own name.
            if (!seen.count(type))
                AddBalancing(EnumNames<TreasureChestType>::Name(type), "the chest kind has no entry of type treasureChest");
        }
    }

    // The wheel of fortune: two valid positive prices; a streak of each kind
    // in use, each with segments of known currencies; scaled amounts that
    // stay finite and within a 64-bit amount up to the top level.
    void CheckWheelOfFortune() {
        const auto& wheel = *_properties->Fixed<Slots::WheelOfFortuneProperties>();
        const std::string w(BalancingKeys::WheelOfFortunePropertiesBaseKey);
        // Both prices go through the same test, with the key carried along so the fault names the
        // right one.
        for (const auto& [key, price] : {std::pair{"normalPrice", wheel.NormalPrice()},
                                         std::pair{"premiumPrice", wheel.PremiumPrice()}}) {
            if (!price.IsValid() || price.ToCurrencyType() == CurrencyType::Unknown || price.Value <= 0)
                AddBalancing(FullKey(w, key), "a spin needs a known currency and an amount above 0");
        }
        // Shared by the normal and the event streaks. An empty list gives one fault for the wheel;
        // an empty streak or an unknown currency is reported under the streak's own rewards key.
        auto checkStreaks = [&](const auto& streaks, std::string_view type) {
            if (streaks.empty()) AddBalancing(w, "there is no entry of type " + std::string(type));
            for (const auto& streak : streaks) {
                const std::string rewards = FullKey(streak->BaseKey(), WheelOfFortuneStreakProperties::RewardsKey);
                if (streak->Rewards().empty()) AddBalancing(rewards, "the streak has no segments");
                for (const CurrenciesPtr& segment : streak->Rewards()) {
                    for (const std::string& name : segment->Keys()) {
                        if (ToCurrencyType(name) == CurrencyType::Unknown)
                            AddBalancing(rewards, "'" + name + "' is no currency");
                    }
                }
            }
        };
        checkStreaks(wheel.Streaks(), BalancingKeys::WheelOfFortuneStreakPropertiesTypeKey);
        // The event streaks are needed only while presents are enabled; otherwise their absence is
        // no fault.
        if (wheel.PresentsEnabled())
            checkStreaks(wheel.PresentEventStreaks(), BalancingKeys::WheelOfFortunePresentEventStreakPropertiesTypeKey);
        // The top level is the number of level entries: fifty entries mean that amounts are tried
        // at level 50.
        const auto topLevel = static_cast<float>(OfType(BalancingKeys::LevelPropertiesTypeKey).size());
        for (const auto& [name, data] : wheel.CurrencyData()) {
            if (ToCurrencyType(name) == CurrencyType::Unknown)
                AddBalancing(FullKey(w, "currencies"), "'" + name + "' is no currency");
            // A currency without a positive multiplier is not put through the range test, nor is
            // any currency when neither way of scaling is switched on.
            if (!(data.ScaleMultiplier() > Decimal::Zero) || !(wheel.UseExponential() || wheel.UseLogarithmic())) continue;
            // Exponential scaling wins when both switches are set. At level 50 with a power of 0.1
            // the scalar is e to the 5th, about 148.4; the logarithmic form gives 1 + ln 50, about
            // 4.9. The lower limit of 1 keeps an empty level table from taking the logarithm of 0.
            const float scalar = wheel.UseExponential()
                                     ? std::exp(topLevel * data.Power().ToFloat())
                                     : 1.0f + std::log(std::max(topLevel, 1.0f));
            // The largest amount of this currency on any segment, scaled at the top level.
            double largest = 0;
            for (const auto& streak : wheel.Streaks())
                for (const CurrenciesPtr& segment : streak->Rewards())
                    largest = std::max(largest, static_cast<double>(segment->GetValue(name)));
            const double scale = data.ScaleMultiplier().ToDouble();
            // The multiplier enters twice. A largest amount of 100, a multiplier of 2 and a scalar
            // of 148.4 give 100 * 2 * 2 * 148.4 = 59360.
            const double amount = largest * scale * scale * static_cast<double>(scalar);
            // The limit lies just under the largest signed 64-bit value, about 9.22e18. The finite
            // tests catch a scalar that overflowed before: e to the 100th is already beyond a
            // float and becomes infinite.
            if (!std::isfinite(scalar) || !std::isfinite(amount) || amount > 9.0e18)
                AddBalancing(FullKey(FullKey(w, name), wheel.UseExponential() ? "power" : "scale"),
                             "the scaled amount at level " + std::to_string(static_cast<int>(topLevel)) +
                                 " leaves the range of an amount");
        }
    }

    // The fishing event and its minigame: a positive interval between spots,
    // no negative start spots, a game of positive length and speed, and zones
    // that fit the padded bar with the yellow one inside the green one.
    void CheckFishing() {
        const auto& event = *_properties->Fixed<Slots::FishingEventProperties>();
        const std::string e(BalancingKeys::FishingEventPropertiesBaseKey);
        if (!(event.LocationsIntervalSeconds() > 0))
            AddBalancing(FullKey(e, FishingEventProperties::LocationsIntervalSecondsKey), "must be above 0");
        if (event.StartLocationsActive() < 0)
            AddBalancing(FullKey(e, FishingEventProperties::StartLocationsActiveKey), "must not be negative");
        // The event can lack its minigame, and the checks below would have nothing to read.
        if (!event.MinigameProperties()) return;
        const FishingMinigameProperties& game = *event.MinigameProperties();
        const std::string m(BalancingKeys::FishingMinigamePropertiesBaseKey);
        auto key = [&](const char* k) { return FullKey(m, k); };
        if (!(game.DurationSeconds() > 0)) AddBalancing(key(FishingMinigameProperties::DurationSecondsKey), "must be above 0");
        if (!(game.MarkerPercentagePerSecond() > 0))
            AddBalancing(key(FishingMinigameProperties::MarkerPercentagePerSecondKey), "must be above 0");
        if (!(game.GreenAreaStartSizePercentage() > 0))
            AddBalancing(key(FishingMinigameProperties::GreenAreaStartSizePercentageKey), "must be above 0");
        // The yellow zone may have no width at all or be exactly as wide as the green one;
        // anything beyond that would reach outside it.
        if (!(game.YellowAreaStartSizePercentage() >= 0) ||
            game.YellowAreaStartSizePercentage() > game.GreenAreaStartSizePercentage())
            AddBalancing(key(FishingMinigameProperties::YellowAreaStartSizePercentageKey),
                         "the yellow zone must lie inside the green one (0 up to its width)");
        // The padding counts twice, once for each end. A green zone of 40 with a padding of 30
        // fills the bar exactly and passes; a padding of 31 needs 102 and fails.
        if (!(game.AreaPositionPaddingPercentage() >= 0) ||
            game.GreenAreaStartSizePercentage() + 2 * game.AreaPositionPaddingPercentage() > 100)
            AddBalancing(key(FishingMinigameProperties::AreaPositionPaddingPercentageKey),
                         "the green zone and the padding at both ends must fit the bar (at most 100 %)");
        if (!(game.AreaScaleMultiplier() > 0) || game.AreaScaleMultiplier() > 1)
            AddBalancing(key(FishingMinigameProperties::AreaScaleMultiplierKey), "must lie above 0 and at most 1");
    }

    void CheckKeyDealsAndFreeKeys() {
        const auto& deals = *_properties->Fixed<Slots::KeyDealsProperties>();
        const std::string d(BalancingKeys::KeyDealsPropertiesBaseKey);
        if (deals.RefreshTimeSeconds() <= 0) AddBalancing(FullKey(d, "refreshTimeSeconds"), "must be above 0");
        if (deals.Amount() <= 0) AddBalancing(FullKey(d, "amount"), "must be above 0");
        if (deals.MaxLevelsHigherCashBuilding() < 0) AddBalancing(FullKey(d, "maxLevelsHigherCashBuilding"), "must not be negative");
        if (deals.MaxLevelsHigherGoldBuilding() < 0) AddBalancing(FullKey(d, "maxLevelsHigherGoldBuilding"), "must not be negative");
        const auto& keys = *_properties->Fixed<Slots::FreeKeysRewarderProperties>();
        const std::string f(BalancingKeys::FreeKeysRewarderPropertiesBaseKey);
        // Together the two tests give 0 <= minimum <= maximum, so a negative maximum is caught as
        // well without a test of its own.
        if (keys.MinSilverKeys() < 0 || keys.MinSilverKeys() > keys.MaxSilverKeys())
            AddBalancing(FullKey(f, "minSilverKeys"), "must lie within 0..maxSilverKeys");
        if (keys.MinGoldKeys() < 0 || keys.MinGoldKeys() > keys.MaxGoldKeys())
            AddBalancing(FullKey(f, "minGoldKeys"), "must lie within 0..maxGoldKeys");
        if (keys.GoldKeysChance() < 0.0f || keys.GoldKeysChance() > 1.0f)
            AddBalancing(FullKey(f, "goldKeysChance"), "not within 0..1");
    }

    // Weeks of a known kind with a target, cooldowns and challenges that
    // exist, each challenge a score per target; rewards that can be given.
    void CheckWeeklyChallenges() {
        const auto& weekly = *_properties->Fixed<Slots::WeeklyChallengesEventProperties>();
        const std::string w(BalancingKeys::WeeklyChallengesEventPropertiesBaseKey);
        if (weekly.WeekKeys().empty()) AddBalancing(FullKey(w, "weekKeys"), "lists no week");
        // The result runs parallel to the list of week keys: the same index is used for both below
        // to name the entry a fault belongs to.
        const auto weeks = weekly.WeekProperties();
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            const std::string& key = weekly.WeekKeys()[i];
            const auto& week = weeks[i];
            // The slot of a week that could not be made is null. It is reported by its key and
            // left out of the checks that would dereference it.
            if (!week) {
                AddBalancing(FullKey(w, "weekKeys"), "'" + key + "' is no week section of a known type");
                continue;
            }
            if (week->Target() < 1) AddBalancing(FullKey(key, "target"), "must be at least 1");
            if (week->CooldownDurationsHours().empty()) AddBalancing(FullKey(key, "cooldownDurationsHours"), "lists no cooldown");
            if (week->ChallengeKeys().empty()) AddBalancing(FullKey(key, "challengeKeys"), "lists no challenge");
            for (const std::string& challenge : week->ChallengeKeys()) {
                // Existence is tested first, so an absent section is not asked for and simply ends
                // as the null case below.
                auto c = _properties->HasProperties(challenge)
                             ? _properties->GetProperties<WeeklyChallengeQuestProperties>(challenge)
                             : nullptr;
                if (!c) {
                    AddBalancing(FullKey(key, "challengeKeys"), "'" + challenge + "' is no weeklyChallenge section");
                    continue;
                }
                // Scores and targets are matched by position: three targets need three scores.
                if (c->EventReward().size() != c->RandomTargets().size())
                    AddBalancing(FullKey(challenge, "eventRewardAmount"), "needs one score per target");
            }
            // The class of the week decides which reward test applies. A building week must name
            // an existing section; a currency week needs a valid currency and an amount above 0.
            if (auto* building = dynamic_cast<const WeeklyChallengesEventWeekBuildingProperties*>(week.get())) {
                if (!_properties->HasProperties(building->BuildingReward()))
                    AddBalancing(FullKey(key, "reward"), "names no building");
            } else if (auto* currency = dynamic_cast<const WeeklyChallengesEventWeekCurrencyProperties*>(week.get())) {
                if (!currency->CurrencyReward().IsValid() || currency->CurrencyReward().Value <= 0)
                    AddBalancing(FullKey(key, "reward"), "is no valid currency reward");
            }
        }
    }

    // A streak with at least one reward, each a valid currency.
    void CheckDailyRewards() {
        const auto& daily = *_properties->Fixed<Slots::DailyRewardsProperties>();
        const std::string d(BalancingKeys::DailyRewardsPropertiesBaseKey);
        if (daily.StreakProperties().empty()) AddBalancing(FullKey(d, "streaks"), "no section of type dailyRewardStreak");
        for (const auto& streak : daily.StreakProperties()) {
            if (!streak) continue;
            if (streak->Rewards().empty()) AddBalancing(FullKey(streak->BaseKey(), "rewards"), "has no reward");
            for (const Currency& reward : streak->Rewards())
                if (!reward.IsValid() || reward.Value <= 0)
                    AddBalancing(FullKey(streak->BaseKey(), "rewards"), "holds an invalid reward " + reward.ToString());
        }
    }

    void CheckBuildingKinds() {
        for (const KindLists& kind : BuildingKinds()) {
            for (const std::string& baseKey : OfType(kind.type)) CheckBuildingKind(baseKey, kind);
        }
    }
    void CheckBuildingKind(const std::string& baseKey, const KindLists& kind) {
        NeedText(baseKey, "stringReference");
        // The length of upgradeCash sets the top level, and all other lengths follow from it. Four
        // upgrade prices mean a maximum level of 4, so the other upgrade lists need 4 entries and
        // the lists per level need 5, for levels 0 to 4. Without that list the maximum is 0, which
        // leaves one entry per level list.
        const auto upgrades = Numbers(baseKey, "upgradeCash");
        const std::size_t maximumLevel = upgrades ? upgrades->size() : 0;
        for (std::string_view list : UpgradeLists) {
            const auto values = Numbers(baseKey, list);
            // An upgrade list that is absent or unreadable is passed over here; only a length that
            // disagrees is a fault.
            if (!values || values->size() == maximumLevel) continue;
            AddBalancing(FullKey(baseKey, list), "has " + std::to_string(values->size()) + " entries; upgradeCash has " +
                                                     std::to_string(maximumLevel) + ", one per upgrade");
        }
        for (std::string_view list : kind.perLevel) {
            const auto values = Numbers(baseKey, list);
            if (!values) {
                // No value can mean that the key is absent or that it did not parse. Only the
                // first is reported, since the load has already named the second.
                if (!Has(baseKey, list)) {
                    AddBalancing(FullKey(baseKey, list), "is missing; it needs " + std::to_string(maximumLevel + 1) +
                                                             " entries, one per level");
                }
                continue;
            }
            if (values->size() != maximumLevel + 1) {
                AddBalancing(FullKey(baseKey, list),
                             "has " + std::to_string(values->size()) + " entries; it needs " +
                                 std::to_string(maximumLevel + 1) + ", one per level (levels 0 to " +
                                 std::to_string(maximumLevel) + ")");
            }
        }
        // A kind bought with cash is limited by its unlock levels and copied
        // for gold once the last copy is used; without them it would sell
        // without limit, or copies would cost nothing.
        Currency cost;
        if (Dict().TryGetValue(baseKey, "constructionCost", cost) && cost.IsMatchingName("Cash")) {
            const auto unlocks = Numbers(baseKey, "unlocks");
            // An empty unlock list is treated like an absent one, as neither limits how many
            // copies can be bought.
            if (!unlocks || unlocks->empty()) {
                AddBalancing(FullKey(baseKey, "unlocks"),
                             "a kind bought with cash needs its unlock levels, or it can be bought without limit");
            }
            std::int64_t gold = 0;
            // The call comes first, so an absent price, an unreadable one and one of 0 or less all
            // end in the same fault.
            if (!Dict().TryGetValue(baseKey, "goldCostAtMax", gold) || gold <= 0) {
                AddBalancing(FullKey(baseKey, "goldCostAtMax"),
                             "a kind bought with cash needs a gold price above 0 for copies beyond its unlocks");
            }
        }
        // Kept for CheckSurfacesOfKinds, because the layouts that show which surfaces exist are
        // loaded later in the run. An empty text means that the kind names no surface.
        _kindSurfaces.emplace_back(baseKey, Text(baseKey, "surface"));
    }

    void CheckRoads() {
        for (RoadType type : {RoadType::Road, RoadType::Path, RoadType::River, RoadType::RoadOverPath,
                              RoadType::RoadOverWater, RoadType::PathOverWater}) {
            // The name of the enum value is also the base key of the entry, so renaming one
            // without the other ends in a fault here.
            const std::string baseKey(EnumNames<RoadType>::Name(type));
            if (!_properties->HasProperties(baseKey)) {
                AddBalancing(baseKey, "the road kind " + baseKey + " has no entry");
                continue;
            }
            if (Text(baseKey, "type") != BalancingKeys::RoadPropertiesTypeKey) {
                AddBalancing(FullKey(baseKey, "type"), "a road kind must have the type road");
            }
            // The entry states its kind a second time in roadType, and the two must agree exactly.
            // A copied entry whose roadType was left unchanged is caught by this.
            if (Text(baseKey, "roadType") != baseKey) {
                AddBalancing(FullKey(baseKey, "roadType"), "must name its own kind, " + baseKey);
            }
        }
    }

    void CheckExpansionCosts() {
        const std::string baseKey(BalancingKeys::ExpansionCostPropertiesBaseKey);
        const auto costs = Numbers(baseKey, "cashCost");
        // An absent or unreadable list is left to the load; only a readable one is judged here.
        if (!costs) return;
        if (costs->empty()) {
            AddBalancing(FullKey(baseKey, "cashCost"), "is empty: every expansion would cost the floor price");
        }
        for (std::int64_t cost : *costs) {
            // Each price is reported separately, so one run shows every entry that needs changing.
            if (cost <= 0) AddBalancing(FullKey(baseKey, "cashCost"), "holds " + std::to_string(cost) + ", not above 0");
        }
    }

    // Multipliers scale what the player earns; 0 or less would take it away.
    void CheckMultipliers() {
        std::int64_t multiplier = 0;
        const std::string profit(BalancingKeys::ProfitMultiplierPropertiesBaseKey);
        // Only a value that is present and readable is judged; an entry without a multiplier
        // passes here.
        if (Dict().TryGetValue(profit, "multiplier", multiplier) && multiplier <= 0) {
            AddBalancing(FullKey(profit, "multiplier"), "is " + std::to_string(multiplier) + "; it must be above 0");
        }
        for (const std::string& baseKey : OfType(BalancingKeys::CommercialBuildingPropertiesTypeKey)) {
            double conversion = 1;
            // Written as a negated comparison so that NaN, for which every comparison is false, is
            // reported along with 0 and negative values.
            if (Dict().TryGetValue(baseKey, "conversionMultiplier", conversion) && !(conversion > 0)) {
                AddBalancing(FullKey(baseKey, "conversionMultiplier"), "must be above 0");
            }
        }
    }

    // One entry per island, connections between real islands, and every
    // island reachable from the first by the airship's one-way routes.
    void CheckIslandsAndConnections() {
        // Remembers for each island the entry that described it first, so a second one can be
        // reported with the name of the first.
        std::map<IslandId, std::string> islands;
        for (const std::string& baseKey : OfType(BalancingKeys::IslandPropertiesTypeKey)) {
            NeedText(baseKey, "stringReference");
            const auto id = EnumNames<IslandId>::Parse(Text(baseKey, "islandId"), true);
            if (!id || !IslandExtensions::IsValid(*id)) {
                AddBalancing(FullKey(baseKey, "islandId"), "'" + Text(baseKey, "islandId") + "' is not an island");
                // An entry without a usable island has nothing to be recorded under, so it stays
                // out of the map, and the island it was meant for is then reported as not
                // described.
                continue;
            }
            if (islands.count(*id)) {
                AddBalancing(FullKey(baseKey, "islandId"), "names " + Text(baseKey, "islandId") +
                                                               ", already described by " + islands[*id]);
            }
            // Emplace does not overwrite, so with three entries for one island the second and the
            // third both name the first.
            islands.emplace(*id, baseKey);
        }
        for (IslandId id : IslandExtensions::AllIslandIds()) {
            if (!islands.count(id)) {
                AddBalancing("", std::string("no entry of type island describes ") + EnumNames<IslandId>::Name(id));
            }
        }
        // Each route is stored only under its starting island, because the way back needs a
        // connection of its own.
        std::map<IslandId, std::vector<IslandId>> routes;
        for (const std::string& baseKey : OfType(BalancingKeys::IslandConnectionPropertiesTypeKey)) {
            const auto from = EnumNames<IslandId>::Parse(Text(baseKey, "from"), true);
            const auto to = EnumNames<IslandId>::Parse(Text(baseKey, "to"), true);
            bool ok = true;
            // Both ends are tested before anything is decided, so a connection with two bad ends
            // yields two faults.
            for (auto [end, key] : {std::pair{from, "from"}, std::pair{to, "to"}}) {
                if (!end || !IslandExtensions::IsValid(*end)) {
                    AddBalancing(FullKey(baseKey, key), "'" + Text(baseKey, key) + "' is not an island");
                    ok = false;
                }
            }
            std::int64_t duration = 0;
            if (Dict().TryGetValue(baseKey, "travelDurationSeconds", duration) && duration < 0) {
                AddBalancing(FullKey(baseKey, "travelDurationSeconds"), "must not be negative");
            }
            // Dereferencing the two ends is allowed only after both passed. A negative duration is
            // a fault but does not remove the route from the search.
            if (ok) routes[*from].push_back(*to);
        }
        // A search from Island01 along the stored directions. The open list holds islands whose
        // routes are still to be followed, and the reached set grows until no new island turns up.
        std::set<IslandId> reached{IslandId::Island01};
        std::vector<IslandId> open{IslandId::Island01};
        while (!open.empty()) {
            const IslandId island = open.back();
            open.pop_back();
            for (IslandId next : routes[island]) {
                // An island enters the open list only the first time it is reached, so a circle
                // such as 01 to 02 to 01 ends.
                if (reached.insert(next).second) open.push_back(next);
            }
        }
        // Goes through the islands that have an entry; those without one were reported above
        // already. An island with only an outgoing route to Island01 counts as unreachable.
        for (const auto& [id, baseKey] : islands) {
            if (!reached.count(id)) {
                AddBalancing(baseKey, std::string(EnumNames<IslandId>::Name(id)) +
                                          " cannot be reached from Island01 through the island connections");
            }
        }
        // The world-map tutorial sends a new player from Island01 to Island03
        // while nothing else is unlocked: the map must reveal and reach it.
        const auto& first = routes[IslandId::Island01];
        // A direct connection is required here. A way through Island02 satisfies the search above
        // but not this test.
        if (std::find(first.begin(), first.end(), IslandId::Island03) == first.end()) {
            AddBalancing("", "no island connection leads from Island01 to Island03, where the world-map tutorial "
                             "sends a new player");
        }
    }

    // The world map's layout places every island once, inside the camera's bounds.
    void CheckWorldMapLayout() {
        const std::string path = _folder + "/" + WorldMapLayout::FileName;
        // The loader does the checking and returns its errors; each becomes a fault for the file
        // as a whole.
        for (const std::string& error : WorldMapLayout::Load(path).errors) Add(WorldMapLayout::FileName, "", error);
    }

    // A walker waiting for buildings must name building kinds.
    void CheckWalkers() {
        std::set<std::string> buildings;
        for (const KindLists& kind : BuildingKinds()) {
            for (const std::string& baseKey : OfType(kind.type)) buildings.insert(baseKey);
        }
        for (const std::string& baseKey : OfType(BalancingKeys::WalkerPropertiesTypeKey)) {
            std::vector<std::string> names;
            // A walker without this list waits for no building and has nothing to check.
            if (!Dict().TryGetValue(baseKey, "unlockBuildings", names)) continue;
            for (const std::string& name : names) {
                if (!buildings.count(name)) {
                    AddBalancing(FullKey(baseKey, "unlockBuildings"), "'" + name + "' is not a building kind");
                }
            }
        }
    }

    // A deep-link reward has an identifier of its own, grants something, and
    // names building kinds only.
    void CheckDeepLinkRewards() {
        std::set<std::string> buildings;
        for (const KindLists& kind : BuildingKinds()) {
            for (const std::string& baseKey : OfType(kind.type)) buildings.insert(baseKey);
        }
        // Maps each identifier to the entry that used it first, which the fault for a repeated one
        // then names.
        std::map<std::string, std::string> identifiers;
        for (const std::string& baseKey : OfType(BalancingKeys::DeepLinkRewardPropertiesTypeKey)) {
            const std::string identifier = Text(baseKey, "identifier");
            if (identifier.empty()) {
                AddBalancing(FullKey(baseKey, "identifier"), "a deep-link reward needs an identifier");
            } else if (auto [it, added] = identifiers.emplace(identifier, baseKey); !added) {
                AddBalancing(FullKey(baseKey, "identifier"),
                             "the identifier '" + identifier + "' is also " + it->second + "'s");
            }
            std::vector<std::string> names;
            // The result of the call is not needed: when the list is absent the names stay empty,
            // which is allowed as long as there is a reward.
            Dict().TryGetValue(baseKey, "buildings", names);
            for (const std::string& name : names) {
                if (!buildings.count(name))
                    AddBalancing(FullKey(baseKey, "buildings"), "'" + name + "' is not a building kind");
            }
            const std::string reward = Text(baseKey, "reward");
            // An empty text, "[]" and "empty" all mean no currencies. Such a reward passes only if
            // it names at least one building.
            const bool noCurrencies = reward.empty() || reward == "[]" || reward == "empty";
            if (noCurrencies && names.empty())
                AddBalancing(baseKey, "a deep-link reward grants nothing: it has no reward and no buildings");
        }
    }

    // A gift code has an id and a code of its own, texts that exist, a known
    // banner and a window of two dates that does not end before it starts.
    void CheckGiftCodes() {
        // Ids and codes have a map each, because they must be unique only among themselves: the id
        // of one entry may equal the code of another.
        std::map<std::string, std::string> ids;
        std::map<std::string, std::string> codes;
        for (const std::string& baseKey : OfType(BalancingKeys::GiftCodePropertiesTypeKey)) {
            // Reports an empty value, or one that an earlier entry has used already. The map is
            // passed in, so the same test serves both keys without mixing them.
            auto unique = [&](std::map<std::string, std::string>& seen, const char* key) {
                const std::string value = Text(baseKey, key);
                if (value.empty()) {
                    AddBalancing(FullKey(baseKey, key), std::string("a gift code needs its ") + key);
                } else if (auto [it, added] = seen.emplace(value, baseKey); !added) {
                    AddBalancing(FullKey(baseKey, key),
                                 std::string("the ") + key + " '" + value + "' is also " + it->second + "'s");
                }
            };
            unique(ids, GiftCodeProperties::IdKey);
            unique(codes, GiftCodeProperties::CodeKey);
            std::int32_t id = 0;
            // Asked only when the key exists, since an absent id has just been reported as needed.
            if (Has(baseKey, GiftCodeProperties::IdKey) &&
                !InvariantNumber::TryParseInt32(Text(baseKey, GiftCodeProperties::IdKey), id))
                AddBalancing(FullKey(baseKey, GiftCodeProperties::IdKey), "the id is no whole number");
            NeedText(baseKey, GiftCodeProperties::TitleKey);
            NeedText(baseKey, GiftCodeProperties::BodyKey);
            // The banner is optional, but when given it must be this one name.
            if (Has(baseKey, GiftCodeProperties::BannerKey) && Text(baseKey, GiftCodeProperties::BannerKey) != "Sorry50Gold")
                AddBalancing(FullKey(baseKey, GiftCodeProperties::BannerKey),
                             "'" + Text(baseKey, GiftCodeProperties::BannerKey) + "' is no gift-code banner");
            // Position 0 is the start and 1 the end, matching the key names below. A date that
            // does not parse leaves its place empty.
            std::optional<DateTime> window[2];
            const char* ends[2] = {GiftCodeProperties::StartKey, GiftCodeProperties::EndKey};
            for (int i = 0; i < 2; ++i) {
                window[i] = GiftCodeProperties::ParseUtcDate(Text(baseKey, ends[i]));
                if (!window[i]) AddBalancing(FullKey(baseKey, ends[i]), "'" + Text(baseKey, ends[i]) + "' is no date");
            }
            // The dates are compared only if both were readable. Equal dates pass; only an end
            // before the start is reported.
            if (window[0] && window[1] && *window[1] < *window[0])
                AddBalancing(FullKey(baseKey, GiftCodeProperties::EndKey), "the window ends before it starts");
        }
    }

    void CheckLayouts() {
        const std::string folder = FileSystem::Join(_folder, IslandSetupLoader::FolderName);
        const std::string prefix = std::string(IslandSetupLoader::FolderName) + "/";
        if (!FileSystem::IsDirectory(folder)) {
            Add(prefix, "", "the island layouts are missing");
            return;
        }
        std::map<IslandId, std::string> seen;
        for (const std::string& name : FileSystem::ListFiles(folder)) {
            // The length is tested first because subtracting 5 from a shorter unsigned size would
            // wrap around to a huge position.
            if (name.size() < 5 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
            const std::string file = prefix + name;
            LogCapture quiet;  // the loader also logs what it returns
            auto result = IslandSetupLoader::LoadFile(FileSystem::Join(folder, name));
            // The loader's messages start with the file name; the fault names it already.
            auto strip = [&](const std::string& message) {
                // With the file Island02.json, the message "Island02.json: no size" becomes "no
                // size"; a message without that start stays as it is.
                return message.rfind(name + ": ", 0) == 0 ? message.substr(name.size() + 2) : message;
            };
            for (const auto& error : result.errors) Add(file, "", strip(error));
            // Warnings weigh as much as errors here. Neither ends the check of the file by itself;
            // only a result without a setup does.
            for (const auto& warning : result.warnings) Add(file, "", strip(warning));
            if (!result.setup) continue;
            const IslandSetup& setup = *result.setup;
            const std::string idName(EnumNames<IslandId>::Name(setup.Island()));
            // The island named inside the file decides the expected file name, so a layout copied
            // for another island without changing its name is reported.
            if (name != idName + ".json") Add(file, "island", "names " + idName + "; the file must be " + idName + ".json");
            if (seen.count(setup.Island())) Add(file, "island", idName + " is laid out already in " + seen[setup.Island()]);
            // The first file for an island stays recorded, and a later one is reported against it.
            seen.emplace(setup.Island(), file);
            CheckLayout(file, setup);
            // Kept even if the layout has faults, because its tiles still tell which surfaces
            // exist.
            _layouts.push_back(result.setup);
        }
        for (IslandId id : IslandExtensions::AllIslandIds()) {
            if (!seen.count(id)) {
                Add(prefix, "", std::string("no layout for ") + EnumNames<IslandId>::Name(id));
            }
        }
    }

    void CheckLayout(const std::string& file, const IslandSetup& setup) {
        const Vector2Int size = setup.Size();
        auto cell = [&](int u, int v) { return setup(u, v); };
        // The blocks open from the start, by block index and not by cell; the airship platform
        // further down is looked up in it.
        std::set<std::pair<int, int>> startBlocks;
        for (std::size_t i = 0; i < setup.Expansions().size(); ++i) {
            const auto& block = setup.Expansions()[i];
            if (block.InitiallyUnlocked()) startBlocks.insert({block.Index().x, block.Index().y});
            bool anyCell = false;
            // Block (1, 0) covers u 8 to 15 and v 0 to 7. One cell with any surface is enough for
            // the block to count.
            for (int v = block.Index().y * ExpansionBlockSize; v < (block.Index().y + 1) * ExpansionBlockSize; ++v) {
                for (int u = block.Index().x * ExpansionBlockSize; u < (block.Index().x + 1) * ExpansionBlockSize; ++u) {
                    // A block may stick out over the edge of the grid. The size is tested before
                    // the cell is read, so cells beyond it count as no island.
                    if (u < size.x && v < size.y && cell(u, v) != SurfaceType::None) anyCell = true;
                }
            }
            if (!anyCell) {
                Add(file, "expansions[" + std::to_string(i) + "]",
                    "the block holds no cell of the island; it would be sold for nothing");
            }
        }
        if (startBlocks.empty()) Add(file, "expansions", "no block is initially unlocked: nothing can be built");
        bool platform = false;
        for (std::size_t i = 0; i < setup.SpecialBuildings().size(); ++i) {
            const auto& special = setup.SpecialBuildings()[i];
            const std::string field = "specialBuildings[" + std::to_string(i) + "]";
            const auto baseKey = SpecialBuildingBaseKeys().find(special.Type());
            // Fails either because the type has no row in the table or because the balancing lacks
            // the entry. The second can be tested only when the balancing was loaded. The size is
            // unknown in both cases, so the area is not checked.
            if (baseKey == SpecialBuildingBaseKeys().end() ||
                (_properties && !_properties->HasProperties(baseKey->second))) {
                Add(file, field, std::string("the balancing file has no entry ") +
                                     (baseKey == SpecialBuildingBaseKeys().end() ? "for it" : baseKey->second.data()));
                continue;
            }
            // The building stands by its far corner; its whole area must be island.
            std::int64_t w = 1, h = 1;
            // Without balancing, or without the block counts in it, the building is treated as one
            // cell.
            if (_properties) {
                Dict().TryGetValue(std::string(baseKey->second), "blocksX", w);
                Dict().TryGetValue(std::string(baseKey->second), "blocksY", h);
            }
            const Vector2Int at = special.Index();
            // The index is the cell with the highest u and v. At (10, 6) with a size of 3 by 2 the
            // building covers u 8 to 10 and v 5 to 6. This line rejects an area that would start
            // below 0, and the loops then do not run.
            bool inside = at.x - w + 1 >= 0 && at.y - h + 1 >= 0;
            for (int v = at.y - static_cast<int>(h) + 1; inside && v <= at.y; ++v) {
                for (int u = at.x - static_cast<int>(w) + 1; inside && u <= at.x; ++u) {
                    if (cell(u, v) == SurfaceType::None) inside = false;
                }
            }
            if (!inside) Add(file, field, "its area reaches off the island");
            if (special.Type() == SpecialBuildingType::AirshipPlatformLand) {
                // Set even if the platform stands badly, so a misplaced one is not reported as
                // absent as well.
                platform = true;
                // Integer division turns the cell into its block: a platform at cell (17, 5) needs
                // block (2, 0) to be open from the start. Only the block of its index cell is
                // tested.
                if (!startBlocks.count({at.x / ExpansionBlockSize, at.y / ExpansionBlockSize})) {
                    Add(file, field, "the airship platform must stand on an initially unlocked block");
                }
            }
        }
        if (!platform) Add(file, "specialBuildings", "the island has no airship platform: the airship cannot land");
        CheckFishingLocations(file, setup);
    }

    // A fishing spot floats on the sea: on a water cell or off the island's
    // cells, within the painted sea around them.
    void CheckFishingLocations(const std::string& file, const IslandSetup& setup) {
        const Vector2Int size = setup.Size();
        const int margin = IslandViewTemplates::SeaMargin;
        for (std::size_t i = 0; i < setup.FishingLocations().size(); ++i) {
            const Vector3& at = setup.FishingLocations()[i];
            // Spots are stored as positions, so the offset of the island is taken off before the
            // position is turned into a cell.
            const GridIndex cell =
                IsometricGridView::LocalPositionToGridIndex(at.x - setup.Offset().x, at.y - setup.Offset().y);
            const std::string field = "fishingLocations[" + std::to_string(i) + "]";
            const bool onGrid = cell.u >= 0 && cell.v >= 0 && cell.u < size.x && cell.v < size.y;
            if (!onGrid) {
                // The sea reaches the same number of cells beyond each side. With a margin of 6
                // and a width of 40, u may run from -6 to 45.
                if (cell.u < -margin || cell.v < -margin || cell.u >= size.x + margin || cell.v >= size.y + margin)
                    Add(file, field, "the spot lies beyond the painted sea");
                // A spot off the grid has no cell to read, so the surface test below must not be
                // reached.
                continue;
            }
            const SurfaceType ground = setup(cell.u, cell.v);
            if (ground != SurfaceType::Water && ground != SurfaceType::None)
                Add(file, field, "the spot lies on " + std::string(EnumNames<SurfaceType>::Name(ground)) +
                                     " (cell " + std::to_string(cell.u) + ", " + std::to_string(cell.v) +
                                     "); a fishing spot must be on water");
        }
    }

    // Every kind can be built somewhere: its surface exists on some island.
    // The diamond-key exchange divides by its rate; the gold profit
    // building, when the data has one, is a commercial building.
    void CheckSaleBalancing() {
        Decimal rate;
        // A rate that is absent is not reported here; one that is present must be above 0.
        if (Dict().TryGetValue("gameState", "diamondKeyToGoldKeyConversionRate", rate) && rate <= Decimal::Zero)
            AddBalancing("gameState.diamondKeyToGoldKeyConversionRate", "must be above 0, not " + rate.ToString());
        std::string type;
        // The entry is optional. If it exists without a type, the text stays empty and the fault
        // shows it as ''.
        if (Dict().HasBaseKey("goldGenerator") && (!Dict().TryGetValue("goldGenerator", "type", type) || type != "commercial"))
            AddBalancing("goldGenerator.type", "the gold profit building must be of type commercial, not '" + type + "'");
    }

    // The buildings of the balancing data, as the pack events look them up.
    class BalancingWarehouse : public ILiveOpsWarehouse {
    public:
        // Keeps a reference only, so the properties must outlive the object; the pack check
        // creates it for the length of one call.
        explicit BalancingWarehouse(Properties& properties) : _properties(properties) {}
        std::optional<BuildingType> FindBuildingType(const std::string& baseKey) const override {
            for (const auto& b : _properties.Fixed<Slots::AllBuildingProperties>())
                if (b && b->BaseKey() == baseKey) return b->BuildingType();
            return std::nullopt;
        }
        // Always refuses, as the check only needs buildings looked up and must not store any.
        bool SaveNewBuilding(const std::string&, WarehouseSource) override { return false; }

    private:
        Properties& _properties;
    };

    // A pack event's lines parse, and every pack names buildings and a price above 0.
    void CheckBuildingPackLines(const std::string& file, const std::string& key, const JsonObject& e) {
        const JsonValue* v = e.Find("properties");
        const JsonArray* array = v ? v->Get<JsonArray>() : nullptr;
        std::vector<std::string> lines;
        if (array)
            for (const JsonValue& line : *array)
                if (const std::string* text = line.Get<std::string>()) lines.push_back(*text);
        // Entries that are no strings were left out of the lines, so a difference in length shows
        // that there was at least one. An absent list is caught by the first test, while an empty
        // array passes on to the parser.
        if (!array || lines.size() != array->size()) {
            Add(file, key + ".properties", "a building pack event needs an array of property lines");
            return;
        }
        // The packs name buildings of the balancing, so without it their lines cannot be judged.
        if (!_properties) return;
        BalancingWarehouse warehouse(*_properties);
        // Catches what the parser logs, so the first error can serve as the reason in the fault. A
        // question mark stands in if it failed without logging one.
        LogCapture capture;
        if (!BuildingPackEventData::ParseProperties(lines, warehouse, nullptr)) {
            const auto errors = capture.Messages(LogLevel::Error);
            Add(file, key + ".properties", "the pack lines do not make valid packs: " +
                                               (errors.empty() ? std::string("?") : errors.front()));
        }
    }

    // A presents event: its lines parse, its milestones are distinct counts
    // of at least 1 with valid rewards, and its content package holds every
    // entry the event reads, in every language.
    void CheckPresentsEvent(const std::string& file, const std::string& key, const JsonObject& e) {
        const auto lines = LiveOpsJson::Strings(e, "properties");
        const std::string* content = LiveOpsJson::String(e, "content_asset_key");
        // Both members are needed for anything below: the lines for the milestones, the content
        // key for the package.
        if (!lines || !content) {
            Add(file, key, "a presents event needs \"content_asset_key\" and an array \"properties\"");
            return;
        }
        LogCapture capture;
        const auto properties = PresentsEventProperties::ParseProperties(*lines);
        if (!properties) {
            const auto errors = capture.Messages(LogLevel::Error);
            // A failed parse does not end the method; the content package is still checked
            // afterwards.
            Add(file, key + ".properties", "the lines do not parse: " + (errors.empty() ? std::string("?") : errors.front()));
        } else {
            std::set<std::int32_t> counts;
            for (const auto& m : properties->MilestoneProperties()) {
                const std::string at = key + ".properties." + m->BaseKey();
                if (m->Milestone() < 1) Add(file, at + ".milestone", "a milestone needs at least 1 ticket");
                // Milestones are told apart by their ticket counts, so the second one with the
                // same count is reported.
                if (!counts.insert(m->Milestone()).second)
                    Add(file, at + ".milestone", "two milestones need " + std::to_string(m->Milestone()) + " tickets");
                if (!m->Reward().IsValid() || m->Reward().Value <= 0)
                    Add(file, at + ".reward", "the reward must be a currency and an amount above 0");
            }
        }
        CheckLiveOpsPackage(*content, file, key + ".content_asset_key");
        const std::string package = "LiveOps/Assets/" + *content + "/texts.json";
        // An absent package has been reported by the call above, or when another entry named it
        // first, so this ends quietly.
        if (!FileSystem::Exists(_folder + "/" + package)) return;
        const JsonValue root = Json::Deserialize(FileSystem::ReadFile(_folder + "/" + package));
        const JsonObject* object = root.Get<JsonObject>();
        const JsonValue* texts = object ? object->Find("Texts") : nullptr;
        const JsonValue* images = object ? object->Find("Images") : nullptr;
        auto has = [](const JsonValue* section, const std::string& name) {
            // Accepts a null section and one that is no object, and then finds nothing in it, so
            // each needed name is reported on its own.
            return section && section->Get<JsonObject>() && section->Get<JsonObject>()->Contains(name);
        };
        std::vector<std::string> neededTexts{"Title", "Convert", "StartingNotification", "StartedNotification",
                                             "EndingNotification"};
        std::vector<std::string> neededImages{"HUD", "Header", "BuildingIcon", "ProgressBar", "TutorialCharacter"};
        // Adds two texts and five pictures for each currency, such as PresentSingular and
        // TicketSmall. That makes nine texts and fifteen pictures in all.
        for (const std::string currency : {"Present", "Ticket"}) {
            neededTexts.push_back(currency + "Singular");
            neededTexts.push_back(currency + "Plural");
            for (const char* size : {"Small", "Medium", "Large", "Special", "SpriteSheet"}) neededImages.push_back(currency + size);
        }
        for (const auto& name : neededTexts)
            if (!has(texts, name)) Add(package, "Texts." + name, "the presents event needs this text");
        for (const auto& name : neededImages)
            if (!has(images, name)) Add(package, "Images." + name, "the presents event needs this picture");
    }

    // The stand-in's schedule, read as the fetch reads an answer: every
    // entry an object with a unique id and the members the fetch requires,
    // a type this version builds, and no two windows of one type overlapping.
    void CheckLiveOpsSchedule() {
        const std::string file = "LiveOps/schedule.json";
        const std::string path = _folder + "/" + file;
        // The schedule is optional: a data folder without one passes.
        if (!FileSystem::Exists(path)) return;
        const JsonValue root = Json::Deserialize(FileSystem::ReadFile(path));
        const JsonObject* object = root.Get<JsonObject>();
        const JsonValue* list = object ? object->Find("events") : nullptr;
        // An unreadable root, an absent list and a list of another type all end here with one
        // fault.
        if (!list || !list->Get<JsonArray>()) {
            Add(file, "events", "the schedule must be an object with an array \"events\"");
            return;
        }
        // The time an event occupies, in days, with the lead time before its start already taken
        // off the beginning.
        struct Window {
            std::string type;
            double from, to;
            std::int64_t id;
        };
        std::vector<Window> windows;
        std::set<std::int64_t> ids;
        const auto& events = *list->Get<JsonArray>();
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::string key = "events[" + std::to_string(i) + "]";
            const JsonObject* e = events[i].Get<JsonObject>();
            if (!e) {
                Add(file, key, "an entry must be an object");
                // The entry cannot be read any further, but its position in the list is used up,
                // so later faults still name the right index.
                continue;
            }
            const auto id = LiveOpsJson::Integer(*e, "id");
            const std::string* type = LiveOpsJson::String(*e, "event_type");
            const auto start = LiveOpsJson::Number(*e, "start_day");
            const auto end = LiveOpsJson::Number(*e, "end_day");
            if (!id) Add(file, key + ".id", "an integer id is required");
            if (!LiveOpsJson::Integer(*e, "minimum_days_played"))
                Add(file, key + ".minimum_days_played", "an integer is required");
            // Start and end must differ: an event from day 5 to day 5 is reported.
            if (!start || !end || *end <= *start)
                Add(file, key + ".end_day", "start_day and end_day must be numbers, the end after the start");
            // The lead time may be left out, which counts as 0 further down, but it must be a
            // number if it is there.
            if (e->Contains("pre_start_days") && !LiveOpsJson::Number(*e, "pre_start_days"))
                Add(file, key + ".pre_start_days", "must be a number");
            if (!type) {
                Add(file, key + ".event_type", "a type name is required");
                // The checks below depend on the type, so nothing more can be said about an entry
                // without one.
                continue;
            }
            const auto* row = LiveOpsEventTypes().ByServerName(*type);
            // Two cases share the fault: a name the table does not know, and a known type that has
            // no parse function.
            if (!row || !row->parse) Add(file, key + ".event_type", "'" + *type + "' is not an event type this game builds");
            if (*type == "MultipliedXPEvent" && !LiveOpsJson::DecimalNumber(*e, "multiplier"))
                Add(file, key + ".multiplier", "an extra-XP event needs a number \"multiplier\"");
            // An absent number counts as 0 and so fails the same test as a value that is not above
            // 0.
            if (*type == "VIPTrialEvent" && !(LiveOpsJson::Number(*e, "trial_duration_days").value_or(0.0) > 0.0))
                Add(file, key + ".trial_duration_days", "a VIP trial event needs a number \"trial_duration_days\" above 0");
            if (*type == "BuildingPackEvent") CheckBuildingPackLines(file, key, *e);
            if (*type == "WeeklyChallengesEvent" && LiveOpsJson::Integer(*e, "weeks").value_or(0) < 1)
                Add(file, key + ".weeks", "a weekly challenges event needs an integer \"weeks\" of at least 1");
            if (*type == "PresentsEvent") CheckPresentsEvent(file, key, *e);
            // An absent id is not entered, so several entries without one are not reported as
            // repeats of each other.
            if (id && !ids.insert(*id).second) Add(file, key + ".id", "the id " + std::to_string(*id) + " is used twice");
            // An incomplete entry has no window to compare and is left out; what it lacks was
            // reported above.
            if (!id || !start || !end) continue;
            const double pre = LiveOpsJson::Number(*e, "pre_start_days").value_or(0.0);
            for (const Window& w : windows) {
                // Windows that only touch do not overlap. After an event from day 10 to 20, one
                // starting on day 20 passes, but with a lead time of 2 its window begins on day 18
                // and is reported.
                if (w.type == *type && w.from < *end && *start - pre < w.to)
                    Add(file, key, "overlaps event " + std::to_string(w.id) + " of the same type");
            }
            // Added after the comparison, so an event never meets itself and each pair is compared
            // once.
            windows.push_back({*type, *start - pre, *end, *id});
        }
        // A loop of its own, because the first one leaves an entry early when its type or a date
        // is unusable, and its announcement packages are to be checked all the same.
        for (std::size_t i = 0; i < events.size(); ++i)
            for (const char* member : {"pre_start_announcement_key", "announcement_key", "end_announcement_key"})
                if (const JsonObject* e = events[i].Get<JsonObject>())
                    if (const std::string* key = LiveOpsJson::String(*e, member); key && !key->empty())
                        CheckLiveOpsPackage(*key, file, "events[" + std::to_string(i) + "]." + member);
        if (_properties) {
            std::string exchange;
            // If the key is absent the text stays empty and no package is asked for.
            Dict().TryGetValue(std::string("diamondKeysCurrencyExchangeEventTrigger"), "announcementKey", exchange);
            if (!exchange.empty())
                CheckLiveOpsPackage(exchange, "korv5.objects.properties",
                                    "diamondKeysCurrencyExchangeEventTrigger.announcementKey");
        }
    }

    // An announcement package the stand-in serves: every text in each of the
    // shipped languages, every image a picture of the art folder.
    void CheckLiveOpsPackage(const std::string& key, const std::string& namedIn, const std::string& namedBy) {
        // Several events may share a package. It is checked the first time only, so its faults
        // appear once, under the first place that names it.
        if (!_checkedPackages.insert(key).second) return;
        const std::string file = "LiveOps/Assets/" + key + "/texts.json";
        const std::string path = _folder + "/" + file;
        if (!FileSystem::Exists(path)) {
            Add(namedIn, namedBy, "the announcement package '" + key + "' does not exist (" + file + ")");
            return;
        }
        const JsonValue root = Json::Deserialize(FileSystem::ReadFile(path));
        const JsonObject* object = root.Get<JsonObject>();
        const JsonValue* texts = object ? object->Find("Texts") : nullptr;
        if (!texts || !texts->Get<JsonObject>()) {
            Add(file, "Texts", "the package needs an object \"Texts\"");
            // Everything below needs the root object and its texts. Past this point both are known
            // to exist, which the picture check relies on.
            return;
        }
        static const char* const Languages[] = {"en", "de", "fr", "es", "it", "nl", "pt", "ru", "tr", "pl", "ar", "fa"};
        for (const auto& [name, perLanguage] : *texts->Get<JsonObject>()) {
            const JsonObject* languages = perLanguage.Get<JsonObject>();
            // A text that is no object is reported for each of the twelve languages, as none of
            // them can be found in it.
            for (const char* language : Languages) {
                const JsonValue* text = languages ? languages->Find(language) : nullptr;
                if (!text || !text->Get<std::string>() || text->Get<std::string>()->empty())
                    Add(file, "Texts." + name + "." + language, "the text is missing in this language");
            }
        }
        // Pictures are looked for where the art is (a partial copy of the data has none).
        const JsonValue* images = FileSystem::Exists(_folder + "/Art") ? object->Find("Images") : nullptr;
        if (images && images->Get<JsonObject>()) {
            for (const auto& [name, picture] : *images->Get<JsonObject>()) {
                const JsonObject* described = picture.Get<JsonObject>();
                // A picture is given either as a plain name or as an object with the name under
                // "Picture". Both lead to a PNG in the art folder: the name "hud" stands for
                // Art/hud.png.
                const JsonValue* named = described ? described->Find("Picture") : &picture;
                const std::string* art = named ? named->Get<std::string>() : nullptr;
                if (!art || !FileSystem::Exists(_folder + "/Art/" + *art + ".png"))
                    Add(file, "Images." + name, "no such picture in Art/ (regenerate the art)");
            }
        }
    }

    void CheckSurfacesOfKinds() {
        std::set<SurfaceType> surfaces;
        // The union of the surfaces of all layouts kept, since it is enough for a kind to fit on
        // one island.
        for (const auto& layout : _layouts) surfaces.insert(layout->Tiles().begin(), layout->Tiles().end());
        for (const auto& [baseKey, text] : _kindSurfaces) {
            if (text.empty()) continue;
            const auto surface = EnumNames<SurfaceType>::Parse(text, true);
            // No surface, any land and an unreadable value are left out, because none of them ties
            // the kind to one particular ground.
            if (!surface || *surface == SurfaceType::None || *surface == SurfaceType::AnyTypeOfLand) continue;
            // With no layout loaded the set is empty and each kind tied to a surface would be
            // reported, although the layouts are the real problem. The first test prevents that.
            if (!_layouts.empty() && !surfaces.count(*surface)) {
                AddBalancing(FullKey(baseKey, "surface"), "no island has a cell of " + text + ": it can never be built");
            }
        }
    }

    // Locked land shows scenery of its own ground; a ground without any
    // scenery kind would stay bare on every island that has it.
    void CheckSceneryPerSurface() {
        // The grounds that at least one scenery kind names; entries whose surface does not parse
        // add nothing.
        std::set<SurfaceType> withScenery;
        for (const std::string& baseKey : OfType(BalancingKeys::SceneryPropertiesTypeKey)) {
            if (auto s = EnumNames<SurfaceType>::Parse(Text(baseKey, "surface"), true)) withScenery.insert(*s);
        }
        std::set<SurfaceType> reported;
        for (const auto& layout : _layouts) {
            for (SurfaceType s : layout->Tiles()) {
                // The insert comes last on purpose: it runs only for a ground that lacks scenery,
                // and it succeeds once, so each such ground is reported a single time with the
                // first island that has it.
                if (s == SurfaceType::None || withScenery.count(s) || !reported.insert(s).second) continue;
                AddBalancing("", "no scenery kind stands on " + EnumNames<SurfaceType>::Name(s) + ", which " +
                                     EnumNames<IslandId>::Name(layout->Island()) + " has");
            }
        }
    }

    std::string _folder;
    // Keys of the announcement packages already looked at, whether they passed or not.
    std::set<std::string> _checkedPackages;
    std::vector<Fault> _faults;
    // Null until the balancing is loaded and again when that load fails, so a test of this pointer
    // tells whether balancing can be used.
    std::unique_ptr<Properties> _properties;
    Translation::TranslationTable _english;
    // Base key and surface text of each building kind, in the order checked.
    std::vector<std::pair<std::string, std::string>> _kindSurfaces;
    // The layouts that produced a setup, in the order the files were listed.
    std::vector<IslandSetupPtr> _layouts;
};

}  // namespace

// Each call works on a Checker of its own, so no faults or loaded data carry over from one folder
// to the next.
std::vector<Fault> Check(const std::string& dataFolder) { return Checker(dataFolder).Run(); }

}  // namespace Korv::ContentCheck
