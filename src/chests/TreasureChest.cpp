/*
 * Joins a chest's balancing entry with the live game state and the store. Construction resolves
 * the name and, for paid chests, builds the product bundle and subscribes to the store, whose
 * later initialisations replace the bundle and notify listeners. The reward lists and the contents
 * text both start from the visible odds and drop currencies that are not available at the moment
 * of the call, so their results can change between calls. Nothing of this is cached, and callers
 * get fresh copies.
 */
#include "chests/TreasureChest.h"

#include <algorithm>

#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"
#include "shop/ChestShopProductBundle.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

// Built on the first call and then shared by all chests. The keys are the reward kinds as the odds
// spell them, the values are translation keys.
const OrderedMap<std::string, std::string>& TreasureChest::LocalizationDict() {
    static const OrderedMap<std::string, std::string> dict = [] {
        OrderedMap<std::string, std::string> d;
        d.TryEmplace("BuildingGold", "rare_buildings");
        d.TryEmplace("BuildingCash", "buildings");
        d.TryEmplace("Landmark", "ultra_rare_building");
        d.TryEmplace("Crane", "cranes");
        d.TryEmplace("Gold", "gold_capital");
        d.TryEmplace("Cash", "iap.tab.cash");
        d.TryEmplace("GoldKey", "gold_keys");
        d.TryEmplace("DiamondKey", "diamond_key$n");
        d.TryEmplace("SilverKey", "silver_key$n");
        d.TryEmplace("LevelUp", "level_up$n");
        d.TryEmplace("Token", "token$n");
        return d;
    }();
    return dict;
}

TreasureChest::TreasureChest(GameState& gameState, std::shared_ptr<const TreasureChestProperties> properties,
                             LiveOpsEventQueryManager* liveOpsEventQueryManager, IAPStore* iapStore,
                             const PresentsEventManager* presentsEventManager,
                             const TreasureChestManagerProperties& treasureChestManagerProperties)
    : _gameState(gameState),
      _properties(std::move(properties)),
      _liveOpsEventQueryManager(liveOpsEventQueryManager),
      _iapStore(iapStore),
      _presentsEventManager(presentsEventManager),
      _treasureChestManagerProperties(treasureChestManagerProperties),
      _name(GetName(_properties->TreasureChestType())) {
    // Leaving here keeps the wooden chest without a bundle and without a subscription.
    if (_properties->TreasureChestType() == TreasureChestType::Wooden) return;
    // The first bundle is built directly, without waiting for the event, so a paid chest has one
    // from construction on. Without a store it is made of null products.
    OnIAPStoreInitialized();
    if (_iapStore) _storeInitialized = _iapStore->InitializedEvent.Subscribe([this] { OnIAPStoreInitialized(); });
}

TreasureChest::~TreasureChest() = default;

// The subscribed callback captures this, so the subscription must not outlive the chest. After
// this call the last bundle stays readable but is no longer renewed.
void TreasureChest::Release() { _storeInitialized.Reset(); }

// Looks all four products up again and makes a new bundle instead of changing the old one, so
// anyone still holding the earlier pointer keeps the earlier products.
void TreasureChest::OnIAPStoreInitialized() {
    _shopProductBundle = std::make_shared<ChestShopProductBundle>(
        _liveOpsEventQueryManager, FindStoreProduct(StoreProductCategory::Chest),
        FindStoreProduct(StoreProductCategory::ChestOTO), FindStoreProduct(StoreProductCategory::ChestBonusLandmarkChance),
        FindStoreProduct(StoreProductCategory::ChestSaleBonusLandmarkChance));
    // Fired after the swap, so a listener that reads the bundle gets the new one.
    ShopProductBundleChangedEvent.Fire();
}

// Category and product name must both match: the chest's offers share one name from the balancing
// and differ by category.
std::shared_ptr<Korv5StoreProduct> TreasureChest::FindStoreProduct(StoreProductCategory category) const {
    if (!_iapStore) return nullptr;
    const std::string& name = _properties->IAPGameProductName();
    return _iapStore->FindProduct(
        [&](const Korv5StoreProduct& p) { return p.Category() == category && p.GameProductName() == name; }, false);
}

const Korv5StoreProduct* TreasureChest::GetStoreProduct(StoreProductCategory category) const {
    return FindStoreProduct(category).get();
}

