#pragma once
// One chest offer: a chest kind with its balancing entry, its name, its
// store products and price, and the lists and texts the contents screens
// show. The paid kinds rebuild their store bundle whenever the store has
// (re)initialised; the wooden chest has none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chests/TreasureChestOdds.h"
#include "chests/types/TreasureChestType.h"
#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "shop/types/StoreProductCategory.h"

namespace Korv {

class ChestShopProductBundle;
class GameState;
class IAPStore;
class Korv5StoreProduct;
class LiveOpsEventQueryManager;
class PresentsEventManager;
class TreasureChestManagerProperties;
class TreasureChestProperties;

class TreasureChest {
public:
    // The display-name keys of the reward kinds.
    static const OrderedMap<std::string, std::string>& LocalizationDict();

    // The store, the queries and the presents event may be null (tests).
    TreasureChest(GameState& gameState, std::shared_ptr<const TreasureChestProperties> properties,
                  LiveOpsEventQueryManager* liveOpsEventQueryManager, IAPStore* iapStore,
                  const PresentsEventManager* presentsEventManager,
                  const TreasureChestManagerProperties& treasureChestManagerProperties);
    ~TreasureChest();
    TreasureChest(const TreasureChest&) = delete;
    TreasureChest& operator=(const TreasureChest&) = delete;

    // Stops following the store.
    void Release();

    Event<> ShopProductBundleChangedEvent;

    const TreasureChestProperties& Properties() const { return *_properties; }
    const std::shared_ptr<const TreasureChestProperties>& PropertiesPtr() const { return _properties; }
    // Null for the wooden chest.
    const std::shared_ptr<ChestShopProductBundle>& ShopProductBundle() const { return _shopProductBundle; }
    const Translation::ILocalizedStringPtr& Name() const { return _name; }

    bool CanAfford() const;
    static Translation::ILocalizedStringPtr GetName(TreasureChestType type);

    std::vector<TreasureChestOdds> GetRareRewards() const;
    std::vector<TreasureChestOdds> GetGuaranteedRewards() const;
    std::vector<TreasureChestOdds> GetAllRewards() const;
    // Any visible entry below 1, whether shown now or not.
    bool ContainsRareRewards() const;
    bool ShouldIncludeCurrency(std::string_view currency) const;
    Translation::ILocalizedStringPtr GetCurrencyLocalization(const std::string& key) const;
    Translation::ILocalizedStringPtr GetContentsLocalization(bool includeGuaranteed, bool includeChance,
                                                             bool showOdds) const;
    Translation::ILocalizedStringPtr GetBonusLandmarkChanceLocalization() const;
    const Korv5StoreProduct* GetStoreProduct(StoreProductCategory category) const;

private:
    void OnIAPStoreInitialized();
    std::shared_ptr<Korv5StoreProduct> FindStoreProduct(StoreProductCategory category) const;

    GameState& _gameState;
    std::shared_ptr<const TreasureChestProperties> _properties;
    LiveOpsEventQueryManager* _liveOpsEventQueryManager;
    IAPStore* _iapStore;
    const PresentsEventManager* _presentsEventManager;
    const TreasureChestManagerProperties& _treasureChestManagerProperties;
    std::shared_ptr<ChestShopProductBundle> _shopProductBundle;
    Translation::ILocalizedStringPtr _name;
    Subscription _storeInitialized;
};

}  // namespace Korv