// The cost depends on whether diamond keys are enabled, so it is asked for anew on each call.
bool TreasureChest::CanAfford() const {
    return _gameState.CanAfford(_properties->GetCost(_gameState.DiamondKeysEnabled()));
}

ILocalizedStringPtr TreasureChest::GetName(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Wooden: return Localization::Key("free_chest");
        case TreasureChestType::Silver: return Localization::Key("chest_silver$1");
        case TreasureChestType::Gold: return Localization::Key("chest_gold$1");
        case TreasureChestType::Platinum: return Localization::Key("chest_diamond$1");
    }
    // Reached only by a value outside the four cases; the chest then gets an empty name instead of
    // failing.
    Log::Error(Fmt("No localization available for chest type '{0}'.", static_cast<int>(type)));
    return Localization::EmptyLocalizedString();
}

bool TreasureChest::ShouldIncludeCurrency(std::string_view currency) const {
    return IsChestCurrencyAvailable(currency, _gameState, _presentsEventManager, _treasureChestManagerProperties);
}

std::vector<TreasureChestOdds> TreasureChest::GetAllRewards() const {
    std::vector<TreasureChestOdds> odds;
    for (const TreasureChestOdds& o : _properties->VisibleOdds())
        if (ShouldIncludeCurrency(o.Key())) odds.push_back(o);
    return odds;
}

// Filters the available rewards, keeping their order. Together with the rare list it splits them
// in two without overlap.
std::vector<TreasureChestOdds> TreasureChest::GetGuaranteedRewards() const {
    std::vector<TreasureChestOdds> odds = GetAllRewards();
    std::erase_if(odds, [](const TreasureChestOdds& o) { return !o.IsGuaranteed(); });
    return odds;
}

std::vector<TreasureChestOdds> TreasureChest::GetRareRewards() const {
    std::vector<TreasureChestOdds> odds = GetAllRewards();
    std::erase_if(odds, [](const TreasureChestOdds& o) { return o.IsGuaranteed(); });
    return odds;
}

// Reads the unfiltered odds, so this can be true while the rare list is empty because its
// currencies are unavailable now.
bool TreasureChest::ContainsRareRewards() const {
    return std::any_of(_properties->VisibleOdds().begin(), _properties->VisibleOdds().end(),
                       [](const TreasureChestOdds& o) { return !o.IsGuaranteed(); });
}

ILocalizedStringPtr TreasureChest::GetCurrencyLocalization(const std::string& key) const {
    if (const std::string* name = LocalizationDict().Find(key)) return Localization::Key(*name);
    // The presents event's own names for its currencies come with that
    // event; until then they read as unknown like any other kind.
    Log::Error("Cannot determine localization for " + key);
    return Localization::Key("unknown");
}

// Builds one line per available reward, in balancing order. With only includeGuaranteed set,
// entries that are merely possible are left out, and the reverse holds for includeChance; with
// neither set no line is added.
ILocalizedStringPtr TreasureChest::GetContentsLocalization(bool includeGuaranteed, bool includeChance,
                                                           bool showOdds) const {
    std::vector<ILocalizedStringPtr> lines;
    for (const TreasureChestOdds& o : _properties->VisibleOdds()) {
        if (!ShouldIncludeCurrency(o.Key())) continue;
        const bool keep = o.IsGuaranteed() ? includeGuaranteed : includeChance;
        if (!keep) continue;
        ILocalizedStringPtr name = GetCurrencyLocalization(o.Key());
        // The percentage is wrapped around the name already found, so the line's layout stays with
        // the translation.
        if (showOdds) name = Localization::Format(Localization::Key("treasure_chest_odds"), {name, Localization::Percentage(o.Odds(), 0)});
        lines.push_back(std::move(name));
    }
    return Localization::Join(Localization::LiteralNewLineString(), std::move(lines));
}

ILocalizedStringPtr TreasureChest::GetBonusLandmarkChanceLocalization() const {
    // A chest that already guarantees at least one landmark advertises the bonus as an extra one;
    // otherwise it is the chance of getting one at all.
    const char* key = _properties->ContainsGuaranteed("Landmark") >= 1 ? "x_chance_of_extra_urb" : "x_chance_of_urb";
    return Localization::Format(Localization::Key(key), {Localization::Percentage(_properties->BonusLandmarkChance(), 0)});
}

}  // namespace Korv
